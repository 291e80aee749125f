/*
 * Makes new rooms out of stored ones by turning or mirroring the board and renaming its regions.
 * The seed and index pick the source room, the symmetry and the label map in variant_params;
 * variant then applies them. Regions, solution and clues all go through transform_cell with the
 * same symmetry, which keeps them consistent with each other. The same seed, index and source list
 * give the same room again.
 */
#include "content/FreePlay.h"

#include "content/JsonArrayFile.h"
#include "core/Random.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace tuckery {
namespace {

// Spreads neighbouring indices of one seed far apart in the generator's seed space.
constexpr std::uint64_t INDEX_MULTIPLIER = 2654435761u;
// A source room claiming a larger side is not a room the game can show.
constexpr int MAX_SIDE = 64;

// A missing or mistyped member reads as an empty array, so callers can loop without checks. The
// fallback is static because a reference to it is returned.
const json& member_array(const json& room, std::string_view key)
{
    static const json empty = json::array();
    const json& value = Json::get(room, key);
    return value.is_array() ? value : empty;
}

std::vector<int> to_ints(const json& value)
{
    std::vector<int> ints;
    if (value.is_array()) {
        for (const json& item : value) {
            // Each item yields one number, so positions survive; the solution relies on this, as
            // its position is the row.
            ints.push_back(Json::to_int(item));
        }
    }
    return ints;
}

}  // namespace

json FreePlay::all_source_levels()
{
    static constexpr JsonArrayFile::Warnings warnings{
        "FreePlay: no level file at %s",
        "FreePlay: could not open %s",
        "FreePlay: %s is not a JSON array",
    };
    json rooms = json::array();
    for (json& element : JsonArrayFile::load(LEVELS_PATH, warnings)) {
        // Entries that are not objects are dropped before the rooms are counted, so source_index
        // refers to this filtered list.
        if (element.is_object()) {
            rooms.push_back(std::move(element));
        }
    }
    return rooms;
}

json FreePlay::variant_params(std::int64_t seed, std::int64_t index)
{
    return variant_params(seed, index, all_source_levels().size());
}

json FreePlay::variant_params(std::int64_t seed, std::int64_t index, std::size_t source_count)
{
    const auto count = static_cast<std::int64_t>(source_count);
    // Guards the remainders below against division by zero; variant passes the empty object on as
    // "no room".
    if (count == 0) {
        return json::object();
    }
    // (seed + index) mod count without the sum overflowing, never negative.
    std::int64_t source_index = (seed % count + index % count) % count;
    // With seed -7, index 1 and 5 rooms, the remainder is -1, which becomes 4.
    if (source_index < 0) {
        source_index += count;
    }
    // Unsigned arithmetic wraps exactly as 64-bit two's complement does.
    Random random(static_cast<std::uint64_t>(seed) ^ (static_cast<std::uint64_t>(index) * INDEX_MULTIPLIER));
    // The symmetry is drawn before the shuffle from the same generator; swapping the two would
    // change the room behind every seed and index.
    const int symmetry = random.uniform(0, SYMMETRY_COUNT - 1);
    std::vector<int> region_map(N);
    std::iota(region_map.begin(), region_map.end(), 0);
    random.shuffle(region_map);
    std::vector<int> inverse_map(N);
    for (int i = 0; i < N; ++i) {
        // Leads from a new label back to the source's: if region_map[2] is 5, inverse_map[5] is 2.
        inverse_map[region_map[i]] = i;
    }
    return {
        {"inverse_map", inverse_map},
        {"region_map", region_map},
        {"source_index", source_index},
        {"symmetry", symmetry},
    };
}

