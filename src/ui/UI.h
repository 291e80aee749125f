#pragma once
// The game's one widget factory: sizes, fonts, text scale, button and panel looks, screen insets,
// the placement hint, pointer modes and the vibration pulse. No instances; the only state is the
// two fonts, made on first use.

#include "core/Palette.h"
#include "ui/BoxStyle.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/StatusLine.h"
#include "ui/ScrollArea.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QString>

#include <algorithm>
#include <string_view>

class QHBoxLayout;
class QObject;
class QVBoxLayout;
class QWidget;

namespace tuckery {

class UI {
    Q_DECLARE_TR_FUNCTIONS(UI)

public:
    UI() = delete;

    // Layout units; text sizes are base sizes, before the text scale.
    static constexpr int MARGIN = 16;
    static constexpr int GAP = 12;
    static constexpr int BTN_H = 54;
    static constexpr int BTN_FONT = 19;
    static constexpr int BODY = 16;
    static constexpr int SMALL = 14;
    static constexpr int CAPTION = 12;
    static constexpr int H1 = 44;
    static constexpr int H2 = 26;
    static constexpr int H3 = 21;
    static constexpr int RADIUS = 22;
    // Every screen, and every layer's panel, lies in a column this wide centred in the window.
    static constexpr int COLUMN_WIDTH = 360;

    static constexpr std::string_view FONT_HEADING_BASE = "assets/fonts/Fredoka-Variable.ttf";
    static constexpr std::string_view FONT_BODY_BASE = "assets/fonts/Nunito-Variable.ttf";
    static constexpr int HEADING_WGHT = 600;
    static constexpr int BODY_WGHT = 400;
    // Labels this large take the heading font even when not asked to.
    static constexpr int HEADING_FONT_FROM = 28;
    static constexpr int MIN_FONT_SIZE = 8;
    static constexpr int MAX_FONT_SIZE = 4096;
    static constexpr int HAPTIC_WEAK_MS = 18;
    static constexpr int HAPTIC_STRONG_MS = 55;
    // The dynamic property that holds a widget's base text size.
    static constexpr const char* BASE_FONT_SIZE = "base_font_size";
    // Clearer text (the clear_text setting): no text's base below this.
    static constexpr int CLEAR_MIN_BASE = 11;
    // The dynamic properties that hold what a screen asked for of a widget's text colour and of a
    // locked card's opacity, which clearer text shows otherwise.
    static constexpr const char* BASE_TEXT_COLOR = "base_text_color";
    static constexpr const char* LOCKED_OPACITY = "locked_opacity";

    static const QFont& heading_font();
    static const QFont& body_font();

    // Settings and scale.
    static double ui_scale();
    // base × scale, halves away from zero, never below MIN_FONT_SIZE (nor above MAX_FONT_SIZE).
    static int scaled_size(int base, double scale);
    // The kit's text size: the scaled size of base, or of CLEAR_MIN_BASE when clearer text needs.
    static int scaled_size(int base) { return scaled_size(shown_base(base, clear_text()), ui_scale()); }
    static int shown_base(int base, bool clear) { return clear ? std::max(base, CLEAR_MIN_BASE) : base; }
    static void set_font_size(QWidget* widget, int base);
    // Gives every widget under root (itself included) the text size, text colour and opacity the
    // current settings show for what was asked of it: after a text size or clearer-text change.
    static void apply_scale(QObject* root);
    // The player's clear_text setting; off without a save service.
    static bool clear_text();
    // The gold of a fixed clue's ring and a taken legend chip's border, deeper under clearer text
    // so that it stands out on every region colour.
    static Color ring_gold() { return clear_text() ? Palette::RING_CLEAR : Palette::GOLD; }
    static void haptic(bool strong = false);
    static QString place_hint();
    // The player's double_tap_place setting; on without a save service, as the board's default.
    static bool double_tap_place();
    // The player's reduce_motion setting; off without a save service.
    static bool motion_reduced();
    // A true/false setting of the running save service: on only when stored as true (or its
    // default is), off without a service.
    static bool setting_on(std::string_view key);

