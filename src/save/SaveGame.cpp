#include "save/SaveGame.h"

// Interim service: settings in memory only, until the save issue lands the full document.

namespace tuckery {
namespace {

SaveGame* running = nullptr;
json interim_settings = json::object();

}  // namespace

SaveGame::SaveGame(std::filesystem::path) { running = this; }

SaveGame::~SaveGame()
{
    if (running == this) {
        running = nullptr;
    }
}

SaveGame* SaveGame::instance() { return running; }

json SaveGame::get_setting(std::string_view key) const
{
    const auto it = interim_settings.find(key);
    return it == interim_settings.end() ? json() : *it;
}

void SaveGame::set_setting(std::string_view key, const json& value)
{
    interim_settings[std::string(key)] = value;
    settings_changed.emit();
}

}  // namespace tuckery
