// tuckery: starts the save service in the user data directory, then builds and shows the shell.

#include "SingleCopy.h"

#include "save/SaveGame.h"
#include "screens/Main.h"
#include "ui/QtLog.h"
#include "ui/QtResourceStore.h"
#include "ui/Resources.h"
#include "ui/Version.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

using namespace tuckery;

namespace {

constexpr QSize WINDOW_SIZE = {420, 880};
constexpr int SCREEN_EDGE = 40;

// Portrait, phone-like, and never taller or wider than the screen it opens on.
QSize window_size()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return WINDOW_SIZE;
    }
    const QSize room = screen->availableSize() - QSize(SCREEN_EDGE, SCREEN_EDGE);
    return {std::clamp(WINDOW_SIZE.width(), 1, std::max(1, room.width())),
            std::clamp(WINDOW_SIZE.height(), 1, std::max(1, room.height()))};
}

void bring_to_front(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tuckery"));
    QApplication::setOrganizationName(QStringLiteral("Tuckery"));
    QApplication::setApplicationVersion(QString::fromUtf8(Version::BUILD_LABEL.data(), Version::BUILD_LABEL.size()));
    QtLog::install();
    ResourceStore::set_backend(std::make_shared<QtResourceStore>());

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
    window.setWindowTitle(QStringLiteral("Tuckery"));
    window.setWindowIcon(QIcon(Resources::pixmap("art/crumb_head.png")));
    window.resize(window_size());
    QObject::connect(&window, &Main::quit_requested, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&single_copy, &SingleCopy::woken, &window, [&window] { bring_to_front(window); });
    window.show();
    return QApplication::exec();
}
