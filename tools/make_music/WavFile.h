#pragma once
// Writes a loop as a 16-bit stereo PCM WAV file.

#include "LoopBuffer.h"

#include <string>

namespace tuckery::music {

class WavFile {
public:
    static bool write(const std::string& path, const LoopBuffer& loop, int sample_rate);
};

}  // namespace tuckery::music
