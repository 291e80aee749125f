#pragma once
// The music's own thread. The first time the music should play, it reads the compressed loop
// and decodes it once into memory; from then on it feeds a sound device from the decoded
// samples, round and round, waking only a few times a second. Commands from the UI thread
// never wait for the decoding or the device.

#include "core/ResourceStore.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace tuckery {

class LoopPlayer final : public QThread {
    Q_OBJECT

public:
    struct Pcm {
        QAudioFormat format;
        QByteArray samples;  // interleaved signed 16-bit
    };
    // The longest a decoding may take before it counts as failed.
    static constexpr int DECODE_LIMIT_MS = 10000;

    // Decodes compressed audio (MP3) to 16-bit samples on the calling thread, running its own
    // event loop meanwhile; no samples when it cannot.
    static Pcm decode(const QByteArray& compressed);

    // path is read from store, on this thread; the samples go to device.
    LoopPlayer(std::shared_ptr<const ResourceStore::Backend> store, std::string path, QAudioDevice device);
    // Stops the sound and waits for the thread to end.
    ~LoopPlayer() override;

    // From the UI thread: play at a linear gain (from the loop's start when it was stopped), or
    // stop.
    void play(float gain);
    void stop();

protected:
    void run() override;

private:
    struct Wanted {
        bool playing = false;
        float gain = 1.0f;
        bool ending = false;
        unsigned serial = 0;  // one per command
    };
    void _want(bool playing, float gain, bool ending);
    // The commands as they stand once one newer than seen has come, or after wait (forever when
    // wait is negative).
    Wanted _next(unsigned seen, int wait_ms);

    std::shared_ptr<const ResourceStore::Backend> store_;
    std::string path_;
    QAudioDevice device_;

    std::mutex mutex_;
    std::condition_variable changed_;
    Wanted wanted_;
};

}  // namespace tuckery
