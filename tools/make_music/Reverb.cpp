/*
 * Feeds the mono sum of a buffer through two independent filter chains, one for each ear, and adds
 * their output to the dry sound. Each chain sums its combs, which build the decaying echoes, then
 * passes the sum through its all-passes in turn, which thicken them. The filters carry state from
 * sample to sample, so frames must go through in order.
 */
#include "Reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tuckery::music {

namespace {

// Must stay below 1, or the echoes in the combs would grow instead of dying away.
constexpr float FEEDBACK = 0.82f;
constexpr float DAMP = 0.3f;
// Extra samples on every right-hand delay, 1116 becoming 1139, so the two sides differ even though
// both are fed the same mono signal.
constexpr int STEREO_SPREAD = 23;
constexpr std::array<int, 6> COMBS = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<int, 3> ALLPASSES = {556, 441, 341};

class Comb {
public:
    explicit Comb(int delay) : buffer_(static_cast<std::size_t>(delay), 0.0f) {}
    float process(float in)
    {
        // Read before the slot is overwritten, so the echo comes back exactly one buffer length
        // later.
        const float out = buffer_[index_];
        // A one-pole low-pass inside the feedback path: high frequencies lose more on each pass,
        // so the tail darkens as it fades.
        store_ = out * (1 - DAMP) + store_ * DAMP;
        buffer_[index_] = in + store_ * FEEDBACK;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
    float store_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(int delay) : buffer_(static_cast<std::size_t>(delay), 0.0f) {}
    float process(float in)
    {
        const float delayed = buffer_[index_];
        buffer_[index_] = in + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

class Side {
public:
    explicit Side(int spread)
    {
        for (const int d : COMBS) combs_.emplace_back(d + spread);
        for (const int d : ALLPASSES) allpasses_.emplace_back(d + spread);
    }
    float process(float in)
    {
        float sum = 0.0f;
        for (Comb& comb : combs_) sum += comb.process(in * 0.15f);
        for (Allpass& allpass : allpasses_) sum = allpass.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

}  // namespace

Reverb::Reverb(float wet) : wet_(wet) {}

void Reverb::apply(LoopBuffer& loop) const { _run(loop, 2); }

void Reverb::apply_once(LoopBuffer& sound) const { _run(sound, 1); }

// Only the last lap is kept.
void Reverb::_run(LoopBuffer& buffer, int laps) const
{
    const LoopBuffer dry = buffer;
    // Built once for all laps: a second lap starts with the filters still ringing from the end of
    // the first.
    Side left(0);
    Side right(STEREO_SPREAD);
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < dry.frames(); ++i) {
            const float mono = 0.5f * (dry.left(i) + dry.right(i));
            const float l = left.process(mono);
            const float r = right.process(mono);
            if (lap == laps - 1) {
                buffer.set(i, dry.left(i) + wet_ * l, dry.right(i) + wet_ * r);
            }
        }
    }
}

}  // namespace tuckery::music
