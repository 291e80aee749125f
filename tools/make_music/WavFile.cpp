/*
 * Both public overloads pass a small sample reader to one shared writer, which emits the header
 * and then converts floats to 16-bit values as it goes. The whole size is known beforehand, so the
 * header is written once and never patched.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tuckery::music {

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    // Lowest byte first, as WAV requires, whatever the byte order of the machine: 44100 in two
    // bytes goes out as 44 AC in hex.
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::uint16_t sample(float value)
{
    // Clamping comes first because a value beyond full scale would not fit 16 bits. 1.0 gives
    // 32767 and -1.0 gives -32767.
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    return static_cast<std::uint16_t>(s);
}

// The header, then at(frame, channel) for every frame, channels interleaved.
template <class At>
bool write_pcm(const std::string& path, std::uint32_t channels, std::size_t frames, int sample_rate, At at)
{
    // Opening does not create folders, so the target folder must already exist.
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const std::uint32_t block = channels * 2;
    const auto data_bytes = static_cast<std::uint32_t>(frames * block);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36.
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, channels, 2);
    put(out, static_cast<std::uint32_t>(sample_rate), 4);
    put(out, static_cast<std::uint32_t>(sample_rate) * block, 4);
    put(out, block, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::uint32_t c = 0; c < channels; ++c) {
            put(out, sample(at(i, c)), 2);
        }
    }
    return static_cast<bool>(out);
}

}  // namespace

bool WavFile::write(const std::string& path, const LoopBuffer& loop, int sample_rate)
{
    return write_pcm(path, 2, loop.frames(), sample_rate,
                     [&loop](std::size_t i, std::uint32_t c) { return c == 0 ? loop.left(i) : loop.right(i); });
}

bool WavFile::write(const std::string& path, const std::vector<float>& samples, int sample_rate)
{
    return write_pcm(path, 1, samples.size(), sample_rate, [&samples](std::size_t i, std::uint32_t) { return samples[i]; });
}

}  // namespace tuckery::music
