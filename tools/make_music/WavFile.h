#pragma once
// Writes 16-bit PCM WAV files: the loop in stereo, a sound effect in mono.

#include "LoopBuffer.h"

#include <string>
#include <vector>

namespace tuckery::music {

class WavFile {
public:
    static bool write(const std::string& path, const LoopBuffer& loop, int sample_rate);
    static bool write(const std::string& path, const std::vector<float>& samples, int sample_rate);
};

}  // namespace tuckery::music
