#pragma once
// The one decibel rule of the volume settings, for the music and the sound effects alike: a
// setting from 0 to 1 is 20 log10 of itself in decibels, never below -60 dB, and Qt's audio
// outputs take that as a linear gain.

#include <string_view>

namespace tuckery {

class Volume {
public:
    Volume() = delete;

    static double decibels(double volume);
    static float linear_gain(double db);
    // The running save service's setting under key, clamped to 0 to 1 (fallback when it is no
    // number or there is no service), as that gain.
    static float of_setting(std::string_view key, double fallback);
};

}  // namespace tuckery
