/*
 * Builds the window's root widget in two stages: the constructor makes the lobby, the quit confirm
 * and the save notice, and finish_start_up adds the rest after the first frame or as soon as
 * something needs it. The late widgets are null until then, so navigation and the entries call
 * finish_start_up first. Screen changes go through show_screen, which leaves one screen visible,
 * moves focus and records the way back; back input arrives through an application-wide event
 * filter. The wallpaper is decoded on another thread, collected at a paint, and merged into one
 * pixmap that later paints copy.
 */
#include "screens/Main.h"

#include "content/Daily.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Game.h"
#include "screens/GuestBook.h"
#include "screens/Home.h"
#include "screens/Music.h"
#include "screens/Profile.h"
#include "screens/Rulebook.h"
#include "screens/SettingsSheet.h"
#include "screens/Streak.h"
#include "ui/KitButton.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace tuckery {

namespace {

constexpr int QUIT_PANEL_MAX = 320;
constexpr int QUIT_PANEL_MIN = 240;
constexpr int QUIT_BUTTON_H = 46;
// Left free both above and below the notice: a notice 30 high takes a strip of 30 + 2 * 8 = 46.
constexpr int SAVE_NOTICE_GAP = 8;

// A widget built hidden while its window already shows keeps the geometry it is given pending
// until it first shows, and then lays out over two passes, the first frame painted between them.
// The window's own first showing hands every hidden widget its move and resize: so does this.
void deliver_geometry(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);  // parents first, as Qt does
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
            // Cleared before the event goes out, so the first showing does not deliver the same
            // move again; the resize below follows the same rule.
            widget->setAttribute(Qt::WA_PendingMoveEvent, false);
            QMoveEvent move(widget->pos(), widget->pos());
            QApplication::sendEvent(widget, &move);
        }
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            // The old size is invalid, as for a widget that has never had a size, so the handler
            // sees a real change.
            QResizeEvent resize(widget->size(), QSize());
            QApplication::sendEvent(widget, &resize);
        }
    }
}

}  // namespace

Main::Main(QWidget* parent) : QWidget(parent)
{
    // The backdrop covers every pixel of the window, so Qt need not erase it before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _choose_wallpaper();
    music_ = new Music(this);
    sound_effects_ = new SoundEffects(this);
    save_listener_.on(&SaveGame::settings_changed, [this] {
        _choose_wallpaper();
        UI::apply_scale(this);
        update();  // and every drawn colour clearer text changes, at once
    });
    // Cheap to run at every change of progress: it returns at once while the theme's path stays
    // the same.
    save_listener_.on(&SaveGame::progress_changed, [this] { _choose_wallpaper(); });
    _build_home();
    _build_quit_confirm();
    _build_save_notice();
    // On the application, not on this widget, because a press goes to whichever child is under the
    // pointer or has the focus.
    qApp->installEventFilter(this);
}

Main::~Main()
{
    // Taken off while the members are still whole, so no event reaches eventFilter as they are
    // destroyed.
    qApp->removeEventFilter(this);
}

// --- Building ------------------------------------------------------------------------------------

void Main::_build_home()
{
    home_ = new Home(this);
    connect(home_, &Home::play_pressed, this, &Main::_play_entry);
    connect(home_, &Home::guest_book_pressed, this, [this] { show_screen(QStringLiteral("guest_book")); });
    connect(home_, &Home::settings_pressed, this, [this] { open_settings(QStringLiteral("home")); });
    connect(home_, &Home::rules_pressed, this, [this] { show_screen(QStringLiteral("rules")); });
    connect(home_, &Home::daily_pressed, this, &Main::_daily_entry);
    connect(home_, &Home::freeplay_pressed, this, &Main::_freeplay_entry);
    connect(home_, &Home::profile_pressed, this, [this] { show_screen(QStringLiteral("profile")); });
    connect(home_, &Home::streak_pressed, this, [this] { show_screen(QStringLiteral("streak")); });
    // Whatever is in column_ is placed again by _lay_out at each resize and whenever the save
    // notice comes or goes.
    column_.append(home_);
    _place(home_);
    screens_.insert(QStringLiteral("home"), home_);  // current from the start: the only screen shown
}

