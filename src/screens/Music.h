#pragma once
// The lounge music: one looping stream whose playing and volume follow the music settings.
// Without an audio device it stays silent and never complains.

#include "ui/SaveListener.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace tuckery {

class Music : public QObject {
    Q_OBJECT

public:
    static constexpr const char* SOURCE = "qrc:/assets/audio/lounge_main.mp3";
    static constexpr double DEFAULT_VOLUME = 0.7;

    explicit Music(QObject* parent = nullptr);
    ~Music() override;

    // Makes the player with the looping lounge stream and follows the settings from then on.
    // The media back end takes tens of milliseconds to wake, so the shell calls this once its
    // first frame is painted.
    void open_stream();
    // Follows the settings "music" and "music_volume": starts, stops or changes the volume.
    void update();
    bool playing() const;
    // Null until the stream is open.
    QMediaPlayer* player() const { return player_; }

private:
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    SaveListener save_listener_;
};

}  // namespace tuckery
