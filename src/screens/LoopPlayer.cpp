#include "screens/LoopPlayer.h"

#include "screens/LoopDevice.h"

#include <QAbstractEventDispatcher>
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace tuckery {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
// The sound device's queue. What is queued plays at the gain it was read with, so this is how
// late a volume change is heard; the feeding wakes three times over it, so an underrun takes a
// stall of two thirds of it.
constexpr qint64 QUEUE_US = 500'000;
constexpr int MIN_WAKE_MS = 20;

}  // namespace

LoopPlayer::Pcm LoopPlayer::decode(const QByteArray& compressed)
{
    QBuffer source;
    source.setData(compressed);
    source.open(QIODevice::ReadOnly);
    QAudioFormat wanted;
    wanted.setSampleRate(SAMPLE_RATE);
    wanted.setChannelCount(CHANNELS);
    wanted.setSampleFormat(QAudioFormat::Int16);

    QAudioDecoder decoder;
    decoder.setAudioFormat(wanted);
    decoder.setSourceDevice(&source);
    Pcm pcm;
    bool done = false;
    bool failed = false;
    QEventLoop loop;
    const auto end = [&](bool failure) {
        done = true;
        failed = failed || failure;
        loop.quit();
    };
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        if (!buffer.isValid() || failed) {
            return;
        }
        if (pcm.samples.isEmpty()) {
            pcm.format = buffer.format();
            if (decoder.duration() > 0) {
                pcm.samples.reserve(pcm.format.bytesForDuration(decoder.duration() * 1000) + buffer.byteCount());
            }
        }
        if (buffer.format() != pcm.format || pcm.format.sampleFormat() != QAudioFormat::Int16) {
            end(true);
            return;
        }
        pcm.samples.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] { end(false); });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] { end(true); });
    QTimer::singleShot(DECODE_LIMIT_MS, &loop, [&] { end(true); });
    decoder.start();
    if (!done) {
        loop.exec();
    }
    decoder.stop();
    if (!done || failed || pcm.format.bytesPerFrame() <= 0) {
        return {};
    }
    pcm.samples.squeeze();
    return pcm;
}

LoopPlayer::LoopPlayer(std::shared_ptr<const ResourceStore::Backend> store, std::string path, QAudioDevice device)
    : store_(std::move(store)), path_(std::move(path)), device_(std::move(device))
{
}

LoopPlayer::~LoopPlayer()
{
    _want(false, 0.0f, true);
    exit();  // ends a decoding under way
    wait();
}

void LoopPlayer::play(float gain) { _want(true, gain, false); }

void LoopPlayer::stop() { _want(false, 0.0f, false); }

void LoopPlayer::_want(bool playing, float gain, bool ending)
{
    {
        const std::lock_guard lock(mutex_);
        wanted_.playing = playing;
        if (playing) {
            wanted_.gain = gain;
        }
        wanted_.ending = wanted_.ending || ending;
        ++wanted_.serial;
    }
    changed_.notify_one();
}

LoopPlayer::Wanted LoopPlayer::_next(unsigned seen, int wait_ms)
{
    std::unique_lock lock(mutex_);
    const auto moved = [&] { return wanted_.serial != seen; };
    if (wait_ms < 0) {
        changed_.wait(lock, moved);
    } else {
        changed_.wait_for(lock, std::chrono::milliseconds(wait_ms), moved);
    }
    return wanted_;
}

// The sink is fed by hand rather than pulling: a pulling sink wakes its thread every 20 ms,
// which alone costs more than the whole idle game.
void LoopPlayer::run()
{
    Wanted wanted = _next(0, -1);
    while (!wanted.playing && !wanted.ending) {
        wanted = _next(wanted.serial, -1);
    }
    if (wanted.ending) {
        return;
    }
    Pcm pcm = [this] {  // the compressed file is let go once decoded
        const ResourceStore::Read read = store_->read(path_);
        return read.status == ResourceStore::Status::Ok ? decode(QByteArray::fromStdString(read.bytes)) : Pcm{};
    }();
    if (pcm.samples.isEmpty() || device_.isNull()) {
        return;  // silence: the music cannot be read, or there is nowhere to play it
    }
    LoopDevice loop(std::move(pcm.samples), pcm.format.bytesPerFrame());
    QAudioSink sink(device_, pcm.format);
    sink.setBufferSize(pcm.format.bytesForDuration(QUEUE_US));
    QIODevice* output = nullptr;
    int wake_ms = -1;
    QByteArray chunk;
    for (unsigned seen = 0;; wanted = _next(seen, output ? wake_ms : -1)) {
        seen = wanted.serial;
        if (wanted.ending) {
            break;
        }
        if (wanted.playing && !output) {
            loop.reset();
            output = sink.start();
            if (!output || sink.error() != QAudio::NoError) {
                return;  // the device refused: silence from here on
            }
            wake_ms = std::max<int>(MIN_WAKE_MS, pcm.format.durationForBytes(sink.bufferSize()) / 3000);
        } else if (!wanted.playing && output) {
            sink.stop();
            output = nullptr;
        }
        if (!output) {
            continue;
        }
        loop.set_gain(wanted.gain);
        eventDispatcher()->processEvents(QEventLoop::AllEvents);  // the sink's own notices
        const qint64 free = sink.bytesFree();
        chunk.resize(free);
        const qint64 taken = loop.read(chunk.data(), free);
        if (taken > 0) {
            output->write(chunk.constData(), taken);
        }
    }
    if (output) {
        sink.stop();
    }
}

}  // namespace tuckery
