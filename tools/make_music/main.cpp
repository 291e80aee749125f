// make_music: renders the lounge loop to build/lounge_main.wav and encodes it with lame to
// assets/audio/lounge_main.mp3, then renders every sound effect to assets/audio. Run from the
// project root.

#include "Brushes.h"
#include "Effects.h"
#include "ElectricPiano.h"
#include "LoopBuffer.h"
#include "Reverb.h"
#include "Score.h"
#include "UprightBass.h"
#include "WavFile.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <utility>

using namespace tuckery;
using namespace tuckery::music;

namespace {

const std::string WAV = "build/lounge_main.wav";
const std::string AUDIO = "assets/audio";
const std::string MP3 = AUDIO + "/lounge_main.mp3";

// Three tremolo sweeps a beat: a whole number per loop, so the sway lines up at the seam.
std::pair<float, float> tremolo(std::size_t frame)
{
    const double phase = 2 * std::numbers::pi * 3.0 * double(frame) / Score::FRAMES_PER_BEAT;
    const auto sway = float(0.22 * std::sin(phase));
    return {1.0f + sway, 1.0f - sway};
}

LoopBuffer render(const Score& score)
{
    const auto frames = static_cast<std::size_t>(Score::LOOP_FRAMES);
    LoopBuffer keys(frames);
    const ElectricPiano comping(1.0, 0.2);
    const ElectricPiano lead(1.3, 0.3);
    for (const Note& note : score.chords) comping.play(note, keys);
    for (const Note& note : score.melody) lead.play(note, keys);

    LoopBuffer mix(frames);
    mix.mix(keys, tremolo);
    const Brushes brushes(0.36, 84);
    for (std::size_t i = 0; i < score.brushes.size(); ++i) {
        brushes.play(score.brushes[i], static_cast<int>(i), mix);
    }
    Reverb(0.5f).apply(mix);

    // The bass stays dry and centred, so it stays round.
    LoopBuffer bass(frames);
    const UprightBass upright(0.42);
    for (const Note& note : score.bass) upright.play(note, bass);
    mix.mix(bass, [](std::size_t) { return std::pair{1.0f, 1.0f}; });

    mix.scale(0.8f / mix.peak());
    return mix;
}

// How big the step from the last frame back to the first is, next to the largest step
// anywhere inside the loop: a click would show as a seam far above the rest.
void report_seam(const LoopBuffer& loop)
{
    float largest = 0.0f;
    for (std::size_t i = 1; i < loop.frames(); ++i) {
        largest = std::max(largest, std::fabs(loop.left(i) - loop.left(i - 1)));
    }
    const float seam = std::fabs(loop.left(0) - loop.left(loop.frames() - 1));
    std::cout << "loop of " << loop.frames() << " frames (" << loop.frames() / 1152 << " MP3 frames, "
              << double(loop.frames()) / Score::SAMPLE_RATE << " s); seam step " << seam << ", largest step " << largest << "\n";
}

}  // namespace

int main()
{
    const LoopBuffer loop = render(Score::lounge());
    report_seam(loop);
    std::error_code ignored;
    std::filesystem::create_directories("build", ignored);
    std::filesystem::create_directories(AUDIO, ignored);
    if (!WavFile::write(WAV, loop, Score::SAMPLE_RATE)) {
        Log::error("make_music: could not write " + WAV);
        return 1;
    }
    // VBR around 100 kbit/s; the LAME tag records the encoder delay and padding, which
    // gapless decoders use to trim the edges exactly.
    const std::string command = "lame --quiet -V 6 " + WAV + " " + MP3;
    if (std::system(command.c_str()) != 0) {
        Log::error("make_music: lame failed (is Debian's lame installed?)");
        return 1;
    }
    std::cout << "wrote " << MP3 << "\n";
    if (!Effects::write(AUDIO, std::cout)) {
        Log::error("make_music: a sound effect could not be written, peaks too high or runs too long");
        return 1;
    }
    return 0;
}
