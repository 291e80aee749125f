#pragma once
// A Rhodes-like electric piano from two-operator FM: a soft bark that mellows as the note
// rings, plus the brief bell of the tine.

#include "LoopBuffer.h"
#include "Score.h"

namespace tuckery::music {

class ElectricPiano {
public:
    // brightness scales the FM depth and the tine: a lead voice plays brighter than comping.
    ElectricPiano(double brightness, double gain);

    void play(const Note& note, LoopBuffer& out) const;

private:
    double brightness_;
    double gain_;
};

}  // namespace tuckery::music
