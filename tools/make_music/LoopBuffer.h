#pragma once
// A stereo loop that is its own continuation: a sound that rings past the end is added back
// onto the start, so the last sample flows into the first.

#include <cstddef>
#include <vector>

namespace tuckery::music {

class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames);

    std::size_t frames() const { return left_.size(); }
    // frame may run past the end (or before the start); it wraps round the loop.
    void add(long long frame, float left, float right);
    float left(std::size_t frame) const { return left_[frame]; }
    float right(std::size_t frame) const { return right_[frame]; }
    void set(std::size_t frame, float left, float right);

    // Adds other into this loop, frame by frame, each side scaled by its own gain curve.
    template <class Gain>
    void mix(const LoopBuffer& other, Gain gain)
    {
        for (std::size_t i = 0; i < frames(); ++i) {
            const auto [gl, gr] = gain(i);
            left_[i] += other.left_[i] * gl;
            right_[i] += other.right_[i] * gr;
        }
    }

    float peak() const;
    void scale(float factor);

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace tuckery::music
