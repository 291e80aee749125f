#pragma once
// How one rat looks: fur colours, markings, ears and coat texture, worked out from its
// catalogue record (variety, coat, accent), plus what it wears.

#include "Accessory.h"

#include "core/Json.h"

#include <QColor>

#include <cstdint>
#include <string>
#include <vector>

namespace tuckery::art {

enum class Marking { None, Hood, Blaze, Berkshire, Spots, Variegated, Points };
enum class Ears { Top, Dumbo };
enum class Texture { Smooth, Satin, Curly, Velvet, Bristle, Long, Silvered, Bare };

struct RatLook {
    std::string id;
    QColor fur;         // head, ears and shoulders
    QColor body;        // the rest of the body
    QColor belly;
    QColor white;       // the white of a marking
    QColor point;       // darker nose, ears and paws of a pointed coat
    QColor muzzle;
    QColor ear_inner;
    QColor eye;
    QColor nose;
    QColor accent;
    QColor whisker;
    Marking marking = Marking::None;
    Ears ears = Ears::Top;
    Texture texture = Texture::Smooth;
    bool tail = true;
    Expression expression = Expression::Smile;
    std::vector<Accessory> accessories;
    std::uint32_t seed = 0;  // places spots and splashes, the same on every run

    bool wears(Accessory item) const;
    bool dark_fur() const;

    static RatLook crumb();
    static RatLook for_guest(const json& guest);
};

}  // namespace tuckery::art
