// tuckery: starts the save service in the user data directory, then builds and shows the shell.

#include "AppWindow.h"
#include "DataFolder.h"
#include "SingleCopy.h"

#include "save/SaveGame.h"
#include "screens/Main.h"
#include "ui/SaveBridge.h"

#include <QApplication>

using namespace tuckery;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppWindow::set_up_application();

    const QString data_dir = DataFolder::path();
    SingleCopy single_copy(data_dir);
    // Leaves before a SaveGame exists, so a second copy never opens the save the first one is
    // using.
    if (single_copy.acquire() == SingleCopy::Start::second_copy) {
        return 0;
    }

    SaveGame save(data_dir.toStdString());
    SaveBridge save_bridge(save);
    // Declared after the save and its bridge, so it is destroyed before them.
    Main window;
    AppWindow::dress(window);
    // Queued, so the quit runs from the event loop after the emitting code has returned.
    QObject::connect(&window, &Main::quit_requested, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&single_copy, &SingleCopy::woken, &window, [&window] {
        // Restores a minimized window, which raising alone would not do.
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}
