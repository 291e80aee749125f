#pragma once
// The widgets render_widget can draw, by name. Each factory builds a fresh widget without a parent.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class QString;
class QWidget;

namespace tuckery {
class KitButton;
}

namespace tuckery::render {

struct Sample {
    std::string name;
    std::string about;
    std::function<QWidget*()> make;
    // Runs once the widget is shown at its size: clicks, scrolling, opening a layer.
    std::function<void(QWidget*)> after_show = {};
};

const std::vector<Sample>& samples();

// For tests over every sample: the sample's name in a failure (rather than the bytes of its
// factories), and its name as a test's, letters and digits only.
void PrintTo(const Sample& sample, std::ostream* out);
std::string test_name(const Sample& sample);

// The kit button below root that reads text and would show with it; null when there is none.
KitButton* button_of(QWidget* root, const QString& text);

// The kit's own sample: headings, body text, buttons, icons, panels and frames.
QWidget* kit_sample();
// The board in a campaign room at a moment of play: "fresh", "mid" or "solved".
QWidget* board_sample(const std::string& moment);
// After show: the board (or the first one shown inside the widget) played from the keys, its
// focus ring on a cell.
void board_keys(QWidget* widget);
// After show: a Tab from the page's first kit button, so the next one shows its focus ring.
void kit_keys(QWidget* page);
// The whole shell showing one screen ("home", "game", "guest_book", "rules", "profile", "streak").
QWidget* shell_sample(const char* screen);

}  // namespace tuckery::render
