#pragma once
// What the game's window is, shared by main() and the start-up benchmark: the application's
// names, the resource store it reads from, the language it speaks, and the window's title, icon and first size.

class QWidget;

namespace tuckery {

class AppWindow {
public:
    AppWindow() = delete;

    // Names the application (they place the user data directory), embeds the store and
    // installs the player's language.
    static void set_up_application();
    // Title "Tuckery", Crumb's head as icon, a phone-like portrait size inside the screen.
    static void dress(QWidget& window);
};

}  // namespace tuckery
