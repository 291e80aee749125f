/*
 * Builds the settings sheet once, hidden, and shows it on request as a panel at the foot of the
 * window over a scrim. open_sheet picks the home or game controls, closes leftover layers, has
 * refresh load the stored values and then starts the rise. Switches and sliders write to SaveGame
 * as they change; refresh goes the other way, from the save to the controls, with slider signals
 * blocked so that nothing is written back. A FrameClock subscription drives the rise, and
 * _stop_slide must end it; the panel keeps its final geometry while SlideEffect and the painted
 * scrim follow slide_progress_.
 */
#include "screens/SettingsSheet.h"

#include "save/SaveGame.h"
#include "screens/ConfirmLayer.h"
#include "screens/DifficultyPicker.h"
#include "screens/WallpaperPicker.h"
#include "ui/BoxShadow.h"
#include "ui/FrameClock.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/SoundEffects.h"
#include "ui/Switch.h"
#include "ui/UI.h"
#include "ui/Version.h"

#include <QBoxLayout>
#include <QGraphicsEffect>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tuckery {
namespace {

constexpr int SIDE = 16;
constexpr int LIST_GAP = 8;
// Sliders hold whole steps, and a value is the steps times SettingsSheet::STEP, so these bounds
// have to change together with STEP, HOLD_MIN and HOLD_MAX: 4 × 0.05 = 0.2 and 10 × 0.05 = 0.5.
constexpr int HOLD_STEPS_MIN = 4;   // 0.2 in steps of 0.05
constexpr int HOLD_STEPS_MAX = 10;  // 0.5
constexpr int VOLUME_STEPS = 20;    // 0 to 1

// The sheet's own surface: cream, rounded at the top only. It takes the presses that land on it,
// so only the scrim above closes the sheet. A frame, not a plain widget, so the shadows of the
// buttons on it are drawn inside it and rise with it.
class SheetSurface final : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UI::qcolor(Palette::CREAM));
        const QRectF box = rect();
        const qreal r = SettingsSheet::CORNER;
        QPainterPath path;
        // The outline goes up the left side, round the two top corners and down the right side.
        // Each arc sweeps -90 degrees, clockwise in Qt, first from 180 to 90 and then from 90 to
        // 0, so it joins the straight lines without a break.
        path.moveTo(box.left(), box.bottom() + 1);
        path.lineTo(box.left(), box.top() + r);
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
        path.lineTo(box.right() + 1 - r, box.top());
        path.arcTo(QRectF(box.right() + 1 - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(box.right() + 1, box.bottom() + 1);
        path.closeSubpath();
        painter.drawPath(path);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// Draws its widget lower by an offset, leaving the widget itself where it is: the sheet takes
// its presses in place at once while its picture rises.
class SlideEffect final : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

    void set_offset(qreal offset)
    {
        // The bounding rectangle depends on offset_, so the new value is stored first and Qt
        // learns of the changed bounds before the repaint. With stale bounds the lowered picture
        // could be clipped.
        offset_ = offset;
        updateBoundingRect();
        update();
    }
    // Covers the resting place as well as the lowered one, so a repaint also reaches the area the
    // picture has just left.
    QRectF boundingRectFor(const QRectF& rect) const override { return rect.united(rect.translated(0, offset_)); }

protected:
    void draw(QPainter* painter) override
    {
        QPoint at;
        // NoPad asks for the source alone, without a margin, and at receives the position of its
        // top left corner. The painter uses the same logical coordinates, so adding the offset is
        // enough.
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &at, QGraphicsEffect::NoPad);
        painter->drawPixmap(at + QPoint(0, qRound(offset_)), picture);
    }

private:
    qreal offset_ = 0.0;
};

// A title over a detail line, both left-aligned; no detail line when detail is empty.
QWidget* title_block(const QString& title, const QString& detail, int title_size = 14,
                     const Color& title_color = Palette::INK)
{
    // Created without a parent: the layout that receives the block gives it one, and with it an
    // owner.
    auto* block = new QWidget;
    QVBoxLayout* column = UI::column(block, 2);
    column->addWidget(UI::left_label(title, title_size, title_color));
    if (!detail.isEmpty()) {
        column->addWidget(UI::left_label(detail, 10, Palette::MUTED));
    }
    return block;
}

