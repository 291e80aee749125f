#pragma once
// The game's sound effects: short clips read once, each played at its event while the setting
// "sfx" is on, at "sfx_volume" by the music's decibel rule. Without a sound device, and for a
// clip whose file is missing or damaged, the game plays on silently. A test recorder stands in
// for the device.

#include <QObject>

#include <array>
#include <functional>
#include <string>
#include <string_view>

class QAbstractButton;
class QSoundEffect;

namespace tuckery {

class SoundEffects : public QObject {
    Q_OBJECT

public:
    enum class Effect {
        CrossMarked,
        CrossCleared,
        GuestPlaced,
        Mistake,
        Hint,
        RoomSolved,
        CampaignFinished,
        RewardClaimed,
        Tap,
        Whoosh,
    };
    static constexpr std::size_t COUNT = static_cast<std::size_t>(Effect::Whoosh) + 1;  // Whoosh stays last
    static constexpr double DEFAULT_VOLUME = 0.8;

    // The clip's name, and its file in the resource store: "assets/audio/<name>.wav".
    static std::string_view name(Effect effect);
    static std::string path(Effect effect);

    // The game's one player; play() reaches it from anywhere while it lives.
    explicit SoundEffects(QObject* parent = nullptr);
    ~SoundEffects() override;

    // Reads every clip. The sound device takes a moment to wake, so the shell calls this once
    // its first frame is painted; later calls change nothing.
    void load();
    bool loaded(Effect effect) const { return loaded_[index(effect)]; }

    // The effect, unless "sfx" is off, its clip is not loaded, or it is the whoosh of a moving
    // layer while "reduce_motion" is on.
    static void play(Effect effect);

    // The kit's buttons and switches: the tap plays once a click's own work is done, so the
    // effects switch is heard as it turns on and not as it turns off.
    static void tap_on_click(QAbstractButton* button);

    // Tests: clips load without a device, and play() hands each effect with its gain here
    // instead; an empty recorder ends that.
    using Recorder = std::function<void(Effect effect, float gain)>;
    static void set_test_recorder(Recorder recorder);

private:
    static std::size_t index(Effect effect) { return static_cast<std::size_t>(effect); }
    void _play(Effect effect) const;

    bool load_run_ = false;
    std::array<bool, COUNT> loaded_{};
    std::array<QSoundEffect*, COUNT> clips_{};  // null under the test recorder
};

}  // namespace tuckery
