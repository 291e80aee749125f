/*
 * Builds the kit's widgets and keeps their look in step with the player's settings. A builder
 * styles a new widget, records what was asked of it (base text size, text colour, locked opacity)
 * in dynamic properties, then shows a value worked out from that and the current settings.
 * apply_scale walks a widget tree and works the shown values out again from those properties, so
 * repeated changes do not build on each other. The rest moves keyboard focus, sets pointer modes
 * and places the screen column. Settings are read from the save service at each call, with a
 * default where there is no service.
 */
#include "ui/UI.h"

#include "collections/Frames.h"
#include "core/Json.h"
#include "save/SaveGame.h"
#include "ui/BoxShadow.h"
#include "ui/DecorAccessible.h"
#include "ui/DragScroll.h"
#include "ui/Label.h"
#include "ui/Overlay.h"
#include "ui/Resources.h"
#include "ui/Vibration.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuckery {
namespace {

// Gives nullopt for a value that is neither a number nor text, such as a boolean or null. Text
// like "inf" or "nan" does parse, so a caller has to test the result with isfinite.
std::optional<double> number_in(const json& value)
{
    if (value.is_number()) {
        return Json::to_real(value);
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    // The whole text, white space aside, must be the number: "1.3", "+1.3" and ".5", not "1.3x".
    std::string_view text = value.get_ref<const std::string&>();
    constexpr std::string_view SPACE = " \t\n\r\f\v";
    // Text of white space alone gives npos here, which min turns into the full length, leaving an
    // empty view. In the next line npos + 1 wraps to 0, so nothing more is cut and from_chars then
    // refuses the empty text.
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(SPACE) + 1, text.size()));
    // from_chars takes a leading minus but not a plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

// The dynamic property that holds a screen's entry control.
constexpr const char* ENTRY_FOCUS = "tuckery_entry_focus";

}  // namespace

const QFont& UI::heading_font()
{
    // Made at the first call and not at program start, because Qt fonts need the application
    // object to exist.
    static const QFont font = Resources::variable_font(FONT_HEADING_BASE, HEADING_WGHT);
    return font;
}

const QFont& UI::body_font()
{
    static const QFont font = Resources::variable_font(FONT_BODY_BASE, BODY_WGHT);
    return font;
}

double UI::ui_scale()
{
    const SaveGame* save = SaveGame::instance();
    if (!save) {
        return 1.0;
    }
    const std::optional<double> scale = number_in(save->get_setting("ui_scale"));
    // Zero, negative, infinite and NaN scales count as no setting. There is no upper limit here;
    // scaled_size bounds the result.
    return scale && std::isfinite(*scale) && *scale > 0.0 ? *scale : 1.0;
}

// With the limits of 8 and 4096, 16 × 1.3 = 20.8 gives 21, and 10 × 0.5 = 5 gives 8.
int UI::scaled_size(int base, double scale)
{
    // The nudge keeps products such as 10 × 1.15 on the half they mean to be.
    const double value = base * scale;
    // copysign pushes the nudge away from zero, the way std::round takes halves: 11.5 becomes 12.
    const double rounded = std::round(value + std::copysign(1e-9, value));
    // Written as a negated >= since a comparison with NaN is false: a plain < would let NaN
    // through to the conversion, which is undefined for it.
    if (!(rounded >= MIN_FONT_SIZE)) {  // NaN too
        return MIN_FONT_SIZE;
    }
    // The top bound only keeps an absurd scale from overflowing the conversion.
    return static_cast<int>(std::min(rounded, double(MAX_FONT_SIZE)));
}

// Takes the scale and the clear flag as arguments so that apply_scale reads the settings once for
// a whole tree.
void UI::_show_scaled(QWidget* widget, int base, double scale, bool clear)
{
    // The minimum for clearer text applies before the scale: base 10 at 1.15 shows 12, but with
    // clear set it counts as 11, and 12.65 shows 13.
    const int size = scaled_size(shown_base(base, clear), scale);
    // Most settings changes leave the size as it was, and Qt would still work out the widget's
    // inherited font again for the same font.
    if (widget->font().pixelSize() == size) {
        return;
    }
    // Changing a copy of the widget's font keeps its family and weight.
    QFont font = widget->font();
    font.setPixelSize(size);
    widget->setFont(font);
}

