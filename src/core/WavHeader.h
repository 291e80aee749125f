#pragma once
// Where the samples of a PCM WAV file lie and what shape they have, read from its chunks. The
// game checks its sound effects with it before any reaches the sound device.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tuckery {

struct WavHeader {
    int channels = 0;
    int sample_rate = 0;
    int bits = 0;
    std::size_t data_offset = 0;
    std::size_t data_bytes = 0;

    // Nothing unless the bytes are uncompressed PCM whose format comes before a data chunk of
    // whole frames that lies inside them.
    static std::optional<WavHeader> read(std::string_view bytes);
};

}  // namespace tuckery
