/*
 * Turns a guest's catalogue record into a full set of colours and features by looking for known
 * words in its lowercased coat and variety texts. The look starts as a copy of crumb's, so
 * whatever the record doesn't settle keeps a usable value. The coat names the fur, the variety may
 * then replace it, and only after that are body, belly and muzzle derived from the final fur.
 * Later steps overwrite earlier ones throughout, so their order decides what a rat with several
 * traits looks like.
 */
#include "RatLook.h"

#include "Shapes.h"

#include "core/Palette.h"
#include "core/TextHash.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cctype>
#include <string_view>
#include <utility>

namespace tuckery::art {

namespace {

QColor qcolor(const Color& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }

// QColor ignores the top byte of a plain number, so these six-digit values are opaque.
const QColor CREAM_MUZZLE(0xf7e6c8);
const QColor EAR_PINK(0xe3a49b);
const QColor NOSE(0xc9736b);
const QColor WARM_WHITE(0xfaf5ec);
const QColor SKIN(0xefbfae);

std::string lowered(std::string text)
{
    // std::tolower is undefined for negative values, which a plain char can give for non-ASCII
    // bytes, hence unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Matches parts of words too, so "point" is found in "pointed". Case counts, so callers pass
// lowered text.
bool has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// First colour word that the coat text names, in this order, so "Russian Blue" is not plain
// blue and "Black-spotted white" is black spots (the white comes from the variety).
std::optional<QColor> coat_color(std::string_view coat)
{
    // The order here decides, not the order in the text: "silver fawn" gives fawn. Keep the array
    // size equal to the number of entries, because a spare entry would hold an empty word, which
    // matches every coat, and an invalid colour.
    static const std::array<std::pair<std::string_view, QColor>, 23> words = {{
        {"russian blue", QColor(0x7b8796)}, {"seal", QColor(0x5b4336)}, {"golden", QColor(0xd49a50)},
        {"ginger", QColor(0xc9733d)},       {"fawn", QColor(0xd3a169)}, {"black", QColor(0x3d3431)},
        {"chocolate", QColor(0x6f4b36)},    {"agouti", QColor(0x8d6b4c)}, {"pink", SKIN},
        {"mink", QColor(0x9a7f6b)},         {"cinnamon", QColor(0xa9744c)}, {"beige", QColor(0xd8c0a0)},
        {"silver", QColor(0xb3b6be)},       {"apricot", QColor(0xe8ad79)}, {"buff", QColor(0xe0c59a)},
        {"lilac", QColor(0xb3a1b2)},        {"amber", QColor(0xd6933f)},   {"blue", QColor(0x8492a6)},
        {"platinum", QColor(0xd6d1cf)},     {"pearl", QColor(0xece3db)},   {"cream", QColor(0xf0e2c8)},
        {"white", WARM_WHITE},              {"dark", QColor(0x62493a)},
    }};
    for (const auto& [word, color] : words) {
        if (has(coat, word)) {
            return color;
        }
    }
    return std::nullopt;
}

// The darker colour of a pointed coat's ears, nose and feet.
QColor point_color(std::string_view coat)
{
    if (has(coat, "golden")) return QColor(0xd49a50);
    if (has(coat, "blue")) return QColor(0x7b8796);
    return QColor(0x5b4336);  // seal, or plain "dark"
}

// Within texture or marking the last match wins: "satin rex" ends up Curly. The ears and tail
// tests are independent of the rest.
void apply_variety(RatLook& look, std::string_view variety, std::string_view coat, const QColor& named)
{
    if (has(variety, "dumbo")) look.ears = Ears::Dumbo;
    if (has(variety, "satin")) look.texture = Texture::Satin;
    if (has(variety, "rex")) look.texture = Texture::Curly;
    if (has(variety, "velveteen")) look.texture = Texture::Velvet;
    if (has(variety, "bristle")) look.texture = Texture::Bristle;
    if (has(variety, "harley")) look.texture = Texture::Long;
    if (has(variety, "silvermane")) look.texture = Texture::Silvered;
    if (has(variety, "manx")) look.tail = false;
    if (has(variety, "hooded")) look.marking = Marking::Hood;
    if (has(variety, "berkshire")) look.marking = Marking::Berkshire;
    if (has(variety, "blaze") || has(variety, "husky")) look.marking = Marking::Blaze;
    if (has(variety, "variegated")) look.marking = Marking::Variegated;
    if (has(variety, "dalmatian") || has(coat, "spotted")) {
        // White rat, coloured spots.
        look.marking = Marking::Spots;
        // For "black-spotted white" the named colour is black: it moves to point for the spots,
        // and the fur turns white.
        look.point = named;
        look.fur = WARM_WHITE;
    }
    // Comes after the spots, so a rat that matches both ends up pointed.
    if (has(variety, "siamese") || has(variety, "himalayan") || has(coat, "point")) {
        look.marking = Marking::Points;
        look.point = point_color(coat);
        look.fur = QColor(0xf3e8d6);
        if (has(variety, "himalayan")) look.eye = QColor(0x9a2b35);
    }
    // Replaces fur and texture but leaves the marking, so a hairless hooded rat keeps its hood.
    if (has(variety, "hairless")) {
        look.texture = Texture::Bare;
        look.fur = SKIN;
    }
    // Husky has already set the blaze above; this must stay last to work on the final fur.
    if (has(variety, "husky")) {
        // A roan coat: the colour silvered through with white.
        look.fur = mixed(look.fur, WARM_WHITE, 0.25);
    }
}

}  // namespace

bool RatLook::wears(Accessory item) const
{
    return std::find(accessories.begin(), accessories.end(), item) != accessories.end();
}

// HSL lightness, midway between the strongest and weakest channel: chocolate gives about 0.32 and
// counts as dark, agouti about 0.43 and does not.
bool RatLook::dark_fur() const { return fur.lightnessF() < 0.36; }

// Leaves point unset, an invalid QColor; only spotted and pointed guests fill it in.
RatLook RatLook::crumb()
{
    RatLook look;
    look.id = "crumb";
    look.fur = QColor(0x96704f);
    look.body = QColor(0x7d5b3f);
    look.belly = CREAM_MUZZLE;
    look.white = WARM_WHITE;
    look.muzzle = CREAM_MUZZLE;
    look.ear_inner = EAR_PINK;
    look.eye = qcolor(Palette::INK);
    look.nose = NOSE;
    look.accent = qcolor(Palette::GOLD);
    look.whisker = QColor::fromRgbF(0.29f, 0.2f, 0.14f, 0.45f);
    look.accessories = accessories_for("crumb");
    look.seed = TextHash::of("crumb");
    return look;
}

RatLook RatLook::for_guest(const json& guest)
{
    RatLook look = crumb();
    look.id = Json::to_text(Json::get(guest, "id"));
    const std::string coat = lowered(Json::to_text(Json::get(guest, "coat")));
    const std::string variety = lowered(Json::to_text(Json::get(guest, "variety")));
    const QColor accent(QString::fromStdString(Json::to_text(Json::get(guest, "accent"), "#8c7460")));
    // Text that Qt can't read as a colour gives an invalid QColor, replaced here by the default
    // brown.
    look.accent = accent.isValid() ? accent : QColor(0x8c7460);

    // A coat with no known colour word keeps crumb's brown.
    const QColor named = coat_color(coat).value_or(look.fur);
    look.fur = named;
    apply_variety(look, variety, coat, named);

    // Measured after the variety is applied, so a black-spotted rat counts as light. Cream, at
    // about 0.86, is light; beige, at about 0.74, is not.
    const bool light = look.fur.lightnessF() > 0.8;
    look.body = look.fur.darker(110);
    look.belly = mixed(look.fur, CREAM_MUZZLE, 0.6);
    // A pale face needs a pinker muzzle to show at all.
    look.muzzle = light ? mixed(look.fur, QColor(0xefc2b4), 0.45) : CREAM_MUZZLE;
    if (look.marking == Marking::Hood || look.marking == Marking::Variegated || look.marking == Marking::Spots) {
        look.body = WARM_WHITE;
        look.belly = WARM_WHITE;
    }
    if (look.marking == Marking::Berkshire) look.belly = WARM_WHITE;
    if (look.marking == Marking::Points) {
        look.body = mixed(look.fur, look.point, 0.12);
        look.muzzle = mixed(look.point, look.fur, 0.35);
        look.nose = look.point.darker(130);
        look.ear_inner = mixed(look.point, EAR_PINK, 0.55);
    }
    // Follows the markings, so bare skin replaces their body, belly, muzzle and inner ear colours,
    // while a pointed rat's darker nose stays.
    if (look.texture == Texture::Bare) {
        look.body = look.fur.darker(106);
        look.belly = mixed(look.fur, WARM_WHITE, 0.35);
        look.muzzle = mixed(look.fur, WARM_WHITE, 0.4);
        look.ear_inner = QColor(0xdc8f86);
    }
    // Crumb's brown whiskers would be lost on dark fur, so these are pale and more opaque.
    if (look.dark_fur()) {
        look.whisker = QColor::fromRgbF(0.93f, 0.88f, 0.82f, 0.8f);
    }
    look.expression = expression_for(look.id);
    look.accessories = accessories_for(look.id);
    // Seeded by id alone, so a change of coat or variety leaves the seed as it was.
    look.seed = TextHash::of(look.id);
    return look;
}

}  // namespace tuckery::art
