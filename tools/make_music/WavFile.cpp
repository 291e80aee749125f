#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tuckery::music {

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::uint16_t sample(float value)
{
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    return static_cast<std::uint16_t>(s);
}

}  // namespace

bool WavFile::write(const std::string& path, const LoopBuffer& loop, int sample_rate)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const auto data_bytes = static_cast<std::uint32_t>(loop.frames() * 4);
    out.write("RIFF", 4);
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);  // stereo
    put(out, static_cast<std::uint32_t>(sample_rate), 4);
    put(out, static_cast<std::uint32_t>(sample_rate * 4), 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        put(out, sample(loop.left(i)), 2);
        put(out, sample(loop.right(i)), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace tuckery::music
