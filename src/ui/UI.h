#pragma once
// The game's one widget factory: sizes, fonts, text scale, button and panel looks, screen insets,
// the placement hint, pointer modes and the vibration pulse. No instances; the only state is the
// two fonts, made on first use.

#include "core/Palette.h"

#include <QFont>
#include <QList>
#include <QString>

#include <string_view>

class QObject;
class QWidget;

namespace tuckery {

class UI {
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

    static constexpr std::string_view FONT_HEADING_BASE = "assets/fonts/Fredoka-Variable.ttf";
    static constexpr std::string_view FONT_BODY_BASE = "assets/fonts/Nunito-Variable.ttf";
    static constexpr int HEADING_WGHT = 600;
    static constexpr int BODY_WGHT = 400;
    // Labels this large take the heading font even when not asked to.
    static constexpr int HEADING_FONT_FROM = 28;
    static constexpr int MIN_FONT_SIZE = 8;
    static constexpr int HAPTIC_WEAK_MS = 18;
    static constexpr int HAPTIC_STRONG_MS = 55;
    // The dynamic property that holds a widget's base text size.
    static constexpr const char* BASE_FONT_SIZE = "base_font_size";

    static const QFont& heading_font();
    static const QFont& body_font();

    // Settings and scale.
    static double ui_scale();
    // base × scale, halves away from zero, never below MIN_FONT_SIZE.
    static int scaled_size(int base, double scale);
    static int scaled_size(int base) { return scaled_size(base, ui_scale()); }
    static void set_font_size(QWidget* widget, int base);
    static void apply_scale(QObject* root);
    static void haptic(bool strong = false);
    static QString place_hint();

    // Screen insets: fixed per platform kind, not read from the device.
    static int safe_top();
    static int safe_bottom();
    static bool is_mobile();

private:
    static void _show_scaled(QWidget* widget, int base, double scale);
};

}  // namespace tuckery
