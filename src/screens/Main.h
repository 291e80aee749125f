#pragma once
// The root screen and the only owner of navigation: paints the wallpaper, holds the six screens
// and the settings sheet in a centred column, keeps the back stack, answers back and cancel
// input with one chain of rules, asks before quitting, plays the lounge music and holds the
// sound effects' player.

#include "core/Palette.h"
#include "ui/SaveListener.h"

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <future>

namespace tuckery {

class Game;
class GuestBook;
class Home;
class Music;
class Overlay;
class Profile;
class Rulebook;
class SettingsSheet;
class SoundEffects;
class Streak;

class Main : public QWidget {
    Q_OBJECT

public:
    static constexpr std::int64_t DETAIL_GUARD_BYPASS_MS = 300;
    static constexpr Color VEIL = {Palette::CREAM.r, Palette::CREAM.g, Palette::CREAM.b, 0.45};

    explicit Main(QWidget* parent = nullptr);
    ~Main() override;

    void show_screen(const QString& name, bool push = true);
    void go_back();
    void open_settings(const QString& mode);
    void close_settings();
    // One press of back or cancel.
    void back();

    // Only the lobby is built before the first frame; the rest follows right after it, before
    // any input is handled, or at once when something asks for it sooner. Builds it now.
    void finish_start_up();

    // --- What the shell holds, for the app and for tests ---------------------------------------
    bool fully_built() const { return fully_built_; }
    QWidget* screen(const QString& name) const { return built().screens_.value(name); }
    QStringList screen_keys() const { return built().screens_.keys(); }
    const QString& current() const { return current_; }
    const QStringList& nav_stack() const { return nav_stack_; }
    Home* home() const { return home_; }
    Game* game() const { return built().game_; }
    GuestBook* guest_book() const { return built().guest_book_; }
    Rulebook* rulebook() const { return built().rulebook_; }
    Profile* profile() const { return built().profile_; }
    Streak* streak() const { return built().streak_; }
    SettingsSheet* settings_sheet() const { return built().sheet_; }
    Overlay* quit_confirm() const { return quit_confirm_; }
    Music* music() const { return music_; }
    SoundEffects* sound_effects() const { return sound_effects_; }
    // "Progress can't be saved right now.": shown while the save service's writes fail.
    QWidget* save_notice() const { return save_notice_; }
    // The wallpaper file in use; empty when none could be loaded and cream shows.
    const QString& wallpaper_path() const;

Q_SIGNALS:
    // "Quit" in the quit confirm: the app ends.
    void quit_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _choose_wallpaper();
    // Takes up the wallpaper being decoded, once it is ready.
    void _settle_wallpaper() const;
    void _render_backdrop(qreal dpr);
    void _build_home();
    // This shell, with the start-up finished.
    const Main& built() const;
    void _build_sheet();
    void _build_quit_confirm();
    void _build_save_notice();
    int _notice_room() const;
    void _place(QWidget* widget) const;
    void _lay_out();
    void _play_entry();
    void _daily_entry();
    void _freeplay_entry();
    void _lobby_return();
    bool _is_back_input(QObject* watched, QEvent* event) const;
    static bool _is_action_input(const QEvent* event);

    QMap<QString, QWidget*> screens_;
    QList<QWidget*> column_;
    QString current_ = QStringLiteral("home");
    QStringList nav_stack_;

    Home* home_ = nullptr;
    Game* game_ = nullptr;
    GuestBook* guest_book_ = nullptr;
    Rulebook* rulebook_ = nullptr;
    Profile* profile_ = nullptr;
    Streak* streak_ = nullptr;
    SettingsSheet* sheet_ = nullptr;
    Overlay* quit_confirm_ = nullptr;
    Music* music_ = nullptr;
    SoundEffects* sound_effects_ = nullptr;
    QWidget* save_notice_ = nullptr;

    // The wallpaper is decoded on a thread of its own while the lobby is built.
    QString wallpaper_choice_;
    mutable std::future<QImage> wallpaper_decoding_;
    mutable QImage wallpaper_;
    mutable QString wallpaper_path_;
    QPixmap backdrop_;  // fill, wallpaper and veil at the window's size
    QPointer<QWidget> focus_before_sheet_;
    SaveListener save_listener_;
    bool first_frame_painted_ = false;
    bool fully_built_ = false;
};

}  // namespace tuckery