// Everything the first frame does not show: the other screens, the sheet, the registry.
void Main::finish_start_up()
{
    if (fully_built_) {
        return;
    }
    // Set before anything is built, so a call that comes back here during the building returns
    // instead of building twice.
    fully_built_ = true;
    game_ = new Game(this);
    connect(game_, &Game::back_pressed, this, &Main::go_back);
    connect(game_, &Game::guest_book_pressed, this, [this] { show_screen(QStringLiteral("guest_book")); });
    connect(game_, &Game::settings_pressed, this, [this] { open_settings(QStringLiteral("game")); });

    guest_book_ = new GuestBook(this);
    connect(guest_book_, &GuestBook::back_pressed, this, &Main::go_back);

    rulebook_ = new Rulebook(this);
    connect(rulebook_, &Rulebook::back_pressed, this, &Main::go_back);

    profile_ = new Profile(this);
    connect(profile_, &Profile::back_pressed, this, &Main::go_back);
    connect(profile_, &Profile::streak_pressed, this, [this] { show_screen(QStringLiteral("streak")); });

    streak_ = new Streak(this);
    connect(streak_, &Streak::back_pressed, this, &Main::go_back);

    // The keys are the names show_screen takes; an entry missing here makes show_screen do nothing
    // for that name.
    screens_.insert({{QStringLiteral("game"), game_},
                     {QStringLiteral("guest_book"), guest_book_},
                     {QStringLiteral("rules"), rulebook_},
                     {QStringLiteral("profile"), profile_},
                     {QStringLiteral("streak"), streak_}});
    for (QWidget* screen : {static_cast<QWidget*>(game_), static_cast<QWidget*>(guest_book_),
                            static_cast<QWidget*>(rulebook_), static_cast<QWidget*>(profile_),
                            static_cast<QWidget*>(streak_)}) {
        column_.append(screen);
        _place(screen);
        // An explicit hide, so that showing the window later does not show this screen with it
        // when the building ran before the window was first shown.
        screen->hide();
        // Only after _place, so the events carry the final geometry.
        deliver_geometry(screen);
    }
    _build_sheet();
    deliver_geometry(sheet_);
    // The layers built before keep their place in front.
    quit_confirm_->raise();
    // Raised last, so the notice stays in front of the quit confirm too.
    save_notice_->raise();
}

const Main& Main::built() const
{
    const_cast<Main*>(this)->finish_start_up();  // logically const: the shell is always whole
    return *this;
}

void Main::_build_sheet()
{
    // Over the whole window, so its scrim dims it all; its panel keeps to the column.
    sheet_ = new SettingsSheet(this);
    // Set by hand because no resize of the window need follow; later ones reach the sheet through
    // _lay_out.
    sheet_->setGeometry(rect());
    sheet_->hide();
    connect(sheet_, &SettingsSheet::closed, this, &Main::close_settings);
    connect(sheet_, &SettingsSheet::restart_requested, this, [this] {
        game_->restart_room();
        close_settings();
    });
    connect(sheet_, &SettingsSheet::lobby_requested, this, &Main::_lobby_return);
    // show_screen pushes the screen that was under the sheet, so back from the rules returns to
    // it, with the sheet closed.
    connect(sheet_, &SettingsSheet::rules_requested, this, [this] {
        close_settings();
        show_screen(QStringLiteral("rules"));
    });
}

void Main::_build_quit_confirm()
{
    quit_confirm_ = new Overlay(this);
    QVBoxLayout* content = quit_confirm_->content();
    content->addWidget(UI::heading(tr("Leave Tuckery?"), 20));
    QLabel* text = UI::left_aligned(
        UI::label(tr("Thanks for playing. Come back tomorrow for a new daily room."), 13, Palette::MUTED));
    text->setWordWrap(true);
    content->addWidget(text);

    KitButton* cancel = UI::button(tr("Cancel"), false, QUIT_BUTTON_H);
    KitButton* quit = UI::red_button(tr("Quit"), QUIT_BUTTON_H);
    content->addWidget(UI::even_row(cancel, quit));
    connect(cancel, &KitButton::clicked, quit_confirm_, &Overlay::close);
    connect(quit, &KitButton::clicked, this, &Main::quit_requested);
}

