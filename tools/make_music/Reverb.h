#pragma once
// A small room: parallel damped combs into series all-passes on each side. Applied to a
// loop, it runs round the loop twice and keeps the second lap, so the tail of the last bar
// already rings into the first; applied once, to a sound that starts from silence, its tail
// rings out after it.

#include "LoopBuffer.h"

namespace tuckery::music {

class Reverb {
public:
    explicit Reverb(float wet);

    void apply(LoopBuffer& loop) const;
    void apply_once(LoopBuffer& sound) const;

private:
    void _run(LoopBuffer& buffer, int laps) const;

    float wet_;
};

}  // namespace tuckery::music
