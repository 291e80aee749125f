/*
 * Sums three decaying sines into the buffer for each note, equally on both sides so the bass stays
 * centred. Timing follows the score's beats, turned into seconds and frames.
 */
#include "UprightBass.h"

#include <cmath>
#include <numbers>

namespace tuckery::music {

UprightBass::UprightBass(double gain) : gain_(gain) {}

void UprightBass::play(const Note& note, LoopBuffer& out) const
{
    constexpr double TWO_PI = 2 * std::numbers::pi;
    constexpr double RELEASE = 0.06;
    const double f = Score::frequency(note.pitch);
    const double held = note.length * Score::FRAMES_PER_BEAT / Score::SAMPLE_RATE;
    const auto start = static_cast<long long>(std::llround(note.beat * Score::FRAMES_PER_BEAT));
    // A 1.8-beat note is held for 1.29 s and rendered for 1.71 s, the extra 0.42 s letting the
    // release fade out.
    const auto frames = static_cast<long long>((held + 7 * RELEASE) * Score::SAMPLE_RATE);
    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / Score::SAMPLE_RATE;
        const double release = t > held ? std::exp(-(t - held) / RELEASE) : 1.0;
        // A 4 ms rise avoids a click; the pluck then drops quickly towards 35 percent, which fades
        // slowly until the release.
        const double envelope = (1 - std::exp(-t / 0.004)) * (0.35 + 0.65 * std::exp(-t / 0.25)) * std::exp(-t / 2.5) * release;
        const double tone = std::sin(TWO_PI * f * t) + 0.35 * std::exp(-t / 0.3) * std::sin(2 * TWO_PI * f * t) +
                            0.12 * std::exp(-t / 0.15) * std::sin(3 * TWO_PI * f * t);
        const auto s = float(tone * envelope * note.velocity * gain_);
        out.add(start + i, s, s);
    }
}

}  // namespace tuckery::music
