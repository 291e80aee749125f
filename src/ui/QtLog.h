#pragma once
// Routes the game's log into Qt's message output, so warnings land wherever the platform
// shows Qt's (the terminal on desktops, logcat on Android).

namespace tuckery {

class QtLog {
public:
    static void install();
};

}  // namespace tuckery
