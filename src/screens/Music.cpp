#include "screens/Music.h"

#include "save/SaveGame.h"
#include "ui/Volume.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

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
    output_->setVolume(Volume::of_setting("music_volume", DEFAULT_VOLUME));
    if (player_->playbackState() != QMediaPlayer::PlayingState) {
        player_->play();
    }
}

bool Music::playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

}  // namespace tuckery
