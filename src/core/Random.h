#pragma once
// The game's seeded generator. Its sequence is fixed by the C++ standard (mt19937_64) and
// its draws avoid std::uniform_int_distribution, whose method varies between libraries, so
// a seed gives the same rooms, orders and portraits on every platform.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace tuckery {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [lo, hi]; lo when hi < lo. Out-of-range draws are rejected, never folded.
    int uniform(int lo, int hi)
    {
        if (hi <= lo) {
            return lo;
        }
        const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        const std::uint64_t limit = (UINT64_MAX / range) * range;
        std::uint64_t x = engine_();
        while (x >= limit) {
            x = engine_();
        }
        return static_cast<int>(lo + static_cast<std::int64_t>(x % range));
    }

    // Fisher-Yates from the last index down to 1, drawing j uniform in [0, i].
    template <class T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(uniform(0, static_cast<int>(i)));
            std::swap(items[i], items[j]);
        }
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace tuckery