void UI::set_font_size(QWidget* widget, int base)
{
    if (!widget) {
        return;
    }
    // The base is stored unscaled, since apply_scale starts from it at the next settings change.
    widget->setProperty(BASE_FONT_SIZE, base);
    _show_scaled(widget, base, ui_scale(), clear_text());
}

bool UI::clear_text() { return setting_on("clear_text"); }

void UI::apply_scale(QObject* root)
{
    if (!root) {
        return;
    }
    const double scale = ui_scale();
    const bool clear = clear_text();
    // A lambda cannot name itself, so it gets itself as self. The written void return type is
    // needed because the body calls it before a type could be deduced.
    const auto visit = [scale, clear](auto&& self, QObject* node) -> void {
        // Most widgets of a screen hold none of the three: one look at the names the widget holds
        // spares them three searches of their class's properties.
        auto* widget = qobject_cast<QWidget*>(node);
        const QList<QByteArray> held = widget ? widget->dynamicPropertyNames() : QList<QByteArray>();
        for (const QByteArray& name : held) {
            const QVariant value = widget->property(name.constData());
            if (name == BASE_FONT_SIZE) {
                _show_scaled(widget, value.toInt(), scale, clear);
            } else if (name == BASE_TEXT_COLOR) {
                _show_text_color(widget, color_of(value.value<QColor>()), clear);
            } else if (name == LOCKED_OPACITY) {
                // The stored opacity stays as it was asked for, so turning clearer text off brings
                // it back.
                set_opacity(widget, clear ? 1.0 : value.toDouble());
            }
        }
        // Read after the widget's own values are shown: set_opacity can add or delete an effect,
        // which is a child too, and an earlier list could hold the deleted one. Children that are
        // not widgets are walked as well, for any widgets below them.
        const QObjectList children = node->children();
        for (QObject* child : children) {
            self(self, child);
        }
    };
    visit(visit, root);
}

void UI::haptic(bool strong)
{
    if (!setting_on("haptics") || !Vibration::on_android()) {
        return;
    }
    Vibration::vibrate(strong ? HAPTIC_STRONG_MS : HAPTIC_WEAK_MS);
}

// Strict about the type: a stored 1 or "true" counts as off. The type is tested first because
// get<bool> throws on any other.
bool UI::setting_on(std::string_view key)
{
    const SaveGame* save = SaveGame::instance();
    if (!save) {
        return false;
    }
    const json value = save->get_setting(key);
    return value.is_boolean() && value.get<bool>();
}

bool UI::motion_reduced() { return setting_on("reduce_motion"); }

// The missing service is tested first, as setting_on would answer false for it.
bool UI::double_tap_place() { return !SaveGame::instance() || setting_on("double_tap_place"); }

// The wording is chosen at the call, so a text already on screen does not follow a later change of
// the setting.
QString UI::place_hint()
{
    return double_tap_place() ? tr("Tap = X · Double-tap or right-click = check in")
                              : tr("Tap = X · Hold or right-click = check in");
}

QLabel* UI::label(const QString& text, int size, const Color& color, bool heading)
{
    return _styled(new Label(text), size, color, heading);
}

StatusLine* UI::status_line(const QString& text, int size, const Color& color, StatusLine::Kind kind)
{
    return _styled(new StatusLine(text, kind), size, color, false);
}

// A template so that each caller gets its own label type back without a cast.
template <typename L>
L* UI::_styled(L* label, int size, const Color& color, bool heading)
{
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The threshold looks at the base size, so the text scale never changes a label's typeface:
    // base 26 at 1.3 shows 34, still in the body font. The font must be set before set_font_size,
    // which only resizes the font it finds; the other order would lose the size.
    label->setFont(heading || size >= HEADING_FONT_FROM ? heading_font() : body_font());
    set_text_color(label, color);
    set_font_size(label, size);
    return label;
}

QLabel* UI::heading(const QString& text, int size, const Color& color) { return label(text, size, color, true); }

QLabel* UI::body(const QString& text, const Color& color, int size) { return label(text, size, color, false); }

QLabel* UI::caption(const QString& text, const Color& color) { return label(text, CAPTION, color, false); }

