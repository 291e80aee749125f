#pragma once
// The lounge music: one loop whose playing and volume follow the music settings. It is decoded
// once into memory and played from there on its own thread (LoopPlayer). Without a sound device
// it stays silent, decodes nothing and never complains.

#include "ui/SaveListener.h"

#include <QObject>

#include <memory>

namespace tuckery {

class LoopPlayer;

class Music : public QObject {
    Q_OBJECT

public:
    static constexpr const char* SOURCE = "assets/audio/lounge_main.mp3";
    static constexpr double DEFAULT_VOLUME = 0.7;

    explicit Music(QObject* parent = nullptr);
    ~Music() override;

    // Looks for the sound device and follows the settings from then on. The media back end
    // takes tens of milliseconds to wake, so the shell calls this once its first frame is
    // painted; the loop is decoded the first time it should play.
    void open_stream();
    // Follows the settings "music" and "music_volume": starts, stops or changes the volume.
    void update();
    // Whether the loop plays, as heard wherever there is a sound device.
    bool playing() const;
    // The linear gain the loop plays at, from "music_volume" by the decibel rule.
    float gain() const;
    // Null until the stream is open, and without a sound device.
    LoopPlayer* player() const { return player_.get(); }

private:
    bool opened_ = false;
    std::unique_ptr<LoopPlayer> player_;
    SaveListener save_listener_;
};

}  // namespace tuckery
