#pragma once
// The settings sheet over the whole shell, at a chosen moment.

class QWidget;

namespace tuckery::render {

// Opens the sheet of shell (a Main) in mode ("home" or "game"), then presses the visible button
// whose text is press (nothing when empty), scrolls the list to its end when to_end, and lets
// every rise and fade finish.
void open_sheet_sample(QWidget* shell, const char* mode, const char* press = "", bool to_end = false);

// Opens the sheet of shell over the lobby and stops its rise halfway.
void rising_sheet_sample(QWidget* shell);

}  // namespace tuckery::render
