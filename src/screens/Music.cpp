#include "screens/Music.h"

#include "core/Json.h"
#include "save/SaveGame.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tuckery {

Music::Music(QObject* parent) : QObject(parent)
{
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    player_->setSource(QUrl(QString::fromLatin1(SOURCE)));
    player_->setLoops(QMediaPlayer::Infinite);
    if (auto* save = SaveGame::instance()) {
        settings_listener_ = save->settings_changed.connect([this] { update(); });
    }
    update();
}

Music::~Music()
{
    if (auto* save = SaveGame::instance(); save && settings_listener_ != 0) {
        save->settings_changed.disconnect(settings_listener_);
    }
    player_->stop();
    player_->setSource(QUrl());
}

void Music::update()
{
    const SaveGame* save = SaveGame::instance();
    const bool on = save && save->get_setting("music").is_boolean() && save->get_setting("music").get<bool>();
    if (!on) {
        start_pending_ = false;
        player_->stop();
        return;
    }
    const double volume = std::clamp(Json::to_real(save->get_setting("music_volume"), 0.7), 0.0, 1.0);
    output_->setVolume(linear_gain(volume_db(volume)));
    if (player_->playbackState() != QMediaPlayer::PlayingState && !start_pending_) {
        // Started from the event loop: the first frame is not held up by the stream opening.
        start_pending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (start_pending_) {
                start_pending_ = false;
                player_->play();
            }
        });
    }
}

bool Music::playing() const { return start_pending_ || player_->playbackState() == QMediaPlayer::PlayingState; }

double Music::volume_db(double volume) { return 20.0 * std::log10(std::max(0.001, volume)); }

float Music::linear_gain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace tuckery
