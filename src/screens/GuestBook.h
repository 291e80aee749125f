#pragma once
// The Guest Book: every guest's card, locked or checked in, and a detail view of one guest.

#include <QWidget>

#include <cstdint>

namespace tuckery {

class Overlay;

class GuestBook : public QWidget {
    Q_OBJECT

public:
    static constexpr std::int64_t DETAIL_CLOSE_GUARD_MS = 250;

    explicit GuestBook(QWidget* parent = nullptr);

    void refresh();
    // The detail card's layer; null until the screen builds one.
    Overlay* detail_layer() const { return detail_layer_; }
    // Closes the detail card when it has been open for the guard time; whether it closed.
    bool _try_close_detail();

    // When the detail card opened, in monotonic milliseconds.
    std::int64_t _detail_opened_at = 0;

Q_SIGNALS:
    void back_pressed();

private:
    Overlay* detail_layer_ = nullptr;
};

}  // namespace tuckery