QLabel* UI::left_aligned(QLabel* label)
{
    // Replaces the centring from _styled, so it has to come after it; word wrap stays on.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* UI::left_label(const QString& text, int size, const Color& color, bool heading)
{
    QLabel* made = left_aligned(label(text, size, color, heading));
    // WindowText is the role that _show_text_color writes, so the label follows the colour stored
    // for it.
    made->setForegroundRole(QPalette::WindowText);
    return made;
}

KitButton::Look UI::button_look(const Color& fill, const Color& text)
{
    return _shaded_look(_button_style(fill), fill, text, {.hover = 0.05, .press = 0.07, .focus = 0.05});
}

KitButton::Look UI::_shaded_look(const BoxStyle& box, const Color& fill, const Color& text, const StateShades& shades)
{
    return {box,
            qcolor(fill.lightened(shades.hover)),
            qcolor(fill.darkened(shades.press)),
            qcolor(fill.lightened(shades.focus)),
            qcolor(text),
            _clear_look(fill, text, shades)};
}

// Settles the ground first, then a text colour that reads on it, then the shades, each tested
// against that text colour.
KitButton::Look::Clear UI::_clear_look(const Color& fill, const Color& text, const StateShades& shades)
{
    const Color ground = Palette::clear_fill(fill);
    const auto reads_on = [](const Color& words, const Color& under) {
        return Color::contrast(words, under) >= Palette::TEXT_CONTRAST;
    };
    // The text's own colour where it reads, its clear variant where that does, else ink or white.
    Color words = reads_on(text, ground) ? text : Palette::clear_text(text);
    if (!reads_on(words, ground)) {
        // Takes whichever of the two contrasts more with the ground; a tie goes to ink.
        words = Color::contrast(Palette::INK, ground) >= Color::contrast(Palette::WHITE, ground) ? Palette::INK : Palette::WHITE;
    }
    // A state's shade goes the other way where its own would take the text below its contrast.
    const auto shade = [&](double lighter, double darker) {
        const Color shaded = lighter > 0 ? ground.lightened(lighter) : ground.darkened(darker);
        if (reads_on(words, shaded)) {
            return shaded;
        }
        const Color other = lighter > 0 ? ground.darkened(lighter) : ground.lightened(darker);
        return reads_on(words, other) ? other : ground;
    };
    return {qcolor(ground), qcolor(shade(shades.hover, 0)), qcolor(shade(0, shades.press)),
            qcolor(shade(shades.focus, 0)), qcolor(words)};
}

KitButton::Look UI::button_look(bool primary)
{
    return primary ? button_look(Palette::ORANGE, Palette::WHITE) : button_look(Palette::PAPER, Palette::INK);
}

KitButton* UI::button(const QString& text, bool primary, int min_height)
{
    auto* button = new KitButton(text, button_look(primary));
    button->setMinimumHeight(min_height);
    button->setFont(heading_font());
    set_font_size(button, BTN_FONT);
    return button;
}

KitButton* UI::red_button(const QString& text, int min_height)
{
    const KitButton::Look look =
        _shaded_look(_red_style(), Palette::RED, Palette::WHITE, {.hover = 0.07, .press = 0.1, .focus = 0});
    auto* button = new KitButton(text, look);
    button->setMinimumHeight(min_height);
    button->setFont(heading_font());
    set_font_size(button, BTN_FONT);
    return button;
}

KitButton* UI::round_button(const QString& icon_path, int size)
{
    const Color fill = Palette::PAPER;
    // The shades are written out here, without going through _shaded_look, so no colours for
    // clearer text are given.
    const KitButton::Look look{_round_style(fill), qcolor(fill.lightened(0.04)), qcolor(fill.darkened(0.06)),
                               qcolor(fill.lightened(0.04)), qcolor(Palette::INK)};
    auto* button = new KitButton(QString(), look);
    button->setMinimumSize(size, size);
    button->set_picture(icon_path.toStdString());
    return button;
}

Picture* UI::icon(const QString& path, int size, const Color& color)
{
    auto* picture = new Picture(path.toStdString());
    picture->setMinimumSize(size, size);
    // Our icons are drawn in one colour: the one asked for replaces it, where multiplying would
    // darken an INK drawing asked to be INK to near black. White keeps a drawing's own colours.
    picture->set_tint(qcolor(color), Picture::TintMode::recolour);
    // Presses on the icon go to what lies behind it, such as a button it decorates.
    set_pointer_mode(picture, PointerMode::Ignore);
    return picture;
}

Panel* UI::panel(const Color& color, int radius, int margin) { return new Panel(_panel_style(color, radius, margin)); }

QWidget* UI::spacer(int height)
{
    auto* spacer = new QWidget;
    spacer->setMinimumSize(0, height);
    // Lets a press or drag that starts in the gap reach what lies behind.
    set_pointer_mode(spacer, PointerMode::Ignore);
    return spacer;
}

ScrollArea* UI::scroll_area(QWidget* content) { return new ScrollArea(content); }

Panel* UI::frame_panel(std::string_view id, int size)
{
    auto* frame = new Panel(style_for(id, size));
    frame->setMinimumSize(size, size);
    return frame;
}

QVBoxLayout* UI::column(QWidget* owner, int spacing)
{
    // Passing the owner installs the layout on it, so the owner must not have a layout yet: Qt
    // does not replace one. The margins are set to 0 because Qt's style would otherwise supply its
    // own.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* UI::row(QWidget* owner, int spacing)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The holder becomes the parent of both buttons through its layout, so deleting it deletes them.
QWidget* UI::even_row(KitButton* left, KitButton* right)
{
    auto* holder = new QWidget;
    QHBoxLayout* layout = row(holder, 10);
    for (KitButton* button : {left, right}) {
        // Expanding with an equal stretch shares the width: a row 360 wide, less the gap of 10,
        // gives each button 175, as long as neither needs more.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(button, 1);
    }
    return holder;
}

void UI::set_opacity(QWidget* widget, double opacity)
{
    if (!widget) {
        return;
    }
    // An effect redraws its widget off-screen: keep one only while the widget is see-through.
    if (opacity >= 1.0) {
        // Qt deletes the old effect here, so no pointer to it may be kept.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    // The one it has already takes the new opacity (redrawing only on a change).
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// Follows the object tree, not Qt's focus chain, so setTabOrder has no influence here. The root
// itself is not included.
QList<QWidget*> UI::tab_stops(const QWidget* root)
{
    QList<QWidget*> stops;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show if root did, so this also works before
        // root is on screen.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(root) && child->isEnabled()) {
            stops.append(child);
        }
    }
    return stops;
}

bool UI::cycle_focus(QWidget* root, bool next)
{
    const QList<QWidget*> stops = tab_stops(root);
    if (stops.isEmpty()) {
        // True even with nowhere to go: it tells Qt the move is dealt with, so focus does not
        // leave the layer.
        return true;
    }
    // Gives -1 when focus is outside the stops or nowhere; both directions then start at the first
    // stop.
    const qsizetype at = stops.indexOf(root->window()->focusWidget());
    const qsizetype count = stops.size();
    // Going back adds count - 1 because 0 - 1 would give a negative remainder. With 3 stops, back
    // from 0 is (0 + 2) % 3 = 2, and on from 2 is 3 % 3 = 0.
    const qsizetype target = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void UI::enter(QWidget* screen)
{
    if (Overlay* layer = Overlay::topmost(screen->window())) {
        layer->take_focus();
        return;
    }
    // Null when nothing was set or the control has since been deleted. A hidden control is passed
    // over too, and with no tab stop either, focus stays where it was.
    QWidget* entry = screen->property(ENTRY_FOCUS).value<QPointer<QWidget>>();
    if (!entry || !entry->isVisibleTo(screen)) {
        const QList<QWidget*> stops = tab_stops(screen);
        entry = stops.isEmpty() ? nullptr : stops.first();
    }
    if (entry) {
        entry->setFocus(Qt::OtherFocusReason);
    }
}

void UI::set_entry_focus(QWidget* screen, QWidget* control)
{
    // A QPointer turns null when the control is destroyed, so a screen that rebuilds its contents
    // leaves no dangling pointer in the property.
    screen->setProperty(ENTRY_FOCUS, QVariant::fromValue(QPointer<QWidget>(control)));
}

void UI::set_text_color(QWidget* widget, const Color& color)
{
    // Keeps the colour as asked, not the variant shown, so that apply_scale can go either way.
    widget->setProperty(BASE_TEXT_COLOR, qcolor(color));
    _show_text_color(widget, color, clear_text());
}

void UI::_show_text_color(QWidget* widget, const Color& color, bool clear)
{
    // The test below also wants the widget to have a palette of its own: a matching colour that is
    // only inherited would change with the parent's.
    const QColor shown = qcolor(clear ? Palette::clear_text(color) : color);
    // A new palette reaches every child of the widget: only where the colour changes.
    if (widget->palette().color(QPalette::WindowText) == shown && widget->testAttribute(Qt::WA_SetPalette)) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, shown);
    widget->setPalette(palette);
}

// Unlike set_opacity, this leaves a record that apply_scale acts on, so an opacity set directly on
// the same widget lasts only until the next settings change.
void UI::set_locked_opacity(QWidget* widget, double opacity)
{
    widget->setProperty(LOCKED_OPACITY, opacity);
    set_opacity(widget, clear_text() ? 1.0 : opacity);
}

BoxStyle UI::_button_style(const Color& fill)
{
    return {.fill = qcolor(fill),
            .radius = 26,
            .margins = QMargins(18, 10, 18, 10),
            .shadow = BoxStyle::shadow_of(0.16),
            .shadow_size = 5,
            .shadow_offset = 3};
}

BoxStyle UI::_round_style(const Color& fill)
{
    return {.fill = qcolor(fill),
            .radius = 26,
            .margins = QMargins(10, 10, 10, 10),
            .shadow = BoxStyle::shadow_of(0.12),
            .shadow_size = 4,
            .shadow_offset = 2};
}

BoxStyle UI::_panel_style(const Color& fill, int radius, int margin)
{
    return {.fill = qcolor(fill),
            .radius = radius,
            .margins = QMargins(margin, margin, margin, margin),
            .shadow = BoxStyle::shadow_of(0.12),
            .shadow_size = 5,
            .shadow_offset = 3};
}

BoxStyle UI::_red_style() { return {.fill = qcolor(Palette::RED), .radius = 26, .margins = QMargins(16, 10, 16, 10)}; }

// Turns the frame's values into the kit's box style, with its one content margin used on all four
// sides.
BoxStyle UI::style_for(std::string_view id, int size)
{
    const FrameStyle frame = Frames::style_for(id, size);
    const int m = frame.content_margin;
    return {.fill = qcolor(frame.background),
            .radius = frame.corner_radius,
            .border_width = frame.border_width,
            .border = qcolor(frame.border_color),
            .margins = QMargins(m, m, m, m),
            .shadow = qcolor(frame.shadow_color),
            .shadow_size = frame.shadow_size,
            .shadow_offset = frame.shadow_offset_y};
}

// Each mode sets both the attribute and the drag watch, so nothing of the former mode is left when
// a widget changes over.
void UI::set_pointer_mode(QWidget* widget, PointerMode mode)
{
    DecorAccessible::install();  // what lets the pointer through may only decorate
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, mode == PointerMode::Ignore);
    if (mode == PointerMode::Pass) {
        DragScroll::watch(widget);
    } else {
        DragScroll::unwatch(widget);
    }
}

UI::PointerMode UI::pointer_mode(const QWidget* widget)
{
    // The attribute is tested first, in step with set_pointer_mode, which never leaves it on a
    // watched widget.
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        return PointerMode::Ignore;
    }
    return DragScroll::watches(widget) ? PointerMode::Pass : PointerMode::Stop;
}

