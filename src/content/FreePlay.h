#pragma once
// Endless rooms for free play: a campaign room turned or mirrored by one of the square's eight
// symmetries, with its region labels permuted. A symmetry keeps rows, columns and
// neighbourhoods, so the variant keeps its source's unique solution, clues and region sizes.

#include "core/Json.h"
#include "core/Rules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tuckery {

class FreePlay {
public:
    static constexpr std::string_view LEVELS_PATH = "data/levels.json";
    static constexpr int N = 8;
    static constexpr int SYMMETRY_COUNT = 8;

    // The room objects of the level file, read afresh; other elements are skipped. Empty,
    // with one warning, when the file is missing, unreadable or not a JSON array.
    static json all_source_levels();

    // {"inverse_map", "region_map", "source_index", "symmetry"}; empty with no source rooms.
    static json variant_params(std::int64_t seed, std::int64_t index);
    static json variant_params(std::int64_t seed, std::int64_t index, std::size_t source_count);
    // The cell that (r, c) maps to; any symmetry outside 0 to 7 maps a cell to itself.
    static Cell transform_cell(int r, int c, int symmetry, int n = N);
    static int inverse_symmetry(int symmetry);
    // A room object with the source's id and every number a real, as if read from a file;
    // empty with no source rooms.
    static json variant(std::int64_t seed, std::int64_t index);
    // The same from source rooms already read, so a whole list of variants reads the file once.
    static json variant(const json& sources, std::int64_t seed, std::int64_t index);
};

}  // namespace tuckery
