#pragma once
// A small room: parallel damped combs into series all-passes on each side. Applied to a
// loop, it runs round the loop twice and keeps the second lap, so the tail of the last bar
// already rings into the first.

#include "LoopBuffer.h"

namespace tuckery::music {

class Reverb {
public:
    explicit Reverb(float wet);

    void apply(LoopBuffer& loop) const;

private:
    float wet_;
};

}  // namespace tuckery::music
