#pragma once
// A stable 32-bit hash of a text (FNV-1a over its UTF-8 bytes), the same on every platform.

#include <cstdint>
#include <string_view>

namespace tuckery {

class TextHash {
public:
    static constexpr std::uint32_t of(std::string_view text)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return hash;
    }
};

}  // namespace tuckery
