/*
 * Looks up by guest id what a rat wears and which face it shows. Both lookups walk a small fixed
 * table and compare ids exactly. An id without a row is no error: it gets no accessories, or a
 * smile.
 */
#include "Accessory.h"

#include <array>
#include <utility>

namespace tuckery::art {

namespace {

using A = Accessory;

// The id is a view of a string literal, so it stays valid for the whole run.
struct Outfit {
    std::string_view id;
    std::vector<Accessory> items;
};

// Drawn in list order, so what is carried behind comes first and hats last.
const std::vector<Outfit>& outfits()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<Outfit> table = {
        {"crumb", {A::Apron}},
        {"miso", {A::FlouryApron, A::ChefHat}},
        {"biscuit", {A::FeatherDuster}},
        {"tansy", {A::PillboxCap}},
        {"oats", {A::ClothesPeg}},
        {"clove", {A::Wrench, A::ToolBelt}},
        {"pepper", {A::MapTube, A::Compass}},
        {"ludo", {A::Smock, A::PaintSpots, A::Beret}},
        {"marlow", {A::Waistcoat, A::Telescope, A::CaptainCap}},
        {"sorrel", {A::SunHat}},
        {"dizzy", {A::Drumsticks, A::Sunglasses}},
        {"odette", {A::Waistcoat, A::KeyRing}},
        {"quill", {A::StripedScarf}},
        {"nutmeg", {A::Notebook, A::Monocle}},
        {"bramble", {A::WalkingStick, A::Bandana}},
        {"hazel", {A::BookBag, A::ReadingGlasses}},
        {"tibbs", {A::TopHat}},
        {"clementine", {A::SilkScarf, A::Goggles}},
        {"rolo", {A::BowTie}},
        {"barley", {A::FlourSack, A::StrawHat}},
        {"fig", {A::Satchel, A::PeakedCap}},
        {"mabel", {A::BeeHat}},
        {"drizzle", {A::Umbrella, A::Raincoat, A::RaincoatCollar}},
        {"saffron", {A::Lantern}},
        {"kip", {A::Nightcap}},
        {"ottoline", {A::FeatherBoa, A::Pearls}},
    };
    return table;
}

}  // namespace

// Returns a copy of the list, so a caller may change it without touching the table. The order is
// kept, as it decides what covers what.
std::vector<Accessory> accessories_for(std::string_view guest_id)
{
    for (const Outfit& outfit : outfits()) {
        if (outfit.id == guest_id) {
            return outfit.items;
        }
    }
    return {};
}

Expression expression_for(std::string_view guest_id)
{
    // Holds the exceptions only: "fig", for example, is not here and so falls through to the
    // smile.
    static constexpr std::array<std::pair<std::string_view, Expression>, 3> faces = {{
        {"kip", Expression::Sleepy},
        {"ottoline", Expression::Singing},
        {"odette", Expression::WideAwake},
    }};
    for (const auto& [id, face] : faces) {
        if (id == guest_id) {
            return face;
        }
    }
    return Expression::Smile;
}

}  // namespace tuckery::art
