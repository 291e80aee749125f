/*
 * Builds small WAV files in memory, byte by byte, and checks what WavHeader::read makes of them.
 * The helpers nest: le writes numbers, chunk wraps a body with its id and size, fmt makes the
 * format chunk and riff puts the file header in front. Two tests read good files, and a table of
 * damaged ones must each give no header.
 */
#include "core/WavHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tuckery {
namespace {

// Writes the lowest byte first, as RIFF files store numbers: le(44100, 4) gives the bytes 44 ac 00
// 00 in hex.
std::string le(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return out;
}

// The size field counts the body alone. A body of three bytes states size 3 but takes up four,
// since chunks start at even offsets.
std::string chunk(const std::string& id, const std::string& body, bool padded = true)
{
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body + (padded && body.size() % 2 ? std::string(1, '\0') : "");
}

std::string fmt(int format, int channels, int rate, int bits)
{
    // Bytes in one frame: two channels of 16 bits give 4, and at 48000 frames a second the byte
    // rate is 192000.
    const int block = channels * bits / 8;
    return chunk("fmt ", le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2));
}

// The extra 4 in the size is for the word "WAVE", which the RIFF size covers.
std::string riff(const std::string& chunks) { return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

const std::string SAMPLES(8, '\x01');  // four mono 16-bit frames

TEST(WavHeader, FindsTheFormatAndTheSamplesOfAMonoFile)
{
    const std::string file = riff(fmt(1, 1, 44100, 16) + chunk("data", SAMPLES));
    const auto header = WavHeader::read(file);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->channels, 1);
    EXPECT_EQ(header->sample_rate, 44100);
    EXPECT_EQ(header->bits, 16);
    EXPECT_EQ(header->data_offset, file.size() - SAMPLES.size());
    EXPECT_EQ(header->data_bytes, SAMPLES.size());
}

TEST(WavHeader, StepsOverOtherChunksIncludingTheirPaddingByte)
{
    // The three-byte body is followed by a padding byte. A reader that trusted the size alone
    // would look for the format chunk one byte early and miss it.
    const std::string file = riff(chunk("LIST", "odd") + fmt(1, 2, 48000, 16) + chunk("data", SAMPLES));
    const auto header = WavHeader::read(file);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->channels, 2);
    EXPECT_EQ(header->data_offset, file.size() - SAMPLES.size());
}

struct Damaged {
    const char* what;
    std::string bytes;
};

class WavHeaderRefuses : public ::testing::TestWithParam<Damaged> {};

TEST_P(WavHeaderRefuses, AFileThatCannotBePlayedAsItStands)
{
    EXPECT_FALSE(WavHeader::read(GetParam().bytes).has_value()) << GetParam().what;
}

// Takes 52 bytes: 12 of file header, 24 of format chunk and 16 of data chunk. Cutting at 30
// therefore ends inside the format, and cutting three off the end leaves five of the eight sample
// bytes the data chunk states.
const std::string GOOD = riff(fmt(1, 1, 44100, 16) + chunk("data", SAMPLES));

INSTANTIATE_TEST_SUITE_P(
    Table, WavHeaderRefuses,
    ::testing::Values(Damaged{"nothing", ""}, Damaged{"words", "not a sound, just words"},
                      Damaged{"a picture's signature", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
                      Damaged{"cut inside the samples", GOOD.substr(0, GOOD.size() - 3)},
                      Damaged{"cut inside the format", GOOD.substr(0, 30)},
                      Damaged{"samples before the format", riff(chunk("data", SAMPLES) + fmt(1, 1, 44100, 16))},
                      Damaged{"compressed samples", riff(fmt(2, 1, 44100, 16) + chunk("data", SAMPLES))},
                      Damaged{"no channels", riff(fmt(1, 0, 44100, 16) + chunk("data", SAMPLES))},
                      Damaged{"half a frame", riff(fmt(1, 2, 44100, 16) + chunk("data", std::string(6, '\x01')))},
                      Damaged{"no samples", riff(fmt(1, 1, 44100, 16) + chunk("data", ""))},
                      Damaged{"no data chunk", riff(fmt(1, 1, 44100, 16))}));

}  // namespace
}  // namespace tuckery