// Replaces the modes set earlier, including the Ignore that icon and spacer give their widgets;
// list in skip what should keep its own.
void UI::pass_scroll_input(QObject* root, const QList<QWidget*>& skip)
{
    if (!root) {
        return;
    }
    // A shadow is left alone because Pass would make it take pointer events itself.
    if (auto* widget = qobject_cast<QWidget*>(root); widget && !skip.contains(widget) && !BoxShadow::is_shadow(widget)) {
        set_pointer_mode(widget, PointerMode::Pass);
    }
    const QObjectList children = root->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A skipped child is not entered, so its whole subtree keeps its modes. A skipped root
        // only misses its own mode, as its children are still walked.
        if (!widget || !skip.contains(widget)) {
            pass_scroll_input(child, skip);
        }
    }
}

bool UI::is_mobile()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

QRect UI::column_of(const QRect& area)
{
    // An area from 0, 800 wide, gives left 400 - 180 = 220. One 320 wide gives 160 - 180 = -20, so
    // the column runs 20 past each edge.
    return {area.left() + area.width() / 2 - COLUMN_WIDTH / 2, area.top(), COLUMN_WIDTH, area.height()};
}

int UI::safe_top() { return is_mobile() ? 30 : 20; }

int UI::safe_bottom() { return is_mobile() ? 24 : 14; }

}  // namespace tuckery
