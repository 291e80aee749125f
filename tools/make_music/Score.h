#pragma once
// The lounge tune: 24 bars of a gentle jazz progression in F at 84 beats a minute, with
// swung comping, a two-feel bass, a melody from bar 9 and brushes throughout.

#include <vector>

namespace tuckery::music {

struct Note {
    double beat;    // from the start of the loop
    double length;  // in beats
    int pitch;      // MIDI number
    double velocity;
};

struct Score {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int BPM = 84;
    static constexpr int BARS = 24;
    static constexpr int BEATS_PER_BAR = 4;
    // 31500 frames a beat, so the loop is 2625 MP3 frames of 1152 samples exactly.
    static constexpr int FRAMES_PER_BEAT = SAMPLE_RATE * 60 / BPM;
    static constexpr long long LOOP_FRAMES = static_cast<long long>(FRAMES_PER_BEAT) * BEATS_PER_BAR * BARS;

    std::vector<Note> chords;
    std::vector<Note> melody;
    std::vector<Note> bass;
    std::vector<Note> brushes;  // pitch 0 a tap, 1 a sweep, 2 a soft kick

    static Score lounge();
    static double frequency(int pitch);
};

}  // namespace tuckery::music
