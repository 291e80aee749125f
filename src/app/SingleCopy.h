#pragma once
// One running copy per user data directory: each copy holds its own save document in memory,
// so two would silently overwrite each other's progress. The first copy holds a lock file in
// the data directory and listens for later copies, which ask it to come to the front.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tuckery {

class SingleCopy : public QObject {
    Q_OBJECT

public:
    static constexpr const char* LOCK_NAME = "tuckery.lock";

    explicit SingleCopy(const QString& data_dir);

    // Takes the lock (a stale one, left by a crash, is taken over). False when another copy runs.
    bool acquire();
    // For a later copy: asks the running one to show its window; whether it answered.
    bool wake_running_copy() const;

Q_SIGNALS:
    // A later copy asked this one to come to the front.
    void woken();

private:
    QString _server_name() const;

    QString data_dir_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace tuckery