void Main::_build_save_notice()
{
    Panel* notice = UI::panel(Palette::PAPER, 16, 10);
    QLabel* text = UI::label(tr("Progress can't be saved right now."), UI::SMALL, Palette::INK);
    UI::column(notice)->addWidget(text);
    // A calm note over everything that never takes a press.
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setParent(this);
    save_notice_ = notice;
    // Visibility is set before _lay_out, since _notice_room reads it to decide how much height the
    // screens lose. Without a save service the notice stays hidden.
    const auto follow = [this] {
        const SaveGame* save = save_listener_.save();
        save_notice_->setVisible(save && save->write_failing());
        save_notice_->raise();
        _lay_out();
    };
    save_listener_.on(&SaveGame::write_state_changed, follow);
    // Run once by hand, to take up a failure that began before the listener was attached.
    follow();
}

// The notice takes a strip of its own under the column, so it covers no control of any screen.
int Main::_notice_room() const
{
    // The null check matters because the lobby is placed before the notice exists. isHidden rather
    // than isVisible: isVisible is also false while the window itself is not shown, and the strip
    // would then be left out of the first layout.
    return save_notice_ && !save_notice_->isHidden() ? save_notice_->sizeHint().height() + 2 * SAVE_NOTICE_GAP : 0;
}

void Main::_place(QWidget* widget) const
{
    widget->setGeometry(UI::column_of(rect().adjusted(0, 0, 0, -_notice_room())));
}

void Main::_lay_out()
{
    for (QWidget* widget : std::as_const(column_)) {
        _place(widget);
    }
    // Null until finish_start_up, while resizes can come earlier. The notice below needs no such
    // check, as it is set before the first call.
    if (sheet_) {
        sheet_->setGeometry(rect());
    }
    const QSize size = save_notice_->sizeHint();
    save_notice_->setGeometry((width() - size.width()) / 2, height() - size.height() - SAVE_NOTICE_GAP, size.width(),
                              size.height());
}

// Focus given to a screen before the window was first shown is not kept: the screen takes it now.
void Main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusWidget() && screens_.contains(current_)) {
        UI::enter(screens_.value(current_));
    }
}

void Main::resizeEvent(QResizeEvent*)
{
    _lay_out();
    quit_confirm_->panel()->setFixedWidth(quit_confirm_->panel_width_within(QUIT_PANEL_MIN, QUIT_PANEL_MAX));
}

// --- Wallpaper -----------------------------------------------------------------------------------

void Main::_choose_wallpaper()
{
    const SaveGame* save = SaveGame::instance();
    const std::string id = save ? save->theme_id() : std::string("cream");
    const QString path = QStringLiteral("assets/backgrounds/%1.png").arg(QString::fromStdString(id));
    if (path == wallpaper_choice_) {
        return;
    }
    _settle_wallpaper();  // a decoding under way is not left running unseen
    wallpaper_choice_ = path;
    const std::shared_ptr<const ResourceStore::Backend> store = ResourceStore::backend();
    // The task holds its own copies of the store pointer and the path and touches no member. The
    // future's destructor waits for it, so closing the window may wait for a decoding to end.
    wallpaper_decoding_ = std::async(std::launch::async, [store, file = path.toStdString()] {
        const ResourceStore::Read read = store->read(file);
        if (read.status != ResourceStore::Status::Ok) {
            return QImage();
        }
        // Bytes that are no readable image give a null image, which stays null through the
        // conversion and ends as plain cream.
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(read.bytes.data()), int(read.bytes.size()));
        // In the form the painter scales fastest, converted here rather than at the first paint.
        return image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    });
    // An empty pixmap no longer matches the window's size, so the next paint collects the new
    // image and renders again; otherwise the old backdrop would go on being copied.
    backdrop_ = QPixmap();
    update();
}

void Main::_settle_wallpaper() const
{
    // valid is true only while a result waits to be collected. get blocks until the decoding ends
    // and leaves the future invalid, so each result is taken once and later calls cost nothing.
    if (wallpaper_decoding_.valid()) {
        wallpaper_ = wallpaper_decoding_.get();
        wallpaper_path_ = wallpaper_.isNull() ? QString() : wallpaper_choice_;
    }
}

const QString& Main::wallpaper_path() const
{
    _settle_wallpaper();
    return wallpaper_path_;
}

