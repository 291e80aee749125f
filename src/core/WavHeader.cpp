/*
 * Walks the chunks of a RIFF/WAVE file held in memory until the first data chunk, and returns the
 * sample format with the place of the samples. The format chunk has to come first, since the data
 * size is checked against it. Chunks with other ids are skipped by their stated size.
 */
#include "core/WavHeader.h"

#include <cstdint>

namespace tuckery {

namespace {

constexpr std::size_t RIFF_HEADER = 12;
constexpr std::size_t CHUNK_HEADER = 8;
constexpr std::size_t FMT_BYTES = 16;
constexpr int PCM = 1;

// Folds from the last byte back to the first, so the bytes 0x44 0xAC give 0xAC44, or 44100. The
// caller must make sure that count bytes are there.
std::uint32_t little(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<WavHeader> WavHeader::read(std::string_view bytes)
{
    if (bytes.size() < RIFF_HEADER || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavHeader header;
    bool has_format = false;
    std::size_t at = RIFF_HEADER;
    while (bytes.size() - at >= CHUNK_HEADER) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + CHUNK_HEADER;
        if (size > bytes.size() - body) {
            return std::nullopt;  // a chunk that runs past the end: the file was cut short
        }
        if (id == "fmt ") {
            if (size < FMT_BYTES || little(bytes, body, 2) != PCM) {
                return std::nullopt;
            }
            header.channels = static_cast<int>(little(bytes, body + 2, 2));
            header.sample_rate = static_cast<int>(little(bytes, body + 4, 4));
            header.bits = static_cast<int>(little(bytes, body + 14, 2));
            has_format = header.channels > 0 && header.sample_rate > 0 && header.bits > 0 && header.bits % 8 == 0;
        } else if (id == "data") {
            // For 16-bit stereo a frame is 2 * 2 = 4 bytes, so 10 bytes of data are refused.
            // Before a format is read the frame is 0, and testing has_format first avoids a
            // division by zero.
            const std::size_t frame = static_cast<std::size_t>(header.channels) * static_cast<std::size_t>(header.bits / 8);
            if (!has_format || size == 0 || size % frame != 0) {
                return std::nullopt;
            }
            header.data_offset = body;
            header.data_bytes = size;
            return header;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
        // An odd last chunk without its padding byte puts at one past the end, where the
        // subtraction in the loop condition would wrap around.
        if (at > bytes.size()) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace tuckery
