#pragma once
// A soft, round plucked bass: a sine with a little second and third harmonic that fade
// faster than the fundamental, like a finger on a gut string.

#include "LoopBuffer.h"
#include "Score.h"

namespace tuckery::music {

class UprightBass {
public:
    explicit UprightBass(double gain);

    void play(const Note& note, LoopBuffer& out) const;

private:
    double gain_;
};

}  // namespace tuckery::music
