#pragma once
// The streak screen: the daily streak, this week's rooms, the seven-day gift and sharing.

#include "ui/SaveListener.h"
#include "ui/StatusLine.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace tuckery {

class KitButton;
class Panel;
class Picture;
class SaveGame;

class Streak : public QWidget {
    Q_OBJECT

public:
    static constexpr int DAY_SECONDS = 86400;

    explicit Streak(QWidget* parent = nullptr);

    // Every number from the daily record afresh, and the time left until the next daily room.
    void refresh();

    // "%02d:%02d:%02d" of the time from seconds_of_day to the next midnight (24:00:00 at midnight).
    static QString countdown_text(int seconds_of_day);
    // "%02d:%02d" of a solve time in whole minutes and the seconds left over.
    static QString solve_time_text(int seconds);
    // The goal line: the days still to go until the next streak frame, or the gift when a week is done.
    static QString goal_text(int streak);
    // The one line "Share result" copies.
    QString share_text() const;

    struct Chip {
        QLabel* label = nullptr;
        Panel* circle = nullptr;
        Picture* star = nullptr;
        QLabel* time = nullptr;
    };

    // --- What the screen shows, for the shell's tests and the screenshots ------------------------
    QScrollArea* scroll() const { return scroll_; }
    QLabel* streak_label() const { return streak_; }
    QLabel* best_label() const { return best_; }
    QLabel* goal_label() const { return goal_; }
    QLabel* total_label() const { return total_; }
    QLabel* countdown_label() const { return countdown_; }
    QLabel* gift_status() const { return gift_status_; }
    KitButton* claim_button() const { return claim_; }
    KitButton* share_button() const { return share_; }
    const QList<Chip>& week_chips() const { return chips_; }
    // The 3-day and the 7-day card's value.
    const QList<QLabel*>& reward_values() const { return reward_values_; }

Q_SIGNALS:
    void back_pressed();

private:
    void _build();
    QWidget* _build_header();
    QWidget* _build_week();
    QWidget* _build_gift();
    QWidget* _build_rewards();
    void _show_week();
    void _claim();
    void _share();

    SaveListener save_listener_;
    SaveGame* save_ = save_listener_.save();

    QScrollArea* scroll_ = nullptr;
    QLabel* streak_ = nullptr;
    QLabel* best_ = nullptr;
    QLabel* goal_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* countdown_ = nullptr;
    QList<Chip> chips_;
    KitButton* claim_ = nullptr;
    StatusLine* gift_status_ = nullptr;
    KitButton* share_ = nullptr;
    QList<QLabel*> reward_values_;
};

}  // namespace tuckery
