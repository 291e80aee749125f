/*
 * Adds each note sample by sample into a shared LoopBuffer, so chords and overlapping tails simply
 * sum. Note times arrive in beats and become seconds and frames here, and nothing is kept from one
 * note to the next.
 */
#include "ElectricPiano.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tuckery::music {

ElectricPiano::ElectricPiano(double brightness, double gain) : brightness_(brightness), gain_(gain) {}

void ElectricPiano::play(const Note& note, LoopBuffer& out) const
{
    constexpr double TWO_PI = 2 * std::numbers::pi;
    constexpr double RELEASE = 0.09;
    const double f = Score::frequency(note.pitch);
    const double held = note.length * Score::FRAMES_PER_BEAT / Score::SAMPLE_RATE;
    // Low notes ring longer, as on the real instrument.
    const double decay = std::clamp(1.6 * std::sqrt(261.6 / f), 0.7, 3.0);
    // Pitch 64 sits in the centre; 84 gives 0.67, is held to 0.4 and plays at 0.6 left and 1.4
    // right.
    const double pan = std::clamp((note.pitch - 64) / 30.0, -0.4, 0.4);
    const auto start = static_cast<long long>(std::llround(note.beat * Score::FRAMES_PER_BEAT));
    // Seven release constants past the held time the level is down to about a thousandth, so the
    // cut makes no click.
    const auto frames = static_cast<long long>((held + 7 * RELEASE) * Score::SAMPLE_RATE);
    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / Score::SAMPLE_RATE;
        const double release = t > held ? std::exp(-(t - held) / RELEASE) : 1.0;
        const double envelope = (1 - std::exp(-t / 0.003)) * std::exp(-t / decay) * release;
        // Velocity deepens the modulation as well as the volume, so harder notes are also
        // brighter.
        const double index = brightness_ * note.velocity * (1.4 * std::exp(-t / 0.35) + 0.25);
        const double body = std::sin(TWO_PI * f * t + index * std::sin(TWO_PI * f * t));
        const double tine = 0.12 * brightness_ * std::exp(-t / 0.025) * std::sin(TWO_PI * f * 7 * t);
        const double s = (body + tine) * envelope * note.velocity * gain_;
        out.add(start + i, float(s * (1 - pan)), float(s * (1 + pan)));
    }
}

}  // namespace tuckery::music
