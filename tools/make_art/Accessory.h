#pragma once
// What each rat wears or carries, taken from its catalogue sketch; one short list per guest.

#include <string_view>
#include <vector>

namespace tuckery::art {

enum class Accessory {
    // hats and things on the head
    ChefHat, PillboxCap, Beret, CaptainCap, SunHat, TopHat, StrawHat, PeakedCap, BeeHat, Nightcap,
    Goggles, ClothesPeg, Drumsticks,
    // on the face
    Sunglasses, Monocle, ReadingGlasses, PaintSpots,
    // round the neck
    Bandana, BowTie, StripedScarf, SilkScarf, FeatherBoa, Pearls, Compass, KeyRing, RaincoatCollar,
    // carried behind the shoulders
    FeatherDuster, Wrench, MapTube, WalkingStick, FlourSack, Umbrella, Lantern,
    // on the body (card portraits only)
    Apron, FlouryApron, Smock, Raincoat, Waistcoat, Telescope, Notebook, Satchel, BookBag, ToolBelt,
};

// Faces rather than things: what the rat's expression shows.
enum class Expression { Smile, Sleepy, Singing, WideAwake };

std::vector<Accessory> accessories_for(std::string_view guest_id);
Expression expression_for(std::string_view guest_id);

}  // namespace tuckery::art
