#include "Score.h"

#include <array>
#include <cmath>

namespace tuckery::music {

namespace {

// Swung eighths: the off-beat falls two thirds of the way through the beat.
constexpr double SWING = 2.0 / 3.0;

struct Bar {
    int root;   // bass, MIDI
    int fifth;  // bass on beat 3
    std::array<int, 4> voicing;  // rootless, round middle C
};

// A: Fmaj9 Dm9 Gm9 C13 Am9 D9 Gm9 C9sus; A': Fmaj9 F9 Bbmaj9 Eb9 Am9 D9 Gm9 C13;
// B: Dm9 G13 Gm9 C13 Fmaj9 Bbmaj7 Gm9 C9sus, which leads back to the top.
constexpr std::array<Bar, Score::BARS> PROGRESSION = {{
    {41, 48, {57, 60, 64, 67}}, {38, 45, {53, 57, 60, 64}}, {43, 50, {58, 62, 65, 69}}, {36, 43, {58, 62, 64, 69}},
    {45, 40, {55, 60, 64, 71}}, {38, 45, {54, 60, 64, 69}}, {43, 50, {58, 62, 65, 69}}, {36, 43, {58, 62, 65, 67}},
    {41, 48, {57, 60, 64, 67}}, {41, 48, {57, 63, 67, 72}}, {46, 41, {57, 60, 62, 65}}, {39, 46, {55, 61, 65, 70}},
    {45, 40, {55, 60, 64, 71}}, {38, 45, {54, 60, 64, 69}}, {43, 50, {58, 62, 65, 69}}, {36, 43, {58, 62, 64, 69}},
    {38, 45, {53, 57, 60, 64}}, {43, 38, {53, 59, 64, 69}}, {43, 50, {58, 62, 65, 69}}, {36, 43, {58, 62, 64, 69}},
    {41, 48, {57, 60, 64, 67}}, {46, 41, {57, 62, 65, 69}}, {43, 50, {58, 62, 65, 69}}, {36, 43, {58, 62, 65, 67}},
}};

struct Phrase {
    int bar;
    std::vector<std::array<double, 3>> notes;  // beat in bar, length, pitch
};

// The tune comes in at bar 9; the first eight bars are comping only.
const std::vector<Phrase>& tune()
{
    const double a = SWING;  // the swung "and"
    static const std::vector<Phrase> phrases = {
        {8, {{1, 1, 76}, {2, a, 72}, {2 + a, 1.33, 69}}},
        {9, {{a, 0.33, 69}, {1, 1, 72}, {2, 2, 75}}},
        {10, {{0, 1.5, 74}, {1 + a, 0.33, 72}, {2, 2, 69}}},
        {11, {{a, 0.33, 67}, {1, 1, 70}, {2, 1, 73}, {3, 1, 72}}},
        {12, {{0, 1, 72}, {1, 1 + a, 76}, {2 + a, 0.33, 74}, {3, 1, 72}}},
        {13, {{0, 2, 69}, {2 + a, 1.33, 66}}},
        {14, {{0, a, 70}, {a, 0.33, 69}, {1, 1, 67}, {2, 2, 74}}},
        {15, {{0, 1.5, 76}, {1 + a, 0.33, 74}, {2, a, 72}, {2 + a, 1.33, 69}}},
        {16, {{1, 1, 77}, {2, a, 76}, {2 + a, 1.33, 72}}},
        {17, {{0, 1, 71}, {1, 1, 74}, {2, 2, 76}}},
        {18, {{0, a, 77}, {a, 0.33, 74}, {1, 1, 70}, {2, 2, 69}}},
        {19, {{0, 1, 67}, {1, a, 69}, {1 + a, 0.33, 70}, {2, 2, 74}}},
        {20, {{0, 1, 72}, {1, 1, 69}, {2, 2, 76}}},
        {21, {{0, 1.5, 74}, {1 + a, 0.33, 77}, {2, a, 74}, {2 + a, 1.33, 72}}},
        {22, {{0, 1, 69}, {1, 1, 70}, {2, 1, 74}, {3, 1, 77}}},
        {23, {{0, 2, 76}, {2, a, 67}, {2 + a, 1.33, 72}}},
    };
    return phrases;
}

}  // namespace

double Score::frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

Score Score::lounge()
{
    Score score;
    for (int b = 0; b < BARS; ++b) {
        const Bar& bar = PROGRESSION[static_cast<std::size_t>(b)];
        const Bar& next = PROGRESSION[static_cast<std::size_t>((b + 1) % BARS)];
        const double start = b * BEATS_PER_BAR;

        // Comping: a long chord on odd bars; on even bars a shorter one and a push on the "and" of 2.
        const bool push = b % 2 == 1;
        for (const int pitch : bar.voicing) {
            score.chords.push_back({start, push ? 1.6 : 3.6, pitch, 0.62});
            if (push) {
                score.chords.push_back({start + 1 + SWING, 2.0, pitch, 0.45});
            }
        }

        // Two-feel bass with a swung approach note into the next bar's root.
        score.bass.push_back({start, 1.8, bar.root, 0.9});
        score.bass.push_back({start + 2, 1.5, bar.fifth, 0.75});
        const int approach = next.root + (next.root > bar.fifth ? -1 : 1);
        score.bass.push_back({start + 3 + SWING, 0.3, approach, 0.55});

        // Brushes: taps on the beats and swung off-beats, sweeps on 2 and 4, a feathered kick on 1 and 3.
        constexpr std::array<std::array<double, 2>, 6> taps = {{{0, 0.5}, {1, 0.8}, {1 + SWING, 0.35}, {2, 0.5}, {3, 0.8}, {3 + SWING, 0.35}}};
        for (const auto& [beat, velocity] : taps) {
            score.brushes.push_back({start + beat, 0.2, 0, velocity});
        }
        score.brushes.push_back({start + 0.9, 0.5, 1, 0.5});
        score.brushes.push_back({start + 2.9, 0.5, 1, 0.5});
        score.brushes.push_back({start, 0.3, 2, 0.7});
        score.brushes.push_back({start + 2, 0.3, 2, 0.5});
    }
    for (const Phrase& phrase : tune()) {
        for (const auto& [beat, length, pitch] : phrase.notes) {
            score.melody.push_back({phrase.bar * BEATS_PER_BAR + beat, length, static_cast<int>(pitch), 0.7});
        }
    }
    return score;
}

}  // namespace tuckery::music
