#pragma once
// The game's named colours and the eight region colours, as plain sRGB values.

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tuckery {

struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0)
    {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    // Each channel moved the fraction p of the way to 1; alpha unchanged.
    constexpr Color lightened(double p) const { return {r + (1 - r) * p, g + (1 - g) * p, b + (1 - b) * p, a}; }
    // Each channel multiplied by 1 - p; alpha unchanged.
    constexpr Color darkened(double p) const { return {r * (1 - p), g * (1 - p), b * (1 - p), a}; }
    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }

    // The same colour to the eye: equal channels at 8 bits each (a colour that went through a
    // toolkit's 16-bit channels and back stays the same).
    bool same_as(const Color& other) const
    {
        const auto level = [](double channel) { return std::lround(channel * 255.0); };
        return level(r) == level(other.r) && level(g) == level(other.g) && level(b) == level(other.b) &&
               level(a) == level(other.a);
    }

    // Relative luminance of the opaque colour, 0 (black) to 1 (white), as contrast is measured.
    double luminance() const
    {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    }

    // The contrast ratio of two opaque colours, 1 to 21, either way round.
    static double contrast(const Color& one, const Color& other)
    {
        const double a = one.luminance() + 0.05;
        const double b = other.luminance() + 0.05;
        return a > b ? a / b : b / a;
    }

    constexpr bool operator==(const Color&) const = default;
};

struct Palette {
    static constexpr Color CREAM = Color::hex(0xfbf1df);
    static constexpr Color PAPER = Color::hex(0xf2e0c2);
    static constexpr Color PAPER_DARK = Color::hex(0xe7d0ac);
    static constexpr Color INK = Color::hex(0x4a3528);
    static constexpr Color MUTED = Color::hex(0x8c7460);
    static constexpr Color WALL = Color::hex(0x6e5039);
    static constexpr Color GRID = {0.43, 0.31, 0.22, 0.16};
    static constexpr Color GOLD = Color::hex(0xe7b45c);
    static constexpr Color ORANGE = Color::hex(0xe89a3c);
    static constexpr Color ORANGE_DARK = Color::hex(0xc97924);
    static constexpr Color ROSE = Color::hex(0xd98c86);
    static constexpr Color RED = Color::hex(0xc65b4e);
    static constexpr Color WHITE = Color::hex(0xfffaf0);
    static constexpr Color TRANSPARENT = {0.0, 0.0, 0.0, 0.0};
    // Gold text on a GOLD card, where gold itself would vanish.
    static constexpr Color GOLD_DEEP = GOLD.darkened(0.55);

    // Clearer text (the clear_text setting). Texts take these darker variants of their colours and
    // reach 4.5:1 on every light surface texts lie on, GOLD cards included; a red button takes the
    // red as its fill, under white text. The ring of a fixed clue and the border of a taken legend
    // chip reach 3:1 on every region colour.
    static constexpr Color MUTED_CLEAR = Color::hex(0x5a4535);
    static constexpr Color GOLD_CLEAR = Color::hex(0x5f420a);
    static constexpr Color ORANGE_CLEAR = Color::hex(0x9c5010);
    static constexpr Color RED_CLEAR = Color::hex(0x9a3428);
    static constexpr Color RING_CLEAR = Color::hex(0x6b4a12);
    // The contrast texts reach in clear mode, and the darkest light surface they reach it on
    // wherever a colour has no variant of its own (a guest's accent on its card).
    static constexpr double TEXT_CONTRAST = 4.5;
    static constexpr Color CLEAR_GROUND = PAPER_DARK;
    // The text colours with a clear variant, and the variant.
    static constexpr std::array<std::pair<Color, Color>, 5> CLEAR_VARIANTS = {{
        {MUTED, MUTED_CLEAR},
        {GOLD, GOLD_CLEAR},
        {GOLD_DEEP, GOLD_CLEAR},
        {ORANGE, ORANGE_CLEAR},
        {RED, RED_CLEAR},
    }};

    static constexpr std::array<Color, 8> REGION_COLORS = {
        Color::hex(0xe9a66b),  // orange
        Color::hex(0x9cc08a),  // green
        Color::hex(0xe8c96a),  // yellow
        Color::hex(0xb4a6d8),  // lavender
        Color::hex(0x8fbfd8),  // blue
        Color::hex(0xe39a94),  // pink
        Color::hex(0xc9a87c),  // tan
        Color::hex(0x93b5a8),  // sage
    };

    // A text colour as clearer text shows it: its variant above, or for any other colour the colour
    // darkened until it reaches TEXT_CONTRAST on CLEAR_GROUND.
    static Color clear_text(const Color& color)
    {
        for (const auto& [named, clear] : CLEAR_VARIANTS) {
            if (color.same_as(named)) {
                return clear;
            }
        }
        Color darker = color;
        for (double p = 0.05; Color::contrast(darker, CLEAR_GROUND) < TEXT_CONTRAST && p < 1.0; p += 0.05) {
            darker = color.darkened(p);
        }
        return darker;
    }

    // A fill as clearer text shows it, for the white text on it.
    static Color clear_fill(const Color& color) { return color.same_as(RED) ? RED_CLEAR : color; }

    // Labels wrap modulo 8; negative labels wrap too.
    static constexpr Color region_color(int label) { return REGION_COLORS[static_cast<std::size_t>(((label % 8) + 8) % 8)]; }
};

}  // namespace tuckery