void Main::paintEvent(QPaintEvent*)
{
    if (!first_frame_painted_) {
        first_frame_painted_ = true;
        // Queued in this order, each once the frame is on screen.
        QTimer::singleShot(0, this, &Main::finish_start_up);
        QTimer::singleShot(0, music_, &Music::open_stream);
        QTimer::singleShot(0, sound_effects_, &SoundEffects::load);
    }
    const qreal dpr = devicePixelRatioF();
    // A 400 x 700 window at ratio 2 needs an 800 x 1400 pixmap. Both places multiply and round
    // alike, so a fractional ratio does not force a rendering at every paint.
    if (backdrop_.size() != size() * dpr || backdrop_.devicePixelRatio() != dpr) {
        _settle_wallpaper();
        _render_backdrop(dpr);
    }
    QPainter(this).drawPixmap(0, 0, backdrop_);
}

// Every repaint of a see-through screen redraws the window behind it: the fill, the wallpaper
// scaled to cover and the veil are put together once per size and then only copied.
void Main::_render_backdrop(qreal dpr)
{
    backdrop_ = QPixmap(size() * dpr);
    // From here the painter works in the widget's units, so rect() and the target below need no
    // scaling.
    backdrop_.setDevicePixelRatio(dpr);
    QPainter painter(&backdrop_);
    painter.fillRect(rect(), UI::qcolor(Palette::CREAM));
    if (!wallpaper_.isNull()) {
        // A 1000 x 1000 image in a 400 x 700 window scales to 700 x 700 and starts at x = (400 -
        // 700) / 2 = -150, so equal parts are cut off left and right.
        const QSizeF cover = QSizeF(wallpaper_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - cover.width()) / 2.0, (height() - cover.height()) / 2.0, cover.width(),
                            cover.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, wallpaper_);
    }
    painter.fillRect(rect(), UI::qcolor(VEIL));
}

// --- Navigation ----------------------------------------------------------------------------------

void Main::show_screen(const QString& name, bool push)
{
    finish_start_up();
    QWidget* target = screens_.value(name);
    if (!target) {
        return;
    }
    // Closed first, because closing gives focus back to the old screen; UI::enter then moves it on
    // to the new one.
    if (sheet_->is_open()) {
        close_settings();
    }
    // Nothing is pushed here, so asking twice for a screen does not cost two presses of back.
    if (name == current_) {
        target->show();
        return;
    }
    // From home to game to rules the stack is home, game. Going back takes game off and shows it
    // with push false, leaving home; a push there would make back swing between two screens.
    if (push) {
        nav_stack_.append(current_);
    }
    for (QWidget* screen : std::as_const(screens_)) {
        screen->setVisible(screen == target);
    }
    // Keyboard focus follows, never left behind in a hidden screen.
    UI::enter(target);
    current_ = name;
    if (name == QStringLiteral("guest_book")) {
        guest_book_->refresh();
    }
}

void Main::go_back()
{
    if (nav_stack_.isEmpty()) {
        show_screen(QStringLiteral("home"), false);
        return;
    }
    show_screen(nav_stack_.takeLast(), false);
}

void Main::open_settings(const QString& mode)
{
    finish_start_up();
    if (mode == QStringLiteral("game")) {
        game_->set_ui_paused(true);
    }
    // Only when the sheet was closed: on a second call the focus is already inside the sheet, and
    // remembering that would lose the widget to return to.
    if (!sheet_->is_open()) {
        focus_before_sheet_ = focusWidget();
    }
    sheet_->open_sheet(mode);
    sheet_->raise();
    // Keyboard focus goes into the sheet, and back where it was once the sheet closes.
    if (const QList<QWidget*> stops = UI::tab_stops(sheet_); !stops.isEmpty()) {
        stops.first()->setFocus(Qt::OtherFocusReason);
    }
}

void Main::close_settings()
{
    finish_start_up();
    if (sheet_->is_open()) {
        sheet_->hide();
        // The pointer turns null if the widget was deleted, and a widget on a hidden screen is
        // passed over.
        if (focus_before_sheet_ && focus_before_sheet_->isVisible()) {
            focus_before_sheet_->setFocus(Qt::OtherFocusReason);
        }
    }
    // Outside the check, so the pause is lifted even when the sheet is already hidden.
    game_->set_ui_paused(false);
}

void Main::_lobby_return()
{
    close_settings();
    nav_stack_.clear();
    // With current_ empty, show_screen cannot take its early return for the screen already shown,
    // so home is always entered afresh. The cleared stack and push false leave no way back into
    // the room.
    current_.clear();
    show_screen(QStringLiteral("home"), false);
}

