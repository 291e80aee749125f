/*
 * Keeps the profile frames in one constant table and answers from it in two forms: JSON records
 * for listing and lookup, and a FrameStyle for drawing. Unlocking compares a row's thresholds with
 * the player's progress, except for event frames, which must have been claimed. An unknown id
 * gives an empty record and stays locked, yet is still drawn, as the first frame.
 */
#include "collections/Frames.h"

#include "core/Translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tuckery {
namespace {

// One row of the table. Rooms and streak are minimums, and 0 asks for nothing; border, width and
// the shadow values go into the style as they are.
struct Definition {
    std::string_view id;
    std::string_view name;
    int rooms;
    int streak;
    Color border;
    int width;
    Color shadow;
    int shadow_size;
};

// In the order of the profile's frame grid; the names are English, translated where shown.
constexpr std::array<Definition, 13> TABLE = {{
    {"plain", QT_TRANSLATE_NOOP("Frames", "Plain"), 0, 0, Palette::WALL, 2, Palette::TRANSPARENT, 0},
    {"paper", QT_TRANSLATE_NOOP("Frames", "Paper"), 5, 0, Palette::MUTED, 3, Palette::TRANSPARENT, 0},
    {"gold", QT_TRANSLATE_NOOP("Frames", "Gold"), 10, 0, Palette::GOLD, 4, Palette::GOLD, 5},
    {"bell", QT_TRANSLATE_NOOP("Frames", "Bellhop"), 20, 0, Palette::INK, 3, Palette::ORANGE, 4},
    {"star", QT_TRANSLATE_NOOP("Frames", "Star guest"), 30, 0, Palette::GOLD, 4, Palette::WHITE, 7},
    {"regular", QT_TRANSLATE_NOOP("Frames", "Regular"), 0, 3, Palette::ORANGE, 4, Palette::ORANGE, 6},
    {"night", QT_TRANSLATE_NOOP("Frames", "Night owl"), 0, 7, Palette::INK, 4, Palette::GOLD, 8},
    {"event_rain", QT_TRANSLATE_NOOP("Frames", "Puddle boots"), 0, 0, Palette::MUTED, 3, Palette::ROSE, 5},
    {"event_tea", QT_TRANSLATE_NOOP("Frames", "Tea set"), 0, 0, Palette::ORANGE, 3, Palette::GOLD, 5},
    {"event_harvest", QT_TRANSLATE_NOOP("Frames", "Harvest"), 0, 0, Palette::GOLD, 4, Palette::ORANGE_DARK, 6},
    {"event_lantern", QT_TRANSLATE_NOOP("Frames", "Lantern"), 0, 0, Palette::ORANGE_DARK, 3, Palette::GOLD, 8},
    {"event_book", QT_TRANSLATE_NOOP("Frames", "Book club"), 0, 0, Palette::WALL, 3, Palette::PAPER, 5},
    {"event_spring", QT_TRANSLATE_NOOP("Frames", "Fresh linen"), 0, 0, Palette::ROSE, 3, Palette::WHITE, 6},
}};
// Checked at compile time because style_for() takes the first row for an id it does not find;
// reordering the table would change that fallback.
static_assert(TABLE.front().id == Frames::PLAIN_ID, "unknown ids fall back to the first frame");

// The pointer leads into the constant table, so it stays valid for the whole run; null means no
// such frame.
const Definition* find(std::string_view id)
{
    const auto it = std::find_if(TABLE.begin(), TABLE.end(), [id](const Definition& d) { return d.id == id; });
    return it == TABLE.end() ? nullptr : &*it;
}

std::string color_text(const Color& color)
{
    // Only a fully transparent colour is told apart; any other alpha is dropped from the text.
    if (color.a == 0.0) {
        return "transparent";
    }
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128, written as 80.
    const auto channel = [](double v) { return static_cast<int>(std::lround(v * 255.0)); };
    // Room for the hash sign, six hex digits and the closing null. This fits as long as each
    // channel lies between 0 and 1.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

json to_json(const Definition& d)
{
    return {{"id", d.id},
            {"name", d.name},
            {"rooms", d.rooms},
            {"streak", d.streak},
            {"border", color_text(d.border)},
            {"width", d.width},
            {"shadow", color_text(d.shadow)},
            {"shadow_size", d.shadow_size}};
}

}  // namespace

json Frames::all()
{
    json list = json::array();
    for (const auto& definition : TABLE) {
        list.push_back(to_json(definition));
    }
    return list;
}

json Frames::by_id(std::string_view id)
{
    const Definition* definition = find(id);
    return definition ? to_json(*definition) : json::object();
}

bool Frames::is_event_frame(std::string_view id) { return id.starts_with(EVENT_PREFIX); }

bool Frames::is_unlocked(std::string_view id, const ProgressView& progress)
{
    const Definition* definition = find(id);
    if (!definition) {
        return false;
    }
    // Event rows carry 0 rooms and 0 streak, so the threshold test below would open them to
    // everyone; they must be caught first.
    if (is_event_frame(id)) {
        const auto claimed = progress.claimed_event_frames();
        return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
    }
    // Both minimums must be met, and a 0 always is: "night" needs a best streak of 7 and no rooms.
    // The best streak counts, not the current one, so losing a streak does not lock a frame again.
    return progress.rooms_completed() >= definition->rooms && progress.best_streak() >= definition->streak;
}

FrameStyle Frames::style_for(std::string_view id, int size)
{
    const Definition* found = find(id);
    const Definition& definition = found ? *found : TABLE.front();
    FrameStyle style;
    // The radius grows with the size but never drops below 6: size 64 gives 28.8, cut to 28, while
    // size 10 gives 4 and is raised to 6.
    style.corner_radius = std::max(6, static_cast<int>(size * 0.45));
    style.border_width = definition.width;
    style.border_color = definition.border;
    style.shadow_color = definition.shadow;
    style.shadow_size = definition.shadow_size;
    // Two pixels more than the border, so the head keeps clear of it: "gold" with a border of 4
    // gets a margin of 6. The background and shadow offsets keep their defaults.
    style.content_margin = definition.width + 2;
    return style;
}

}  // namespace tuckery
