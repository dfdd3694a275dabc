#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// A path, then a line feed; the running copy answers "ok" once it has taken it.
constexpr qsizetype longestMessage = 8192;
constexpr int answerWaitMs = 5000;
const QByteArray taken = QByteArrayLiteral("ok\n");

// The handed-over line, once whole: an absolute path, or nothing for anything else.
std::optional<QString> handedPath(QLocalSocket* peer)
{
    if (!peer->canReadLine())
        return std::nullopt;
    const QString path = QString::fromUtf8(peer->readLine(longestMessage).chopped(1));
    if (!QDir::isAbsolutePath(path) || path.contains(QChar(0)))
        return QString();
    return path;
}

} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::lockPaths()
{
    const QString name = QStringLiteral("zorvane.lock");
    QStringList paths;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        paths.append(QDir(runtime).filePath(name));
    // The user's own cache folder, not the shared temporary one, where another user's
    // lock would stand in the way.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    paths.append(QDir(cache).filePath(name));
    return paths;
}

bool SingleInstance::acquire()
{
    if (lock && lock->isLocked())
        return true;
    for (const QString& path : lockPaths()) {
        lock = std::make_unique<QLockFile>(path);
        lockFound = path;
        // Never treat a live holder's lock as stale because of its age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return true;
        if (lock->error() == QLockFile::LockFailedError)
            return false;
    }
    lock.reset();
    lockFound.clear();
    return true;
}

QString SingleInstance::socketPath() const
{
    return QFileInfo(lockFound).dir().filePath(QStringLiteral("zorvane.socket"));
}

void SingleInstance::listen(std::function<void(const QString&)> open)
{
    if (!lock || !lock->isLocked())
        return;
    server = std::make_unique<QLocalServer>();
    // Only the user's own programs may hand over a file.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that was killed: the lock says no one serves it.
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath())) {
        qWarning("zorvane: files cannot be handed to this copy: %s",
                 qPrintable(server->errorString()));
        return;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this, open] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, open] {
                const auto path = handedPath(peer);
                if (!path) {
                    if (peer->bytesAvailable() > longestMessage)
                        peer->abort();
                    return;
                }
                if (!path->isEmpty()) {
                    peer->write(taken);
                    peer->flush();
                    // Opening may ask the user: not inside the socket's own signal.
                    QMetaObject::invokeMethod(
                        qApp, [open, path = *path] { open(path); }, Qt::QueuedConnection);
                }
                peer->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::handOver(const QString& path)
{
    if (lockFound.isEmpty())
        return false;
    // The running copy may still be starting: its lock comes a moment before its socket.
    QLocalSocket socket;
    QDeadlineTimer deadline(answerWaitMs);
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(answerWaitMs))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(QFileInfo(path).absoluteFilePath().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(answerWaitMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(answerWaitMs))
            return false;
    return socket.readLine() == taken;
}
