#pragma once
// Brushes on a snare and a feathered kick: filtered noise taps and sweeps, and a low thump.

#include "LoopBuffer.h"
#include "Score.h"

#include <cstdint>

namespace tuckery::music {

class Brushes {
public:
    Brushes(double gain, std::uint64_t seed);

    // Hits are numbered so each one has its own noise, the same on every run.
    void play(const Note& hit, int number, LoopBuffer& out) const;

private:
    void _noise(const Note& hit, int number, double attack, double length, double bright, LoopBuffer& out) const;
    void _kick(const Note& hit, LoopBuffer& out) const;

    double gain_;
    std::uint64_t seed_;
};

}  // namespace tuckery::music
