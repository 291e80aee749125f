// The shipped sound effects: each one a short mono clip that starts and ends on silence, all
// of one loudness, and each exactly what the music tool renders from its code.

#include "Effects.h"
#include "Score.h"
#include "core/WavHeader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tuckery {
namespace {

namespace fs = std::filesystem;
using music::Effects;

const fs::path AUDIO = "assets/audio";
constexpr double MAX_RMS_SPREAD_DB = 6.0;
constexpr double EDGE_CEILING_DB = -30.0;
constexpr double FIRST_EDGE_SECONDS = 0.0002;
constexpr double LAST_EDGE_SECONDS = 0.002;

// A missing file gives an empty string and no error, so callers have to rule that out themselves.
std::string bytes_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The header is empty when the bytes could not be read as a WAV file. The samples stay empty then,
// and also when the clip is not 16 bits.
struct Shipped {
    std::string name;
    std::optional<WavHeader> header;
    std::vector<double> samples;  // full scale is 1
};

Shipped shipped(const std::string& name)
{
    const std::string bytes = bytes_of(testing::source_dir() / AUDIO / (name + ".wav"));
    Shipped clip{name, WavHeader::read(bytes), {}};
    if (clip.header && clip.header->bits == 16) {
        const std::size_t end = clip.header->data_offset + clip.header->data_bytes;
        // Two bytes make a sample, and the + 1 drops an odd byte at the end.
        for (std::size_t at = clip.header->data_offset; at + 1 < end; at += 2) {
            const auto low = static_cast<unsigned char>(bytes[at]);
            const auto high = static_cast<unsigned char>(bytes[at + 1]);
            // The low byte comes first. Going through unsigned char keeps a high bit from
            // spreading, and the cast to a signed 16-bit value restores the sign: bytes 00 80 give
            // 0x8000, which is -32768 and so -1.0.
            clip.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8))) / 32768.0);
        }
    }
    return clip;
}

// The floor of 1e-9 keeps the logarithm away from zero, so full silence is a finite -180 dB.
double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// Looks at samples from up to but not including to, which is cut to the clip's length; an empty
// range counts as silence.
double peak_db(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return db(peak);
}

double rms_db(const std::vector<double>& samples)
{
    double sum = 0.0;
    for (const double s : samples) {
        sum += s * s;
    }
    // The divisor is at least 1, so an empty clip gives silence and not a division by zero.
    return db(std::sqrt(sum / double(std::max<std::size_t>(1, samples.size()))));
}

const std::vector<std::string>& effect_names()
{
    // Rendered once and shared by the tests. The names come from the tool, so a new effect is
    // checked without a change here, and one with no file fails for want of a header.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const music::Clip& clip : Effects::render()) {
            all.push_back(clip.name);
        }
        return all;
    }();
    return names;
}

std::vector<Shipped> all_shipped()
{
    std::vector<Shipped> clips;
    for (const std::string& name : effect_names()) {
        clips.push_back(shipped(name));
    }
    return clips;
}

TEST(ShippedSoundEffects, LeaveNoWavFileBesideTheMusicThatTheToolDoesNotRender)
{
    const std::set<std::string> names(effect_names().begin(), effect_names().end());
    for (const auto& entry : fs::directory_iterator(testing::source_dir() / AUDIO)) {
        if (entry.path().extension() == ".wav") {
            EXPECT_TRUE(names.count(entry.path().stem().string())) << entry.path();
        }
    }
}

TEST(ShippedSoundEffects, AreMonoSixteenBitClipsAt44100HertzUnderTheLengthLimit)
{
    for (const Shipped& clip : all_shipped()) {
        SCOPED_TRACE(clip.name);
        ASSERT_TRUE(clip.header.has_value());
        EXPECT_EQ(clip.header->channels, 1);
        EXPECT_EQ(clip.header->sample_rate, music::Score::SAMPLE_RATE);
        EXPECT_EQ(clip.header->bits, 16);
        // Samples equal frames here because the clip is expected to be mono.
        const double seconds = double(clip.samples.size()) / music::Score::SAMPLE_RATE;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, Effects::MAX_SECONDS);
    }
}

TEST(ShippedSoundEffects, PeakAtOrBelowTheCeilingWithLoudnessWithinSixDecibelsOfEachOther)
{
    // Starting values that any clip replaces: -1000 lies below the -180 floor of db, and 0 dB is
    // full scale, which no RMS can exceed.
    double loudest = -1000.0;
    double softest = 0.0;
    for (const Shipped& clip : all_shipped()) {
        SCOPED_TRACE(clip.name);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_LE(peak_db(clip.samples, 0, clip.samples.size()), Effects::PEAK_CEILING_DB);
        loudest = std::max(loudest, rms_db(clip.samples));
        softest = std::min(softest, rms_db(clip.samples));
    }
    EXPECT_LE(loudest - softest, MAX_RMS_SPREAD_DB);
}

TEST(ShippedSoundEffects, StartAndEndOnSilenceSoNoneClicks)
{
    // The cast rounds down: at 44100 samples a second the first edge is 8.82 and so 8 samples, the
    // last edge 88.
    const auto frames = [](double seconds) { return static_cast<std::size_t>(seconds * music::Score::SAMPLE_RATE); };
    for (const Shipped& clip : all_shipped()) {
        SCOPED_TRACE(clip.name);
        // Must stop the test: on a shorter clip the unsigned subtraction below would wrap, and
        // front() needs a sample.
        ASSERT_GT(clip.samples.size(), frames(LAST_EDGE_SECONDS));
        EXPECT_EQ(clip.samples.front(), 0.0);
        EXPECT_EQ(clip.samples.back(), 0.0);
        EXPECT_LT(peak_db(clip.samples, 0, frames(FIRST_EDGE_SECONDS)), EDGE_CEILING_DB);
        EXPECT_LT(peak_db(clip.samples, clip.samples.size() - frames(LAST_EDGE_SECONDS), clip.samples.size()), EDGE_CEILING_DB);
    }
}

TEST(ShippedSoundEffects, AreExactlyWhatTheToolRendersAgain)
{
    const testing::TempDir dir;
    std::ostringstream report;
    ASSERT_TRUE(Effects::write(dir.path(), report));
    for (const std::string& name : effect_names()) {
        SCOPED_TRACE(name);
        const std::string again = dir.read(name + ".wav");
        // Two files that both failed to open would compare equal, so an empty one is ruled out
        // first.
        ASSERT_FALSE(again.empty());
        // Compared inside EXPECT_TRUE, so a failure does not print two whole binary files.
        EXPECT_TRUE(again == bytes_of(testing::source_dir() / AUDIO / (name + ".wav")));
    }
}

}  // namespace
}  // namespace tuckery
