#include "screens/LoopDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tuckery {

LoopDevice::LoopDevice(QByteArray pcm, int frame_bytes, QObject* parent)
    : QIODevice(parent), pcm_(std::move(pcm)), frame_bytes_(std::max(1, frame_bytes))
{
    pcm_.truncate(pcm_.size() - pcm_.size() % frame_bytes_);  // a torn last frame would shift every loop after it
    // Unbuffered, so a gain takes effect from the very next read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void LoopDevice::set_gain(float gain) { gain_ = std::clamp(gain, 0.0f, 1.0f); }

bool LoopDevice::reset()
{
    offset_ = 0;  // unbuffered, so nothing read ahead is left to drop
    return true;
}

qint64 LoopDevice::bytesAvailable() const { return pcm_.size() + QIODevice::bytesAvailable(); }

qint64 LoopDevice::readData(char* data, qint64 max_size)
{
    if (pcm_.isEmpty()) {
        return 0;
    }
    const qint64 size = max_size - max_size % frame_bytes_;
    for (qint64 done = 0; done < size;) {
        const qint64 run = std::min(size - done, pcm_.size() - offset_);
        std::memcpy(data + done, pcm_.constData() + offset_, static_cast<std::size_t>(run));
        done += run;
        offset_ = (offset_ + run) % pcm_.size();
    }
    if (gain_ < 1.0f) {
        for (qint64 at = 0; at + qint64(sizeof(qint16)) <= size; at += qint64(sizeof(qint16))) {
            qint16 sample = 0;
            std::memcpy(&sample, data + at, sizeof sample);  // the reader's buffer need not be aligned
            sample = static_cast<qint16>(std::lround(sample * gain_));
            std::memcpy(data + at, &sample, sizeof sample);
        }
    }
    return size;
}

qint64 LoopDevice::writeData(const char*, qint64) { return -1; }

}  // namespace tuckery
