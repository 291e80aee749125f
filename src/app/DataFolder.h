#pragma once
// The user data directory the game keeps its save in: the platform's own place for it, read by
// the XDG rules where they apply.

#include <QString>

namespace tuckery {

class DataFolder {
public:
    DataFolder() = delete;

    // A relative XDG_DATA_HOME is ignored, as the rules say, so the save never follows the
    // working folder; without HOME the account's own home is used instead of the root folder.
    // Both fixes are made to the environment, so every other path Qt hands out agrees.
    static QString path();
};

}  // namespace tuckery
