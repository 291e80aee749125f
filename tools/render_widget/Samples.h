#pragma once
// The widgets render_widget can draw, by name. Each factory builds a fresh widget without a parent.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tuckery::render {

struct Sample {
    std::string name;
    std::string about;
    std::function<QWidget*()> make;
    // Runs once the widget is shown at its size: clicks, scrolling, opening a layer.
    std::function<void(QWidget*)> after_show = {};
};

const std::vector<Sample>& samples();

// The kit's own sample: headings, body text, buttons, icons, panels and frames.
QWidget* kit_sample();
// The board in a campaign room at a moment of play: "fresh", "mid" or "solved".
QWidget* board_sample(const std::string& moment);
// The whole shell showing one screen ("home", "game", "guest_book", "rules", "profile", "streak").
QWidget* shell_sample(const char* screen);

}  // namespace tuckery::render