KitButton* secondary(const QString& text, int height, int font, const Color& text_color = Palette::INK)
{
    auto* button = new KitButton(text, UI::button_look(Palette::PAPER, text_color));
    button->setMinimumHeight(height);
    // setFont replaces the whole font, size included, so the size is set after it.
    button->setFont(UI::heading_font());
    UI::set_font_size(button, font);
    return button;
}

std::string setting_text(const json& value)
{
    // A string is returned without the quotes that a JSON dump would add. Null, which stands for a
    // setting that could not be read, becomes empty text, and a number such as 3 becomes "3".
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_null() ? std::string() : Json::dump(value);
}

// The hold row's value, as the slider moves and as a refresh finds it.
QString hold_text(double seconds) { return SettingsSheet::tr("%1 s").arg(QString::asprintf("%.2f", seconds)); }

// Cubic ease-out for t from 0 to 1: fast at first, slow at the end. Halfway through the time, t =
// 0.5 gives 1 - 0.125 = 0.875 of the way.
double ease_out(double t) { return 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t); }

}  // namespace

// --- Building ------------------------------------------------------------------------------------

SettingsSheet::SettingsSheet(QWidget* parent) : QWidget(parent)
{
    // The scrim is translucent, so Qt is told not to erase the area to a background before it is
    // painted.
    setAttribute(Qt::WA_NoSystemBackground);
    _build();
    hide();
}

// The frame clock is shared and its callback captures this, so a sheet destroyed during the rise
// must unsubscribe first, or the clock would call into a dead object.
SettingsSheet::~SettingsSheet() { _stop_slide(); }

void SettingsSheet::_build()
{
    panel_ = new SheetSurface(this);
    QVBoxLayout* column = UI::column(panel_, 10);
    column->setContentsMargins(SIDE, SIDE, SIDE, 8);

    auto* header = new QWidget;
    QHBoxLayout* header_row = UI::row(header, 8);
    header_row->addWidget(UI::left_label(tr("Settings"), 24, Palette::INK, true), 1);
    KitButton* cross = secondary(QStringLiteral("×"), 36, 24);
    cross->setMinimumWidth(42);
    cross->setAccessibleName(tr("Close settings"));
    connect(cross, &KitButton::clicked, this, &SettingsSheet::_close);
    header_row->addWidget(cross);
    column->addWidget(header);

    QWidget* rows = _build_list();
    list_ = UI::scroll_area(rows);
    column->addWidget(list_, 1);

    KitButton* restart = secondary(tr("Restart"), 40, 14, Palette::RED);
    KitButton* lobby = secondary(tr("Lobby"), 40, 14);
    game_actions_ = UI::even_row(restart, lobby);
    // confirm_ is created further down in this method. The lambda reads it through this at click
    // time, when it is already set. The signal comes from the action handed to the confirm, not
    // from the click itself.
    connect(restart, &KitButton::clicked, this, [this] {
        confirm_->ask(tr("Restart room?"), tr("This clears the current board and timer."), tr("Restart"),
                      [this] { Q_EMIT restart_requested(); });
    });
    // Uses hide() and not _close(), so closed() is not emitted and the shell hears just the
    // request for the lobby. hideEvent still ends a running rise.
    connect(lobby, &KitButton::clicked, this, [this] {
        hide();
        Q_EMIT lobby_requested();
    });
    column->addWidget(game_actions_);

    bottom_button_ = UI::button(tr("Close"), true, 52);
    connect(bottom_button_, &KitButton::clicked, this, &SettingsSheet::_close);
    column->addWidget(bottom_button_);

    // The length is passed along with the pointer, so the conversion does not depend on a
    // terminating null.
    QLabel* build = UI::label(QString::fromUtf8(Version::BUILD_LABEL.data(), qsizetype(Version::BUILD_LABEL.size())), 9,
                              Palette::MUTED);
    column->addWidget(build);

    // Qt stacks a new child above its older siblings. The pickers and the confirm are therefore
    // made after panel_, and the confirm last, so that they can cover the sheet.
    difficulty_picker_ = new DifficultyPicker(this);
    wallpaper_picker_ = new WallpaperPicker(this);
    connect(difficulty_picker_, &Picker::applied, this, &SettingsSheet::refresh);
    connect(wallpaper_picker_, &Picker::applied, this, &SettingsSheet::refresh);
    confirm_ = new ConfirmLayer(this);
    _place_panel();
}

