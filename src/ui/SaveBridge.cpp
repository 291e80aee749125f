#include "ui/SaveBridge.h"

#include "save/SaveGame.h"

#include <QGuiApplication>

#include <utility>

namespace tuckery {

SaveBridge::SaveBridge(SaveGame& save, QObject* parent) : QObject(parent), save_(save)
{
    // Called on the writer's thread: the answer is taken on this one, from its event loop.
    save_.set_answer_post([this](std::function<void()> take) {
        QMetaObject::invokeMethod(this, std::move(take), Qt::QueuedConnection);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { save_.flush(); });
    // A phone may end an app in the background without a word.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
            save_.flush();
        }
    });
}

SaveBridge::~SaveBridge() { save_.set_answer_post(nullptr); }

}  // namespace tuckery
