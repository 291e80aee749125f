#pragma once
// The game's named colours and the eight region colours, as plain sRGB values.

#include <array>
#include <cstdint>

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

    // Labels wrap modulo 8; negative labels wrap too.
    static constexpr Color region_color(int label) { return REGION_COLORS[static_cast<std::size_t>(((label % 8) + 8) % 8)]; }
};

}  // namespace tuckery
