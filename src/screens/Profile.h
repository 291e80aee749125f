#pragma once
// The profile: the player's look (avatar and frame), name and id, stats and achievements. A new
// look is previewed first and saved only on Confirm.

#include "ui/Overlay.h"
#include "ui/SaveListener.h"
#include "ui/StatusLine.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace tuckery {

class KitButton;
class Panel;
class Picture;
class ProfileCard;
class SaveGame;

class Profile : public QWidget {
    Q_OBJECT

public:
    enum class Tab { avatar, frame };

    static constexpr int PORTRAIT = 118;
    static constexpr int PORTRAIT_HEAD = 96;
    static constexpr int NAME_FIELD_CHARS = 18;

    explicit Profile(QWidget* parent = nullptr);
    ~Profile() override;

    // The saved look, name, stats and achievements, shown afresh; an unconfirmed preview is dropped.
    void refresh();

    Tab current_tab() const { return current_tab_; }
    const std::string& pending_avatar() const { return pending_avatar_; }
    const std::string& pending_frame() const { return pending_frame_; }

    // --- What the screen shows, for the shell's tests and the screenshots ------------------------
    QScrollArea* scroll() const { return scroll_; }
    QLabel* status_line() const { return status_; }
    QLabel* name_label() const { return name_; }
    QLabel* id_label() const { return player_id_; }
    QLabel* role_label() const { return role_; }
    // Rooms, streak and best, in that order.
    const QList<QLabel*>& stat_values() const { return stat_values_; }
    const QList<QLabel*>& achievement_rows() const { return achievement_rows_; }
    // The cards of the current tab, in grid order.
    const std::vector<ProfileCard*>& cards() const;
    ProfileCard* card(const std::string& id) const;
    Panel* portrait() const { return portrait_; }
    const std::string& portrait_frame() const { return shown_frame_; }
    const std::string& portrait_avatar() const { return shown_avatar_; }
    Overlay* rename_layer() const { return rename_; }
    QLineEdit* name_field() const { return name_field_; }

Q_SIGNALS:
    void back_pressed();
    void streak_pressed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Grid {
        QWidget* box = nullptr;
        std::vector<ProfileCard*> cards;
    };

    void _build();
    QWidget* _build_identity();
    QWidget* _build_stats();
    QWidget* _build_achievements();
    QWidget* _build_tabs();
    QWidget* _build_grids();
    QWidget* _build_actions();
    void _build_rename();

    void _show_status(const QString& text, bool alert);
    void _show_portrait();
    void _style_tabs();
    void _rebuild_grid();
    void _show_achievements();
    Grid& _grid(Tab tab) { return tab == Tab::avatar ? avatar_grid_ : frame_grid_; }
    const Grid& _grid(Tab tab) const { return tab == Tab::avatar ? avatar_grid_ : frame_grid_; }
    void _make_cards(Tab tab);

    void _press_card(Tab tab, const std::string& id);
    void _preview(Tab tab, const std::string& id);
    void _switch_tab(Tab tab);
    void _cancel();
    void _confirm();
    void _open_rename();
    void _save_name();

    SaveListener save_listener_;
    SaveGame* save_ = save_listener_.save();

    Tab current_tab_ = Tab::avatar;
    std::string pending_avatar_ = "crumb";
    std::string pending_frame_ = "plain";
    std::string shown_avatar_;
    std::string shown_frame_;

    QScrollArea* scroll_ = nullptr;
    Panel* portrait_ = nullptr;
    Picture* portrait_head_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* player_id_ = nullptr;
    QLabel* role_ = nullptr;
    QList<QLabel*> stat_values_;
    QList<QLabel*> achievement_rows_;
    QList<Panel*> achievement_panels_;
    // Per tab: the current look (gold) and the other (paper); one of each pair shows.
    KitButton* avatar_tab_[2] = {};
    KitButton* frame_tab_[2] = {};
    Grid avatar_grid_;
    Grid frame_grid_;
    StatusLine* status_ = nullptr;

    QPointer<Overlay> rename_;
    QLineEdit* name_field_ = nullptr;
    bool rename_parked_ = false;
};

}  // namespace tuckery