QWidget* SettingsSheet::_build_list()
{
    auto* rows = new QWidget;
    QVBoxLayout* list = UI::column(rows, LIST_GAP);
    // Room for the rows' shadows at the sides and below the last row.
    list->setContentsMargins(2, 2, 2, 8);

    // Built by hand because it has an icon and no detail line, unlike the rows from _switch_row.
    // Its switch must still go into toggles_, since refresh finds the switches there.
    Panel* patterns = UI::panel(Palette::PAPER, 14, 8);
    QHBoxLayout* pattern_row = UI::row(patterns, 8);
    pattern_row->addWidget(UI::icon(QStringLiteral("assets/icons/leaf.svg"), 18, Palette::INK));
    pattern_row->addWidget(UI::left_label(tr("Room patterns"), 15), 1);
    auto* pattern_switch = new Switch;
    pattern_switch->setAccessibleName(tr("Room patterns"));
    pattern_row->addWidget(pattern_switch);
    toggles_.insert(QStringLiteral("patterns"), pattern_switch);
    connect(pattern_switch, &Switch::clicked, this, [](bool on) {
        if (auto* save = SaveGame::instance()) {
            save->set_setting("patterns", on);
        }
    });
    list->addWidget(patterns);

    struct SwitchRow {
        const char* key;
        const char* title;
        const char* detail;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; the tr() calls in the loop below
    // do the lookup. The key is both the name of the stored setting and the key in toggles_.
    static constexpr SwitchRow SWITCH_ROWS[] = {
        {"show_timer", QT_TR_NOOP("Show timer"), QT_TR_NOOP("Keep the clock visible while you solve.")},
        {"reduce_motion", QT_TR_NOOP("Reduce motion"), QT_TR_NOOP("Stop the bob and placement pop.")},
        {"haptics", QT_TR_NOOP("Haptics"), QT_TR_NOOP("Light vibration on Android.")},
        {"double_tap_place", QT_TR_NOOP("Double-tap to place"), QT_TR_NOOP("Tap = mark · double-tap = check in.")},
        {"explain_hints", QT_TR_NOOP("Explain hints"), QT_TR_NOOP("Hints say why a guest must go there")},
        {"music", QT_TR_NOOP("Music"), QT_TR_NOOP("Play the hotel lounge loop.")},
        {"sfx", QT_TR_NOOP("Sound effects"), QT_TR_NOOP("UI and completion chimes.")},
    };
    for (const SwitchRow& row : SWITCH_ROWS) {
        list->addWidget(_switch_row(QString::fromLatin1(row.key), tr(row.title), tr(row.detail)));
    }

    // Right under the "Sound effects" switch, the last of the rows above.
    effects_volume_slider_ = _volume_slider("sfx_volume", tr("Effects volume"));
    list->addWidget(_slider_row(tr("Effects volume"), tr("Taps and chimes loudness."), effects_volume_slider_));
    volume_slider_ = _volume_slider("music_volume", tr("Music volume"));
    list->addWidget(_slider_row(tr("Music volume"), tr("Lounge loop loudness."), volume_slider_));

    // The value in this caption is a placeholder, as are those on the difficulty and wallpaper
    // buttons. refresh(), which open_sheet() calls before showing the sheet, replaces them with
    // the stored values.
    text_size_button_ = secondary(tr("Text size: %1").arg(text_size_name(1.0)), 40, 14);
    connect(text_size_button_, &KitButton::clicked, this, &SettingsSheet::_cycle_text_size);
    list->addWidget(text_size_button_);
    list->addWidget(_switch_row(QStringLiteral("clear_text"), tr("Clearer text"), tr("Darker text and larger small print")));
    difficulty_button_ = secondary(tr("Difficulty: %1").arg(DifficultyPicker::name(QStringLiteral("normal"))), 40, 14);
    connect(difficulty_button_, &KitButton::clicked, this, [this] { difficulty_picker_->pick(); });
    list->addWidget(difficulty_button_);
    wallpaper_button_ = secondary(tr("Wallpaper: %1").arg(WallpaperPicker::name_of(SaveGame::THEMES.front())), 40, 14);
    connect(wallpaper_button_, &KitButton::clicked, this, [this] { wallpaper_picker_->pick(); });
    list->addWidget(wallpaper_button_);

    hold_slider_ = new Slider;
    // The range is set before valueChanged is connected. Raising the minimum can move the value,
    // and with the connection in place that would save a hold time while the sheet is still being
    // built.
    hold_slider_->setRange(HOLD_STEPS_MIN, HOLD_STEPS_MAX);
    hold_slider_->set_spoken(tr("Hold"), [](int steps) { return hold_text(snapped(steps * STEP)); });
    hold_value_ = UI::label(QString(), 13, Palette::INK);
    hold_value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hold_value_->setWordWrap(false);
    connect(hold_slider_, &Slider::valueChanged, this, [this](int steps) {
        // Whole steps come in and seconds go out: step 7 becomes 0.35, shown as "0.35 s" and
        // stored as hold_seconds.
        const double seconds = snapped(steps * STEP);
        hold_value_->setText(hold_text(seconds));
        if (auto* save = SaveGame::instance()) {
            save->set_setting("hold_seconds", seconds);
        }
    });
    hold_row_ = _slider_row(tr("Hold time"), tr("How long to press before checking in."), hold_slider_, hold_value_);
    list->addWidget(hold_row_);

    KitButton* how_to = secondary(tr("How to play"), 44, 15);
    connect(how_to, &KitButton::clicked, this, &SettingsSheet::rules_requested);
    list->addWidget(how_to);

    Panel* reset = UI::panel(Palette::PAPER, 14, 8);
    QHBoxLayout* reset_row = UI::row(reset, 8);
    reset_row->addWidget(
        title_block(tr("Reset progress"), tr("Clear completed rooms and unlocked guests."), 14, Palette::RED), 1);
    KitButton* open_reset = secondary(tr("›"), 34, 18);
    open_reset->setMinimumWidth(38);
    open_reset->setAccessibleName(tr("Reset progress"));
    connect(open_reset, &KitButton::clicked, this, [this] {
        confirm_->ask(tr("Reset progress?"), tr("This clears completed rooms and unlocked guests. Settings stay."),
                      tr("Reset"), [this] { _reset(); });
    });
    reset_row->addWidget(open_reset, 0, Qt::AlignVCenter);
    reset_row_ = reset;
    list->addWidget(reset);

    reset_status_ = UI::status_line(QString(), 10, Palette::MUTED);
    list->addWidget(reset_status_);
    list->addStretch(1);

    UI::pass_scroll_input(rows);
    return rows;
}

// Makes a row whose switch stores its state under key. Registering it in toggles_ is what lets
// refresh() set it, so a key must be unique; a second row with the same key would replace the
// first in the map.
Panel* SettingsSheet::_switch_row(const QString& key, const QString& title, const QString& detail)
{
    Panel* row = UI::panel(Palette::PAPER, 14, 8);
    QHBoxLayout* layout = UI::row(row, 8);
    layout->addWidget(title_block(title, detail), 1);
    auto* toggle = new Switch;
    toggle->setAccessibleName(title);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    toggles_.insert(key, toggle);
    // key is captured by value, because the reference parameter may be gone by the time of a
    // click.
    connect(toggle, &Switch::clicked, this, [this, key](bool on) {
        if (auto* save = SaveGame::instance()) {
            save->set_setting(key.toStdString(), on);
        }
        // Runs after the setting is saved, because the check reads the double-tap setting. It runs
        // for every key made here, which costs little and needs no special case.
        _update_hold_availability();
    });
    return row;
}

Slider* SettingsSheet::_volume_slider(const char* key, const QString& name)
{
    auto* slider = new Slider;
    slider->setRange(0, VOLUME_STEPS);
    slider->set_spoken(name, [](int steps) { return tr("%1 %").arg(std::lround(snapped(steps * STEP) * 100)); });
    // Captures the bare pointer, not a copy of the text, so key must outlive the slider. The
    // callers pass string literals, which do.
    connect(slider, &Slider::valueChanged, this, [key](int steps) {
        if (auto* save = SaveGame::instance()) {
            save->set_setting(key, snapped(steps * STEP));
        }
    });
    return slider;
}

Panel* SettingsSheet::_slider_row(const QString& title, const QString& detail, Slider* slider, QLabel* value)
{
    Panel* row = UI::panel(Palette::PAPER, 14, 8);
    QVBoxLayout* layout = UI::column(row, 4);
    // With a value label the title shares its line with it, and the label sits at the top right;
    // without one the title block takes the full width. The slider comes below in both cases.
    if (value) {
        auto* top = new QWidget;
        QHBoxLayout* top_row = UI::row(top, 8);
        top_row->addWidget(title_block(title, detail), 1);
        top_row->addWidget(value, 0, Qt::AlignTop);
        layout->addWidget(top);
    } else {
        layout->addWidget(title_block(title, detail));
    }
    layout->addWidget(slider);
    return row;
}

// --- Opening, closing and the rise ---------------------------------------------------------------

void SettingsSheet::open_sheet(const QString& mode)
{
    // Text other than "game" opens the home form, which offers the progress reset in place of
    // Restart and Lobby.
    game_mode_ = mode == QStringLiteral("game");
    game_actions_->setVisible(game_mode_);
    reset_row_->setVisible(!game_mode_);
    reset_status_->setVisible(!game_mode_);
    bottom_button_->setText(game_mode_ ? tr("Resume") : tr("Close"));
    // The sheet opens on its own list, not on a layer left over from last time.
    difficulty_picker_->close();
    wallpaper_picker_->close();
    _hide_confirm();
    refresh();

    // Checked before show(), so calling this on a sheet that is already open updates it without a
    // second opening sound.
    if (!is_open()) {
        SoundEffects::play(SoundEffects::Effect::Whoosh);
    }
    _stop_slide();  // in place, unless the rise below starts
    show();
    raise();
    if (!UI::motion_reduced()) {
        // _stop_slide() has just left the progress at 1.0, which is the final state when motion is
        // reduced. Otherwise the progress goes back to 0 and the subscription id is kept, so that
        // the rise can be ended. setGraphicsEffect takes ownership of the effect.
        slide_progress_ = 0.0;
        slide_time_ = 0.0;
        panel_->setGraphicsEffect(new SlideEffect(panel_));
        slide_frames_ = FrameClock::instance().subscribe([this](double elapsed) { _slide(elapsed); });
    }
    _place_panel();
    // Applies the starting offset at once; a new SlideEffect begins at 0 and would show the sheet
    // in its final place until the first clock tick.
    _draw_slide();
}

void SettingsSheet::_close()
{
    hide();
    Q_EMIT closed();
}

// Tab goes round the open sheet, never to the screen under its scrim.
bool SettingsSheet::focusNextPrevChild(bool next) { return UI::cycle_focus(this, next); }

void SettingsSheet::hideEvent(QHideEvent* event)
{
    // A spontaneous event comes from the window system, for example when the window is minimised;
    // the sheet still counts as open, so its rise is left alone. isHidden() is true after an
    // explicit hide() of the sheet, but not when just a parent was hidden.
    if (!event->spontaneous()) {
        // Closed mid-rise: the next opening starts afresh, and nothing runs meanwhile.
        _stop_slide();
        if (isHidden()) {
            SoundEffects::play(SoundEffects::Effect::Whoosh);  // the sheet closed, not the window under it
        }
    }
    QWidget::hideEvent(event);
}

void SettingsSheet::_slide(double elapsed_seconds)
{
    // Time arrives in seconds and SLIDE_MS is in milliseconds: after 0.09 s the progress is 90 /
    // 180 = 0.5. The clamp keeps a late frame from overshooting.
    slide_time_ += elapsed_seconds;
    slide_progress_ = std::clamp(slide_time_ * 1000.0 / SLIDE_MS, 0.0, 1.0);
    if (slide_progress_ >= 1.0) {
        _stop_slide();
        return;
    }
    _draw_slide();
}

void SettingsSheet::_stop_slide()
{
    // An id of 0 means no subscription. Resetting it makes a repeated call harmless and turns
    // sliding() false.
    if (slide_frames_ != 0) {
        FrameClock::instance().unsubscribe(slide_frames_);
        slide_frames_ = 0;
    }
    slide_progress_ = 1.0;
    // Kept on, the effect would draw the whole sheet through it on every repaint.
    if (panel_ && panel_->graphicsEffect()) {
        panel_->setGraphicsEffect(nullptr);
    }
    update();
}

int SettingsSheet::slide_offset() const
{
    // At progress 0 the offset is the full 610, at 0.5 it is 0.125 × 610, rounded to 76, and at 1
    // it is 0.
    return static_cast<int>(std::lround((1.0 - ease_out(slide_progress_)) * SHEET_HEIGHT));
}

void SettingsSheet::_draw_slide()
{
    // There is no effect when motion is reduced, and the cast then gives null. The update() is
    // needed as well, since the scrim and the strip below the panel are painted by this widget and
    // also follow the progress.
    if (auto* effect = qobject_cast<SlideEffect*>(panel_->graphicsEffect())) {
        effect->set_offset(slide_offset());
    }
    update();
}

void SettingsSheet::_place_panel()
{
    // In a window too short for the whole sheet its top stays on screen and the list gets shorter,
    // so the header and the close controls can always be reached.
    const int top = std::max(UI::safe_top(), height() - SHEET_HEIGHT);
    const QRect column = UI::column_of(rect());
    // The bottom inset is taken out of the sheet's height. With a window of 800 and insets of 24
    // and 20, top is 190 and the panel is 590 high; with a window of 500, top stops at 24 and the
    // height is 456.
    panel_->setGeometry(column.left(), top, column.width(), std::max(0, height() - UI::safe_bottom() - top));
}

void SettingsSheet::resizeEvent(QResizeEvent*) { _place_panel(); }

void SettingsSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scrim darkens on the same curve as the rise, up to its full alpha of 0.55.
    const double shown = ease_out(slide_progress_);
    painter.fillRect(rect(), UI::qcolor(SCRIM.with_alpha(SCRIM.a * shown)));
    // The sheet's cream runs on under the inset at the bottom, so it meets the window's edge.
    const QRect panel = panel_->geometry();
    // QRect::bottom() is the last row inside the panel, hence the + 1. While the foot is still
    // below the window the strip's height is held at 0.
    const int foot = panel.bottom() + 1 + slide_offset();
    painter.fillRect(QRect(panel.left(), foot, panel.width(), std::max(0, height() - foot)), UI::qcolor(Palette::CREAM));
}

