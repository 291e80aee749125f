#pragma once
// The settings sheet: rises over the current screen with every setting, the pickers, and in
// game mode the room's actions.

#include <QString>
#include <QWidget>

namespace tuckery {

class Overlay;

class SettingsSheet : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSheet(QWidget* parent = nullptr);

    // "home" or "game".
    void open_sheet(const QString& mode);
    bool is_open() const { return !isHidden(); }
    // The Restart / Reset confirm; null until the sheet builds one.
    Overlay* confirm_layer() const { return confirm_layer_; }
    // Closes the confirm and forgets its pending action.
    void _hide_confirm();

Q_SIGNALS:
    void closed();
    void restart_requested();
    void lobby_requested();
    void rules_requested();

private:
    Overlay* confirm_layer_ = nullptr;
};

}  // namespace tuckery
