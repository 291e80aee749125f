/*
 * Prepares the application as a whole first, then a single window. Both steps need a living
 * QApplication: dress() loads a pixmap for the icon and asks for the primary screen to choose the
 * size.
 */
#include "AppWindow.h"

#include "core/ResourceStore.h"
#include "ui/Language.h"
#include "ui/QtLog.h"
#include "ui/QtResourceStore.h"
#include "ui/Resources.h"
#include "ui/Version.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace tuckery {

namespace {

constexpr QSize WINDOW_SIZE = {420, 880};
constexpr int SCREEN_EDGE = 40;

QSize window_size()
{
    // Without a screen there is nothing to fit into, so the full size is used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return WINDOW_SIZE;
    }
    const QSize room = screen->availableSize() - QSize(SCREEN_EDGE, SCREEN_EDGE);
    // Each side shrinks on its own: 1366 x 768 available leaves 1326 x 728, which gives a window
    // of 420 x 728. The lower bound of 1 keeps the size positive on a tiny screen.
    return {std::clamp(room.width(), 1, WINDOW_SIZE.width()), std::clamp(room.height(), 1, WINDOW_SIZE.height())};
}

}  // namespace

void AppWindow::set_up_application()
{
    QApplication::setApplicationName(QStringLiteral("Tuckery"));
    QApplication::setOrganizationName(QStringLiteral("Tuckery"));
    // Lets desktops match the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tuckery.Tuckery"));
    QApplication::setApplicationVersion(QString::fromUtf8(Version::BUILD_LABEL.data(), Version::BUILD_LABEL.size()));
    QtLog::install();
    ResourceStore::set_backend(std::make_shared<QtResourceStore>());
    Language::install();
}

void AppWindow::dress(QWidget& window)
{
    window.setWindowTitle(QCoreApplication::translate("AppWindow", "Tuckery"));
    window.setWindowIcon(QIcon(Resources::pixmap("art/crumb_head.png")));
    window.resize(window_size());
}

}  // namespace tuckery