void SettingsSheet::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // the scrim stops every press from reaching the screen below
    // Above the sheet or beside its column is the scrim; the cream under the sheet is not.
    const QRect panel = panel_->geometry();
    const QPoint at = event->position().toPoint();
    // The panel's right() is its last column inside, so the comparison is strict. Other mouse
    // buttons are swallowed without closing the sheet.
    if (event->button() == Qt::LeftButton && (at.y() < panel.top() || at.x() < panel.left() || at.x() > panel.right())) {
        _close();
    }
}

// --- Refresh -------------------------------------------------------------------------------------

void SettingsSheet::refresh()
{
    const SaveGame* save = SaveGame::instance();
    // Without a save service each lookup gives null, and the conversions below fall back to their
    // defaults.
    const auto setting = [save](std::string_view key) { return save ? save->get_setting(key) : json(); };

    for (auto it = toggles_.cbegin(); it != toggles_.cend(); ++it) {
        it.value()->setChecked(UI::setting_on(it.key().toStdString()));
    }
    {
        // setValue emits valueChanged, whose handler saves the value. Without the blocker, merely
        // opening the sheet would write the rounded and clamped value back into the save.
        const QSignalBlocker quiet(hold_slider_);
        const double hold = Json::to_real(setting("hold_seconds"), HOLD_MIN);
        // Rounding matters because 0.35 / 0.05 can land just under 7 in floating point, and a
        // plain cast would cut it to 6. A stored 0.9 is held at 10 steps.
        hold_slider_->setValue(std::clamp(static_cast<int>(std::lround(hold / STEP)), HOLD_STEPS_MIN, HOLD_STEPS_MAX));
    }
    // The blocked signal would normally update this label, so it is set by hand. It reads the
    // slider, not the setting, so the text agrees with the knob after clamping.
    hold_value_->setText(hold_text(snapped(hold_slider_->value() * STEP)));
    for (const auto& [slider, key] :
         {std::pair{volume_slider_, "music_volume"}, std::pair{effects_volume_slider_, "sfx_volume"}}) {
        const QSignalBlocker quiet(slider);
        const double volume = Json::to_real(setting(key), 1.0);
        slider->setValue(std::clamp(static_cast<int>(std::lround(volume / STEP)), 0, VOLUME_STEPS));
    }
    const QString difficulty = QString::fromStdString(setting_text(setting("difficulty")));
    difficulty_button_->setText(tr("Difficulty: %1").arg(DifficultyPicker::name(difficulty)));
    text_size_button_->setText(tr("Text size: %1").arg(text_size_name(UI::ui_scale())));

    const std::string theme = save ? save->theme_id() : std::string("cream");
    // An id that matches no theme gives null, and the first theme's name is shown instead.
    const SaveGame::Theme* shown = SaveGame::find_theme(theme);
    wallpaper_button_->setText(tr("Wallpaper: %1").arg(WallpaperPicker::name_of(shown ? *shown : SaveGame::THEMES.front())));
    _update_hold_availability();
}

