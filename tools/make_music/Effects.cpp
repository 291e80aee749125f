#include "Effects.h"

#include "Brushes.h"
#include "ElectricPiano.h"
#include "LoopBuffer.h"
#include "Reverb.h"
#include "Score.h"
#include "UprightBass.h"
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <numbers>

namespace tuckery::music {

namespace {

constexpr double BEATS_PER_SECOND = Score::BPM / 60.0;
// Every note rings out inside this, so nothing wraps round the buffer to its start.
constexpr double RING_SECONDS = 2.5;
// Raised-cosine edges: each clip starts and ends on silence, so it never clicks.
constexpr double FADE_IN_SECONDS = 0.003;
constexpr double FADE_OUT_SECONDS = 0.06;
constexpr std::uint64_t NOISE_SEED = 84;

std::size_t frames_of(double seconds) { return static_cast<std::size_t>(std::lround(seconds * Score::SAMPLE_RATE)); }

// A note by the clock rather than by the beat.
Note at(double seconds, double held_seconds, int pitch, double velocity)
{
    return {seconds * BEATS_PER_SECOND, held_seconds * BEATS_PER_SECOND, pitch, velocity};
}

// Brushes::play's hits: 0 a tap, 1 a sweep.
constexpr int TAP = 0;
constexpr int SWEEP = 1;

struct Design {
    const char* name;
    double seconds;
    double rms_db;  // the clip's loudness over its whole length
    float reverb;   // wet share of the loop's room; 0 keeps it dry
    void (*play)(LoopBuffer& out);
};

// The loop's own instruments, at its own settings where a sound borrows them.
const ElectricPiano& soft_keys()
{
    static const ElectricPiano keys(0.6, 0.3);
    return keys;
}

const ElectricPiano& lead_keys()
{
    static const ElectricPiano keys(1.3, 0.3);
    return keys;
}

const std::vector<Design>& designs()
{
    static const std::vector<Design> all = {
        // A brush tap with the short knock of a high C: light and dry, quick enough for a run of marks.
        {"cross_marked", 0.3, -24.0, 0.0,
         [](LoopBuffer& out) {
             Brushes(0.5, NOISE_SEED).play(at(0, 0.05, TAP, 0.7), 0, out);
             soft_keys().play(at(0, 0.03, 84, 0.5), out);
         }},
        // The same knock a fifth lower and softer, on the F below: taking a mark away.
        {"cross_cleared", 0.3, -25.5, 0.0,
         [](LoopBuffer& out) {
             Brushes(0.5, NOISE_SEED).play(at(0, 0.05, TAP, 0.45), 1, out);
             soft_keys().play(at(0, 0.03, 77, 0.4), out);
         }},
        // The bass plucked high on F with the piano's A over it: the placement pop's round sound.
        {"guest_placed", 0.45, -22.0, 0.15,
         [](LoopBuffer& out) {
             UprightBass(0.5).play(at(0, 0.12, 53, 0.8), out);
             soft_keys().play(at(0, 0.1, 69, 0.55), out);
         }},
        // A low C from the bass under a muted G: the dominant, left open, never a buzzer.
        {"mistake", 0.6, -22.0, 0.1,
         [](LoopBuffer& out) {
             UprightBass(0.5).play(at(0, 0.3, 36, 0.9), out);
             soft_keys().play(at(0.01, 0.2, 55, 0.45), out);
         }},
        // C, F and A high up, quickly rising, with the room round them: a small sparkle.
        {"hint", 0.75, -23.0, 0.5,
         [](LoopBuffer& out) {
             const int pitches[] = {84, 89, 93};
             for (int i = 0; i < 3; ++i) {
                 lead_keys().play(at(0.055 * i, 0.08, pitches[i], 0.5 - 0.05 * i), out);
             }
         }},
        // Fmaj9 climbing F A C E, its last note landing with the win overlay after 0.45 s.
        {"room_solved", 1.1, -21.0, 0.5,
         [](LoopBuffer& out) {
             const int pitches[] = {77, 81, 84, 88};
             for (int i = 0; i < 4; ++i) {
                 lead_keys().play(at(0.15 * i, i == 3 ? 0.25 : 0.12, pitches[i], 0.6), out);
             }
         }},
        // The last room: the same climb up to G and the high F, over the loop's Fmaj9 comping,
        // the bass's low F and a brush sweep.
        {"campaign_finished", 1.19, -20.0, 0.5,
         [](LoopBuffer& out) {
             const int pitches[] = {77, 81, 84, 88, 91, 89};
             for (int i = 0; i < 6; ++i) {
                 lead_keys().play(at(0.09 * i, i == 5 ? 0.3 : 0.1, pitches[i], 0.6), out);
             }
             const ElectricPiano comping(1.0, 0.2);
             for (const int pitch : {57, 60, 64, 67}) {
                 comping.play(at(0.45, 0.3, pitch, 0.5), out);
             }
             UprightBass(0.42).play(at(0.45, 0.35, 41, 0.9), out);
             Brushes(0.36, NOISE_SEED).play(at(0.3, 0.3, SWEEP, 0.5), 2, out);
         }},
        // C and F struck together on a bright piano, its tine ringing: a bell.
        {"reward_claimed", 1.0, -22.0, 0.5,
         [](LoopBuffer& out) {
             const ElectricPiano bell(2.2, 0.3);
             bell.play(at(0, 0.5, 84, 0.6), out);
             bell.play(at(0, 0.5, 89, 0.45), out);
         }},
        // The loop's softest brush tap and nothing else: barely there.
        {"tap", 0.15, -25.5, 0.0, [](LoopBuffer& out) { Brushes(0.5, NOISE_SEED).play(at(0, 0.05, TAP, 0.35), 3, out); }},
        // The loop's brush sweep: a soft whoosh.
        {"whoosh", 0.5, -25.0, 0.0, [](LoopBuffer& out) { Brushes(0.5, NOISE_SEED).play(at(0, 0.3, SWEEP, 0.6), 4, out); }},
    };
    return all;
}

double edge_gain(std::size_t i, std::size_t frames)
{
    const auto ramp = [](double x) { return x >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
    const double from_end = double(frames - 1 - i);
    return ramp(double(i) / double(frames_of(FADE_IN_SECONDS))) * ramp(from_end / double(frames_of(FADE_OUT_SECONDS)));
}

double rms_of(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (const float s : samples) {
        sum += double(s) * s;
    }
    return std::sqrt(sum / double(std::max<std::size_t>(1, samples.size())));
}

float peak_of(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

Clip render_one(const Design& design)
{
    LoopBuffer buffer(frames_of(RING_SECONDS));
    design.play(buffer);
    if (design.reverb > 0.0f) {
        Reverb(design.reverb).apply_once(buffer);
    }
    const std::size_t frames = frames_of(design.seconds);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = float(0.5 * (buffer.left(i) + buffer.right(i)) * edge_gain(i, frames));
    }
    const auto gain = float(std::pow(10.0, design.rms_db / 20.0) / rms_of(samples));
    for (float& s : samples) {
        s *= gain;
    }
    return {design.name, std::move(samples)};
}

}  // namespace

std::vector<Clip> Effects::render()
{
    std::vector<Clip> clips;
    for (const Design& design : designs()) {
        clips.push_back(render_one(design));
    }
    return clips;
}

bool Effects::write(const std::filesystem::path& folder, std::ostream& report)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    bool ok = true;
    report << std::fixed << std::setprecision(1);
    for (const Clip& clip : render()) {
        const double seconds = double(clip.samples.size()) / Score::SAMPLE_RATE;
        const double peak = db(peak_of(clip.samples));
        report << clip.name << ": " << std::setprecision(2) << seconds << " s, peak " << std::setprecision(1) << peak
               << " dBFS, RMS " << db(rms_of(clip.samples)) << " dBFS\n";
        const bool fits = peak <= PEAK_CEILING_DB && seconds < MAX_SECONDS;
        ok = WavFile::write((folder / (clip.name + ".wav")).string(), clip.samples, Score::SAMPLE_RATE) && fits && ok;
    }
    return ok;
}

}  // namespace tuckery::music
