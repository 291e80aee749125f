#include "SingleCopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

namespace tuckery {

namespace {

constexpr int WAKE_TIMEOUT_MS = 500;
constexpr int START_WAIT_MS = 500;
constexpr int START_POLL_MS = 20;

}  // namespace

SingleCopy::SingleCopy(const QString& data_dir)
    : data_dir_(QDir(data_dir).absolutePath()), lock_(QDir(data_dir_).filePath(QString::fromLatin1(LOCK_NAME)))
{
    // Age never makes a lock stale: whether anyone holds it decides.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->deleteLater();
            Q_EMIT woken();
        }
    });
}

SingleCopy::Start SingleCopy::acquire()
{
    if (_running_copy_answers()) {
        return Start::second_copy;
    }
    QDir().mkpath(data_dir_);
    // A lock nobody holds (a crash's, another machine's, an empty or garbled one) is taken over;
    // one held by a process is left to it.
    bool locked = lock_.tryLock(0);
    if (!locked && lock_.error() == QLockFile::LockFailedError) {
        locked = lock_.removeStaleLockFile() && lock_.tryLock(0);
        if (!locked && _lock_names_a_starting_copy() && _starting_copy_answers()) {
            return Start::second_copy;
        }
    }
    // Listening also without the lock, so that a later start still finds this copy.
    QLocalServer::removeServer(_server_name());  // a socket file left by a crash
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(_server_name());
    return locked ? Start::locked : Start::unlocked;
}

bool SingleCopy::_running_copy_answers() const
{
    QLocalSocket socket;
    socket.connectToServer(_server_name());
    return socket.waitForConnected(WAKE_TIMEOUT_MS);
}

bool SingleCopy::_starting_copy_answers() const
{
    const QDeadlineTimer deadline(START_WAIT_MS);
    while (!deadline.hasExpired()) {
        if (_running_copy_answers()) {
            return true;
        }
        QThread::msleep(START_POLL_MS);
    }
    return false;
}

bool SingleCopy::_lock_names_a_starting_copy() const
{
    qint64 pid = 0;
    QString host;
    QString app;
    return QFileInfo(lock_.fileName()).isFile() && lock_.getLockInfo(&pid, &host, &app) &&
           host == QSysInfo::machineHostName();
}

QString SingleCopy::_server_name() const
{
    const QByteArray digest = QCryptographicHash::hash(data_dir_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tuckery-") + QString::fromLatin1(digest);
}

}  // namespace tuckery
