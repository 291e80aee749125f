/*
 * Opens the settings sheet over a Main and brings it to a chosen state. The order is fixed:
 * screen, sheet, scrolling, the caller's step, then clock ticks that finish the animations.
 */
#include "SheetSample.h"
#include "Samples.h"

#include "screens/Main.h"
#include "screens/SettingsSheet.h"
#include "ui/FrameClock.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace tuckery::render {

// Does nothing when no visible button has that text.
void press(SettingsSheet& sheet, const char* english)
{
    if (KitButton* button = button_of(&sheet, SettingsSheet::tr(english))) {
        button->click();
    }
}

void open_sheet_sample(QWidget* widget, const char* mode, const std::function<void(SettingsSheet&)>& then, bool to_end)
{
    auto* shell = qobject_cast<Main*>(widget);
    if (!shell) {
        return;
    }
    const QString name = QString::fromLatin1(mode);
    if (name == QStringLiteral("game")) {
        shell->show_screen(QStringLiteral("game"), false);
    }
    shell->open_settings(name);
    SettingsSheet* sheet = shell->settings_sheet();
    // Lets the pending layout run first, so the scroll bar's maximum below fits the list.
    QApplication::processEvents();
    if (to_end) {
        sheet->list()->verticalScrollBar()->setValue(sheet->list()->verticalScrollBar()->maximum());
    }
    if (then) {
        then(*sheet);
    }
    // The frames of the rise and the fades, at once.
    for (int frame = 0; frame < 4; ++frame) {
        FrameClock::instance().tick(1.0);
    }
    QApplication::processEvents();
}

void rising_sheet_sample(QWidget* widget)
{
    if (auto* shell = qobject_cast<Main*>(widget)) {
        shell->open_settings(QStringLiteral("home"));
        // A third of the slide time in seconds: 300 ms would give 0.1. The 3000.0 keeps the
        // division in floating point.
        FrameClock::instance().tick(SettingsSheet::SLIDE_MS / 3000.0);
        QApplication::processEvents();
    }
}

}  // namespace tuckery::render
