/*
 * Creates the player at most once, in open_stream, and leaves it null without an output device.
 * Until then update() does nothing; afterwards it runs on each settings_changed and either plays
 * at the current gain or stops.
 */
#include "screens/Music.h"

#include "save/SaveGame.h"
#include "screens/LoopPlayer.h"
#include "ui/UI.h"
#include "ui/Volume.h"

#include <QMediaDevices>

namespace tuckery {

Music::Music(QObject* parent) : QObject(parent)
{
    save_listener_.on(&SaveGame::settings_changed, [this] { update(); });
}

Music::~Music() = default;

void Music::open_stream()
{
    if (opened_) {
        return;
    }
    // Set before the device test, so a later call does not look again; playing() needs it too.
    opened_ = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) {
        player_ = std::make_unique<LoopPlayer>(ResourceStore::backend(), SOURCE, device);
        player_->start();
    }
    update();
}

void Music::update()
{
    if (!player_) {
        return;  // the stream opens soon and follows the settings then, or there is no device
    }
    if (playing()) {
        player_->play(gain());
    } else {
        player_->stop();
    }
}

bool Music::playing() const { return opened_ && UI::setting_on("music"); }

float Music::gain() const { return Volume::of_setting("music_volume", DEFAULT_VOLUME); }

}  // namespace tuckery