void Main::back()
{
    // One press undoes one thing, the frontmost first: the order of the branches follows the
    // layers, and only a bare lobby asks about quitting.
    finish_start_up();
    if (quit_confirm_->is_open()) {
        quit_confirm_->close();
    } else if (sheet_->is_open()) {
        if (sheet_->confirm_layer() && sheet_->confirm_layer()->is_open()) {
            sheet_->_hide_confirm();
        } else {
            close_settings();
        }
    } else if (current_ == QStringLiteral("guest_book") && guest_book_->detail_layer() &&
               guest_book_->detail_layer()->is_open()) {
        // Moves the recorded opening 300 ms into the past before asking the detail to close, so it
        // counts as open for longer than it was.
        guest_book_->_detail_opened_at -= DETAIL_GUARD_BYPASS_MS;
        guest_book_->_try_close_detail();
    } else if (current_ == QStringLiteral("game") && game_->overlay()->is_open()) {
        game_->hide_win();
    } else if (current_ == QStringLiteral("home")) {
        quit_confirm_->open();
    } else {
        go_back();
    }
}

// --- Entries -------------------------------------------------------------------------------------

void Main::_play_entry()
{
    finish_start_up();
    // An empty campaign gives 0, not -1, as clamp needs its upper bound not below the lower. With
    // 60 rooms, a saved last_room of 75 starts room index 59.
    const int highest = std::max(0, static_cast<int>(game_->campaign().size()) - 1);
    const SaveGame* save = SaveGame::instance();
    const int start = std::clamp(save ? Json::to_int(Json::get(save->data(), "last_room")) : 0, 0, highest);
    show_screen(QStringLiteral("game"));
    const json saved = save ? save->load_board("campaign") : json::object();
    // restore is tried only on a board that holds something; when it fails, the room starts anew.
    if (saved.empty() || !game_->restore(saved)) {
        game_->start_level(start);
    }
}

void Main::_daily_entry()
{
    finish_start_up();
    // Read once, so the level, the comparison and the new board share one day even if midnight
    // passes in between.
    const std::string key = Daily::today_key();
    const int index = Daily::level_index(static_cast<int>(game_->campaign().size()), key);
    show_screen(QStringLiteral("game"));
    const SaveGame* save = SaveGame::instance();
    const json saved = save ? save->load_board("daily") : json::object();
    const json& saved_key = Json::get(saved, "daily_key");
    // A board from another day is never restored. The type is tested first because get would throw
    // on a value that is not a string.
    if (!(saved_key.is_string() && saved_key.get<std::string>() == key && game_->restore(saved))) {
        game_->start_daily(index, key);
    }
}

void Main::_freeplay_entry()
{
    finish_start_up();
    show_screen(QStringLiteral("game"));
    // Gives 0 to 999999: second 1700000123 becomes seed 123. It goes unused when a saved board is
    // restored.
    const std::int64_t seed = Clock::now().unix_seconds() % 1000000;
    const SaveGame* save = SaveGame::instance();
    const json saved = save ? save->load_board("free") : json::object();
    const json& free_mode = Json::get(saved, "free_mode");
    if (!(free_mode.is_boolean() && free_mode.get<bool>() && game_->restore(saved))) {
        game_->start_free(seed);
    }
}

// --- Back input ----------------------------------------------------------------------------------

bool Main::_is_back_input(QObject* watched, QEvent* event) const
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The application's filter also sees objects that are not widgets, and widgets of other
    // windows, whose cancel keys are left to them.
    if (!widget || widget->window() != window()) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Repeats are left out, so holding the key down takes one step back rather than running
        // through the whole chain.
        return !key->isAutoRepeat() && (key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Back);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        return static_cast<QMouseEvent*>(event)->button() == Qt::BackButton;
    }
    return false;
}

bool Main::_is_action_input(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;  // the pointer entering or moving over the lobby needs nothing more
    }
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    if (!fully_built_ && _is_action_input(event)) {
        finish_start_up();  // no press or key meets a half-built shell, whatever the order of events
    }
    if (_is_back_input(watched, event)) {
        back();
        // Consumed, so the focused widget does not act on the same press as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tuckery
