#pragma once
// The game's one way to the handheld's vibrator. Only Android vibrates; a test can stand in
// for an Android device and receive the pulses instead.

#include <functional>

namespace tuckery {

class Vibration {
public:
    using Motor = std::function<void(int milliseconds)>;

    Vibration() = delete;

    // True on Android, and while a test motor is installed.
    static bool on_android();
    // One pulse; nothing happens where on_android() is false.
    static void vibrate(int milliseconds);

    // Pretends to be Android with pulses going to motor; an empty motor ends the pretence.
    static void set_test_motor(Motor motor);
};

}  // namespace tuckery
