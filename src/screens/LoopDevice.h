#pragma once
// Decoded music as an endless stream: a read that runs past the end goes on from the start with
// no gap, so a sound device can take the loop for as long as the music plays. A gain scales the
// samples as they are read.

#include <QByteArray>
#include <QIODevice>

namespace tuckery {

class LoopDevice final : public QIODevice {
    Q_OBJECT

public:
    // pcm: interleaved signed 16-bit samples, frame_bytes to a frame; reads hand out whole frames.
    // Open for reading once made.
    LoopDevice(QByteArray pcm, int frame_bytes, QObject* parent = nullptr);

    // Linear, clamped to 0 … 1; at 1 the samples go out as they are.
    void set_gain(float gain);
    float gain() const { return gain_; }
    // Where the next read starts, in bytes into the loop.
    qint64 offset() const { return offset_; }

    // Back to the loop's start, where the music begins again after a stop.
    bool reset() override;
    bool isSequential() const override { return true; }
    // A whole loop is always ready, and none when there is no loop.
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray pcm_;
    int frame_bytes_;
    qint64 offset_ = 0;
    float gain_ = 1.0f;
};

}  // namespace tuckery
