/*
 * Builds a new Main, already switched to the named screen, for the caller to own.
 */
#include "Samples.h"

#include "screens/Main.h"

#include <QString>

namespace tuckery::render {

QWidget* shell_sample(const char* screen)
{
    auto* shell = new Main;
    shell->show_screen(QString::fromLatin1(screen), false);
    return shell;
}

}  // namespace tuckery::render