// 1, 2 and 3 turn the board clockwise by 90, 180 and 270 degrees; 4 to 7 mirror it left-right,
// top-bottom and along the two diagonals; anything else leaves the cell alone. With n = 8,
// symmetry 1 takes (0, 2) to (2, 7), and symmetry 3 takes it back.
Cell FreePlay::transform_cell(int r, int c, int symmetry, int n)
{
    // Mirrored in wide arithmetic: a damaged file may hold coordinates near the int limits.
    const auto mirror = [last = static_cast<std::int64_t>(n) - 1](int v) {
        return static_cast<int>(std::clamp<std::int64_t>(last - v, INT_MIN, INT_MAX));
    };
    switch (symmetry) {
    case 1:
        return {c, mirror(r)};
    case 2:
        return {mirror(r), mirror(c)};
    case 3:
        return {mirror(c), r};
    case 4:
        return {r, mirror(c)};
    case 5:
        return {mirror(r), c};
    case 6:
        return {c, r};
    case 7:
        return {mirror(c), mirror(r)};
    default:
        return {r, c};
    }
}

// Only the quarter turns undo each other; the half turn and the mirrors are their own inverses.
int FreePlay::inverse_symmetry(int symmetry)
{
    if (symmetry == 1) {
        return 3;
    }
    if (symmetry == 3) {
        return 1;
    }
    return symmetry;
}

json FreePlay::variant(std::int64_t seed, std::int64_t index) { return variant(all_source_levels(), seed, index); }

json FreePlay::variant(const json& sources, std::int64_t seed, std::int64_t index)
{
    if (!sources.is_array()) {
        return json::object();
    }
    const json params = variant_params(seed, index, sources.size());
    if (params.empty()) {
        return json::object();
    }
    // In range for sources, because variant_params took its remainder by this same array's size.
    const auto source_index = static_cast<std::size_t>(Json::to_int64(Json::get(params, "source_index")));
    const json& source = sources[source_index];
    const int n = Json::to_int(Json::get(source, "n"), N);
    // Checked before the n × n grid is allocated, so a huge or negative side costs nothing.
    if (n < 1 || n > MAX_SIDE) {
        return json::object();
    }
    const int symmetry = Json::to_int(Json::get(params, "symmetry"));
    const std::vector<int> region_map = to_ints(Json::get(params, "region_map"));
    // Source rows may be longer than n and solution columns may lie off the board; such cells are
    // skipped instead of being written out of bounds.
    const auto lands = [n](Cell cell) { return cell.row >= 0 && cell.row < n && cell.col >= 0 && cell.col < n; };

    // Cells a ragged source grid leaves unwritten keep label 0.
    json regions(static_cast<std::size_t>(n), json(std::vector<double>(static_cast<std::size_t>(n), 0.0)));
    const Grid source_regions = Rules::grid_from_json(member_array(source, "regions"));
    for (int r = 0; r < static_cast<int>(source_regions.size()); ++r) {
        for (int c = 0; c < static_cast<int>(source_regions[r].size()); ++c) {
            const int label = source_regions[r][c];
            const Cell to = transform_cell(r, c, symmetry, n);
            if (lands(to)) {
                // region_map has just N entries, so a label outside 0 to N - 1 is kept as it is.
                regions[to.row][to.col] = static_cast<double>(label >= 0 && label < N ? region_map[label] : label);
            }
        }
    }

    json solution(static_cast<std::size_t>(n), json(0.0));
    const std::vector<int> source_solution = to_ints(member_array(source, "solution"));
    for (int r = 0; r < static_cast<int>(source_solution.size()); ++r) {
        const Cell to = transform_cell(r, source_solution[r], symmetry, n);
        if (lands(to)) {
            // Indexed by the new row, not r, since a quarter turn swaps the axes: with n = 8 and
            // symmetry 1, a guest in row 0, column 2 makes solution[2] = 7. Rows that receive no
            // guest keep 0.
            solution[to.row] = static_cast<double>(to.col);
        }
    }

    json clues = json::array();
    for (const json& clue : member_array(source, "clues")) {
        const std::vector<int> pair = to_ints(clue);
        // A clue is a row and a column; shorter entries are dropped and further numbers ignored.
        if (pair.size() >= 2) {
            const Cell to = transform_cell(pair[0], pair[1], symmetry, n);
            clues.push_back({static_cast<double>(to.row), static_cast<double>(to.col)});
        }
    }

    return {
        {"clues", std::move(clues)},
        {"id", Json::to_text(Json::get(source, "id"))},
        {"n", static_cast<double>(n)},
        {"regions", std::move(regions)},
        {"solution", std::move(solution)},
    };
}

}  // namespace tuckery
