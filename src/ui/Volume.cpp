/*
 * Turns a volume setting into a linear gain by way of decibels.
 */
#include "ui/Volume.h"

#include "core/Json.h"
#include "save/SaveGame.h"

#include <algorithm>
#include <cmath>

namespace tuckery {

// The floor keeps log10 from minus infinity: 0 gives -60 dB, a gain of 0.001, and 0.5 about -6 dB.
double Volume::decibels(double volume) { return 20.0 * std::log10(std::max(0.001, volume)); }

float Volume::linear_gain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

float Volume::of_setting(std::string_view key, double fallback)
{
    const SaveGame* save = SaveGame::instance();
    const double volume = save ? Json::to_real(save->get_setting(key), fallback) : fallback;
    return linear_gain(decibels(std::clamp(volume, 0.0, 1.0)));
}

}  // namespace tuckery
