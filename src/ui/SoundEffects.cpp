/*
 * Plays short clips through one registered player that static calls can reach. load() runs once
 * and marks the clips whose WAV header reads well; play() then checks the player, the clip and the
 * settings before a sound goes out. A test recorder replaces the device in both steps, so it has
 * to be set before load().
 */
#include "ui/SoundEffects.h"

#include "core/ResourceStore.h"
#include "core/WavHeader.h"
#include "ui/UI.h"
#include "ui/Volume.h"

#include <QAbstractButton>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace tuckery {
namespace {

// In the order of Effect, since name() indexes by its value. The assertion below checks only the
// number of names, so a swapped pair would still compile.
constexpr std::string_view NAMES[] = {
    "cross_marked", "cross_cleared", "guest_placed", "mistake", "hint",
    "room_solved",  "campaign_finished", "reward_claimed", "tap", "whoosh",
};
static_assert(std::size(NAMES) == SoundEffects::COUNT, "a name for every effect");

SoundEffects*& the_player()
{
    static SoundEffects* player = nullptr;
    return player;
}

SoundEffects::Recorder& recorder()
{
    static SoundEffects::Recorder recorder;
    return recorder;
}

}  // namespace

std::string_view SoundEffects::name(Effect effect) { return NAMES[index(effect)]; }

std::string SoundEffects::path(Effect effect) { return "assets/audio/" + std::string(name(effect)) + ".wav"; }

SoundEffects::SoundEffects(QObject* parent) : QObject(parent) { the_player() = this; }

SoundEffects::~SoundEffects()
{
    // A player made later has taken the place over, and destroying an older one must not
    // unregister it.
    if (the_player() == this) {
        the_player() = nullptr;
    }
}

void SoundEffects::load()
{
    if (load_run_) {
        return;
    }
    // Set before the device is looked for, so a run that starts without one stays silent even if a
    // device appears later.
    load_run_ = true;
    const QAudioDevice device = recorder() ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
    if (!recorder() && device.isNull()) {
        return;  // no sound device: a silent run
    }
    for (std::size_t i = 0; i < COUNT; ++i) {
        const auto effect = static_cast<Effect>(i);
        // Checked here first, so a damaged file never reaches the device.
        if (!WavHeader::read(ResourceStore::read(path(effect)).bytes)) {
            continue;
        }
        loaded_[i] = true;
        if (!recorder()) {
            // Owned by this player as its QObject parent, which deletes it.
            clips_[i] = new QSoundEffect(device, this);
            clips_[i]->setSource(QUrl(QStringLiteral("qrc:/") + QString::fromStdString(path(effect))));
        }
    }
}

void SoundEffects::play(Effect effect)
{
    const SoundEffects* player = the_player();
    // In a silent run no clip is marked as loaded, so the effect stops here.
    if (!player || !player->loaded(effect) || !UI::setting_on("sfx") ||
        (effect == Effect::Whoosh && UI::motion_reduced())) {
        return;
    }
    player->_play(effect);
}

void SoundEffects::_play(Effect effect) const
{
    // Read at each play, so a changed volume counts from the next effect on.
    const float gain = Volume::of_setting("sfx_volume", DEFAULT_VOLUME);
    if (recorder()) {
        recorder()(effect, gain);
        return;
    }
    if (QSoundEffect* clip = clips_[index(effect)]) {
        clip->setVolume(gain);
        clip->play();
    }
}

void SoundEffects::tap_on_click(QAbstractButton* button)
{
    // Queued on the application, so the tap is heard even when the click takes its button down.
    QObject::connect(button, &QAbstractButton::clicked, QCoreApplication::instance(), [] { play(Effect::Tap); },
                     Qt::QueuedConnection);
}

// Clips loaded under a recorder have no QSoundEffect, so after it is cleared that player stays
// silent.
void SoundEffects::set_test_recorder(Recorder recorder_in) { recorder() = std::move(recorder_in); }

}  // namespace tuckery
