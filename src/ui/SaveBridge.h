#pragma once
// The save service's writer bound to the Qt application: what its writes came to is taken on the
// UI thread through the event loop, and everything handed over is on disk before the app quits
// or goes to the background.

#include <QObject>

namespace tuckery {

class SaveGame;

class SaveBridge : public QObject {
    Q_OBJECT

public:
    // Lives no longer than the service.
    explicit SaveBridge(SaveGame& save, QObject* parent = nullptr);
    ~SaveBridge() override;
    SaveBridge(const SaveBridge&) = delete;
    SaveBridge& operator=(const SaveBridge&) = delete;

private:
    SaveGame& save_;
};

}  // namespace tuckery
