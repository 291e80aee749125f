#pragma once
// One running copy per user data directory: each copy holds its own save document in memory,
// so two would silently overwrite each other's progress. A copy listens on a local socket, and
// only a copy that answers there keeps a later start from playing: the later start asks it to
// come to the front and ends. A lock file in the data directory keeps two starts at the same
// moment apart; a lock that cannot be taken never stops a player.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace tuckery {

class SingleCopy : public QObject {
    Q_OBJECT

public:
    static constexpr const char* LOCK_NAME = "tuckery.lock";

    enum class Start {
        locked,       // this copy holds the lock (a stale one was taken over)
        unlocked,     // no lock could be held here: the copy plays without one
        second_copy,  // a running copy answered and was asked to come to the front
    };

    explicit SingleCopy(const QString& data_dir);

    Start acquire();

Q_SIGNALS:
    // A later copy asked this one to come to the front.
    void woken();

private:
    QString _server_name() const;
    // Whether a running copy answers on the socket; answering it is what wakes it.
    bool _running_copy_answers() const;
    // A copy that took the lock a moment ago may not be listening yet: give it that moment.
    bool _starting_copy_answers() const;
    bool _lock_names_a_starting_copy() const;

    QString data_dir_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace tuckery
