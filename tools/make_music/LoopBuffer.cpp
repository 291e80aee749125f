/*
 * Keeps two channels of equal length that instruments sum into. The peak is taken over both sides
 * together, so scaling by it keeps the stereo balance.
 */
#include "LoopBuffer.h"

#include <algorithm>
#include <cmath>

namespace tuckery::music {

LoopBuffer::LoopBuffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

void LoopBuffer::add(long long frame, float left, float right)
{
    const auto n = static_cast<long long>(frames());
    // % keeps the sign of frame, hence the added n: with n = 100, -1 gives 99 and 105 gives 5. n
    // must not be zero.
    const auto i = static_cast<std::size_t>(((frame % n) + n) % n);
    left_[i] += left;
    right_[i] += right;
}

void LoopBuffer::set(std::size_t frame, float left, float right)
{
    left_[frame] = left;
    right_[frame] = right;
}

float LoopBuffer::peak() const
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i) {
        peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    return peak;
}

void LoopBuffer::scale(float factor)
{
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= factor;
        right_[i] *= factor;
    }
}

}  // namespace tuckery::music