void SettingsSheet::_update_hold_availability()
{
    // The hold time has no use while double-tap places a guest, so the slider is disabled and
    // faded, and its pointer mode is set to ignore input. The stored time is kept for when the
    // mode is switched back.
    const bool available = !UI::double_tap_place();
    hold_slider_->setEnabled(available);
    UI::set_pointer_mode(hold_slider_, available ? UI::PointerMode::Pass : UI::PointerMode::Ignore);
    const double opacity = available ? 1.0 : HOLD_FADED;
    UI::set_opacity(hold_row_, opacity);
    // The row's shadow has its own painter, so it has to be faded separately.
    UI::set_opacity(BoxShadow::painter_of(hold_row_), opacity);
}

// --- Text size -----------------------------------------------------------------------------------

QString SettingsSheet::text_size_name(double scale)
{
    // The tolerance absorbs small floating-point differences in a stored scale. A scale near
    // neither 1.0 nor 1.15 falls through to the last name, 1.3 among them.
    if (std::abs(scale - 1.0) < SCALE_TOLERANCE) {
        return tr("Normal");
    }
    if (std::abs(scale - 1.15) < SCALE_TOLERANCE) {
        return tr("Large");
    }
    return tr("Extra large");
}

double SettingsSheet::next_text_size(double scale)
{
    // The cycle is 1.0, 1.15, 1.3 and back to 1.0. The match is exact, so a scale such as 1.2 is
    // not found and also leads to 1.0.
    const auto* found = std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES), scale);
    if (found == std::end(TEXT_SIZES) || found + 1 == std::end(TEXT_SIZES)) {
        return TEXT_SIZES[0];
    }
    return *(found + 1);
}

void SettingsSheet::_cycle_text_size()
{
    if (auto* save = SaveGame::instance()) {
        save->set_setting("ui_scale", next_text_size(UI::ui_scale()));
    }
    refresh();
}

// --- Confirm and reset ---------------------------------------------------------------------------

Overlay* SettingsSheet::confirm_layer() const { return confirm_; }

void SettingsSheet::_hide_confirm() { confirm_->dismiss(); }

void SettingsSheet::_reset()
{
    if (auto* save = SaveGame::instance()) {
        save->reset_progress();
    }
    reset_status_->say(tr("Progress reset."), Palette::INK);
}

// Dividing by 20 instead of multiplying by 0.05 gives the double closest to the decimal value: 7
// steps become 0.35, where 7 * 0.05 gives 0.35000000000000003. Stored settings stay tidy that way.
double SettingsSheet::snapped(double value) { return std::round(value / STEP) / (1.0 / STEP); }

}  // namespace tuckery

#include "SettingsSheet.moc"
