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
};

const std::vector<Sample>& samples();

// The kit's own sample: headings, body text, buttons, icons, panels and frames.
QWidget* kit_sample();
// The board in a campaign room at a moment of play: "fresh", "mid" or "solved".
QWidget* board_sample(const std::string& moment);

}  // namespace tuckery::render
