#pragma once
// The game's sound effects, composed to sit with the lounge loop: its key of F and its electric
// piano, upright bass and brushes. Each is a short mono clip, and all share one loudness.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tuckery::music {

struct Clip {
    std::string name;            // the file is "<name>.wav"
    std::vector<float> samples;  // mono, at Score::SAMPLE_RATE
};

class Effects {
public:
    static constexpr double MAX_SECONDS = 1.2;
    static constexpr double PEAK_CEILING_DB = -3.0;

    static std::vector<Clip> render();
    // Writes every clip into folder and reports each one's length, peak and RMS. False when a
    // file cannot be written or a clip would peak above the ceiling or run to the length limit.
    static bool write(const std::filesystem::path& folder, std::ostream& report);
};

}  // namespace tuckery::music
