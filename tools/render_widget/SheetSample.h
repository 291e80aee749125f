#pragma once
// The settings sheet over the whole shell, at a chosen moment.

#include <functional>

class QWidget;

namespace tuckery {
class SettingsSheet;
}

namespace tuckery::render {

// Opens the sheet of shell (a Main) in mode ("home" or "game"), scrolls the list to its end when
// to_end, then runs then on the sheet (a press, a picker opened), and lets every rise and fade
// finish.
void open_sheet_sample(QWidget* shell, const char* mode, const std::function<void(SettingsSheet&)>& then = {},
                       bool to_end = false);
// Presses the sheet's visible button that reads the sheet's text english, in the shown language.
void press(SettingsSheet& sheet, const char* english);

// Opens the sheet of shell over the lobby and stops its rise halfway.
void rising_sheet_sample(QWidget* shell);

}  // namespace tuckery::render
