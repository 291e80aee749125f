/*
 * Adds percussion to a loop buffer, with each hit's pitch choosing a voice: two lengths of
 * filtered noise, or a sine that drops in pitch. Both voices turn the beat into a start frame,
 * shape their sound with a rising and a decaying exponential, and scale it by velocity and gain.
 */
#include "Brushes.h"

#include "core/Random.h"

#include <cmath>
#include <numbers>

namespace tuckery::music {

namespace {
// A low sine needs far more level than noise to be felt at all.
constexpr double KICK_LEVEL = 3.0;
}  // namespace

Brushes::Brushes(double gain, std::uint64_t seed) : gain_(gain), seed_(seed) {}

void Brushes::play(const Note& hit, int number, LoopBuffer& out) const
{
    switch (hit.pitch) {
    case 0: _noise(hit, number, 0.001, 0.035, 0.45, out); break;  // tap
    case 1: _noise(hit, number, 0.12, 0.09, 0.35, out); break;    // sweep
    default: _kick(hit, out); break;
    }
}

void Brushes::_noise(const Note& hit, int number, double attack, double length, double bright, LoopBuffer& out) const
{
    // Hits sharing a number get identical noise, so numbers should differ between hits.
    Random random(seed_ + static_cast<std::uint64_t>(number));
    const auto start = static_cast<long long>(std::llround(hit.beat * Score::FRAMES_PER_BEAT));
    // Eight decay lengths bring the level to about 0.0003, so stopping there makes no click. A tap
    // lasts 0.281 seconds, a sweep 0.84.
    const auto frames = static_cast<long long>((attack + 8 * length) * Score::SAMPLE_RATE);
    double previous = 0.0;
    double smooth = 0.0;
    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / Score::SAMPLE_RATE;
        const double white = random.uniform(-10000, 10000) / 10000.0;
        // A first difference takes the body out; a one-pole low-pass takes the fizz off the top.
        const double hiss = white - previous;
        previous = white;
        smooth += bright * (hiss - smooth);
        // Attack must be above zero, since it divides t.
        const double envelope = (1 - std::exp(-t / attack)) * std::exp(-t / length);
        const double s = smooth * envelope * hit.velocity * gain_;
        // Slightly louder in the second channel, which sets the brushes off centre.
        out.add(start + i, float(s * 0.85), float(s * 1.15));
    }
}

void Brushes::_kick(const Note& hit, LoopBuffer& out) const
{
    const auto start = static_cast<long long>(std::llround(hit.beat * Score::FRAMES_PER_BEAT));
    const auto frames = static_cast<long long>(1.2 * Score::SAMPLE_RATE);
    double phase = 0.0;
    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / Score::SAMPLE_RATE;
        const double f = 52 + 60 * std::exp(-t / 0.03);
        // The pitch falls from 112 Hz towards 52 Hz, so phase is summed sample by sample;
        // multiplying the current frequency by t would bend the pitch wrongly.
        phase += 2 * std::numbers::pi * f / Score::SAMPLE_RATE;
        const double envelope = (1 - std::exp(-t / 0.002)) * std::exp(-t / 0.16);
        const auto s = float(std::sin(phase) * envelope * hit.velocity * gain_ * KICK_LEVEL);
        out.add(start + i, s, s);
    }
}

}  // namespace tuckery::music
