#include "screens/Music.h"

#include "core/Json.h"
#include "save/SaveGame.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tuckery {

Music::Music(QObject* parent) : QObject(parent)
{
    save_listener_.on(&SaveGame::settings_changed, [this] { update(); });
}

Music::~Music()
{
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

void Music::open_stream()
{
    if (player_) {
        return;
    }
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    player_->setSource(QUrl(QString::fromLatin1(SOURCE)));
    player_->setLoops(QMediaPlayer::Infinite);
    update();
}

void Music::update()
{
    if (!player_) {
        return;  // the stream opens soon and follows the settings then
    }
    const SaveGame* save = SaveGame::instance();
    const bool on = save && save->get_setting("music").is_boolean() && save->get_setting("music").get<bool>();
    if (!on) {
        player_->stop();
        return;
    }
    const double volume = std::clamp(Json::to_real(save->get_setting("music_volume"), 0.7), 0.0, 1.0);
    output_->setVolume(linear_gain(volume_db(volume)));
    if (player_->playbackState() != QMediaPlayer::PlayingState) {
        player_->play();
    }
}

bool Music::playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

double Music::volume_db(double volume) { return 20.0 * std::log10(std::max(0.001, volume)); }

float Music::linear_gain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace tuckery
