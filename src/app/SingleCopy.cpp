#include "SingleCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace tuckery {

namespace {

constexpr int WAKE_TIMEOUT_MS = 500;

}  // namespace

SingleCopy::SingleCopy(const QString& data_dir)
    : data_dir_(QDir(data_dir).absolutePath()), lock_(QDir(data_dir_).filePath(QString::fromLatin1(LOCK_NAME)))
{
    // Stale means its process is gone; a live copy never loses the lock to age.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->deleteLater();
            Q_EMIT woken();
        }
    });
}

bool SingleCopy::acquire()
{
    QDir().mkpath(data_dir_);
    if (!lock_.tryLock(0)) {
        return false;
    }
    QLocalServer::removeServer(_server_name());  // a socket file left by a crash
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(_server_name());
    return true;
}

bool SingleCopy::wake_running_copy() const
{
    QLocalSocket socket;
    socket.connectToServer(_server_name());
    return socket.waitForConnected(WAKE_TIMEOUT_MS);
}

QString SingleCopy::_server_name() const
{
    const QByteArray digest = QCryptographicHash::hash(data_dir_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tuckery-") + QString::fromLatin1(digest);
}

}  // namespace tuckery