    // Widget builders: each returns a new widget without a parent.
    static QLabel* label(const QString& text, int size = BODY, const Color& color = Palette::INK, bool heading = false);
    static QLabel* heading(const QString& text, int size = H2, const Color& color = Palette::INK);
    static QLabel* body(const QString& text, const Color& color = Palette::INK, int size = BODY);
    static QLabel* caption(const QString& text, const Color& color = Palette::MUTED);
    // A label for a screen's messages (StatusLine::say), or for a readout such as a clock.
    static StatusLine* status_line(const QString& text, int size, const Color& color,
                                   StatusLine::Kind kind = StatusLine::Kind::Status);
    // Sets the label left-aligned and vertically centred; returns it, for use inline.
    static QLabel* left_aligned(QLabel* label);
    // A left-aligned label that keeps its own colour inside a button, where a label would take
    // the button's text role.
    static QLabel* left_label(const QString& text, int size, const Color& color = Palette::INK, bool heading = false);
    static KitButton* button(const QString& text, bool primary = false, int min_height = BTN_H);
    // The look of a kit button filled with fill, and of the main (orange) or secondary one.
    static KitButton::Look button_look(const Color& fill, const Color& text);
    static KitButton::Look button_look(bool primary);
    // The destructive action's button (quit, reset): red, no shadow.
    static KitButton* red_button(const QString& text, int min_height = BTN_H);
    static KitButton* round_button(const QString& icon_path, int size = 48);
    static Picture* icon(const QString& path, int size = 20, const Color& color = Palette::MUTED);
    static Panel* panel(const Color& color = Palette::PAPER, int radius = RADIUS, int margin = 16);
    static QWidget* spacer(int height = GAP);
    // A borderless, see-through area over content that scrolls only vertically, without bars
    // (ScrollArea): the screens scroll by drags, the wheel and the keys.
    static ScrollArea* scroll_area(QWidget* content);
    // A profile frame drawn at size, at least size × size; unknown ids draw "plain".
    static Panel* frame_panel(std::string_view id, int size);

    // Layouts without margins of their own, for panels (whose margins are their contents margins).
    static QVBoxLayout* column(QWidget* owner, int spacing = 0);
    static QHBoxLayout* row(QWidget* owner, int spacing = 0);
    // Two buttons side by side, of equal width.
    static QWidget* even_row(KitButton* left, KitButton* right);
    // Draws widget and what it holds at opacity; null is passed over.
    static void set_opacity(QWidget* widget, double opacity);
    // Text colour of a label (status lines change theirs); clearer text shows its clear variant.
    static void set_text_color(QWidget* widget, const Color& color);
    // The opacity of a locked card, which says it is locked; clearer text draws it whole, since
    // its texts must read as any other.
    static void set_locked_opacity(QWidget* widget, double opacity);
    // The controls below root that Tab would reach now, in the order they were made.
    static QList<QWidget*> tab_stops(const QWidget* root);
    // Moves focus to the next (or previous) of root's tab stops, round from the last to the first,
    // so Tab stays inside a layer as in a dialog. For a layer's focusNextPrevChild.
    static bool cycle_focus(QWidget* root, bool next);
    // Keyboard focus for a screen being shown, which never holds it itself (a reader would hear
    // an unnamed container): into the open layer on top if there is one, else to the control set
    // with set_entry_focus, else to the screen's first tab stop.
    static void enter(QWidget* screen);
    static void set_entry_focus(QWidget* screen, QWidget* control);
    static QColor qcolor(const Color& color) { return BoxStyle::qcolor(color); }
    static Color color_of(const QColor& color) { return BoxStyle::color_of(color); }

    // Styles.
    static BoxStyle _button_style(const Color& fill);
    static BoxStyle _round_style(const Color& fill);
    static BoxStyle _panel_style(const Color& fill, int radius, int margin);
    static BoxStyle _red_style();
    static BoxStyle style_for(std::string_view id, int size);

    // Pointer modes: stop takes pointer events for itself; pass takes them and lets the scroll
    // area above turn a drag into scrolling; ignore lets them through to what lies behind.
    enum class PointerMode { Stop, Pass, Ignore };
    static void set_pointer_mode(QWidget* widget, PointerMode mode);
    static PointerMode pointer_mode(const QWidget* widget);
    // Pass mode for root and everything under it, except the widgets in skip and all inside them
    // (root itself may be skipped and still have its children visited).
    static void pass_scroll_input(QObject* root, const QList<QWidget*>& skip = {});

    // The centred column of area: COLUMN_WIDTH wide (past both edges of a narrower area), its height.
    static QRect column_of(const QRect& area);

    // Screen insets: fixed per platform kind, not read from the device.
    static int safe_top();
    static int safe_bottom();
    static bool is_mobile();

private:
    // How far a button's hovered, pressed and focused fills lighten, darken and lighten.
    struct StateShades {
        double hover = 0;
        double press = 0;
        double focus = 0;
    };
    // The look of a button over fill, its states shaded so, with its colours under clearer text.
    static KitButton::Look _shaded_look(const BoxStyle& box, const Color& fill, const Color& text, const StateShades& shades);
    // A button's colours under clearer text: the fill's clear variant, a text that reaches the
    // text contrast on it in every state, and each state's shade turned the other way (or none)
    // wherever it would take the text below that.
    static KitButton::Look::Clear _clear_look(const Color& fill, const Color& text, const StateShades& shades);
    static void _show_scaled(QWidget* widget, int base, double scale, bool clear);
    static void _show_text_color(QWidget* widget, const Color& color, bool clear);
    // Centred, wrapped, in the heading or body font at the base size, in colour.
    template <typename L>
    static L* _styled(L* label, int size, const Color& color, bool heading);
};

}  // namespace tuckery
