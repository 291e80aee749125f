// tuckery: starts the save service in the user data directory, then builds and shows the shell.

#include "AppWindow.h"
#include "SingleCopy.h"

#include "save/SaveGame.h"
#include "screens/Main.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

using namespace tuckery;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppWindow::set_up_application();

    const QString data_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    SingleCopy single_copy(data_dir);
    if (!single_copy.acquire()) {
        if (!single_copy.wake_running_copy()) {
            QMessageBox::information(nullptr, QStringLiteral("Tuckery"),
                                     QStringLiteral("Tuckery is already open on this computer."));
        }
        return 0;
    }

    SaveGame save(data_dir.toStdString());
    Main window;
    AppWindow::dress(window);
    QObject::connect(&window, &Main::quit_requested, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&single_copy, &SingleCopy::woken, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}
