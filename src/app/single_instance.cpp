#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr qsizetype longestPath = 8192;
constexpr int answerWaitMs = 5000;
constexpr int pollMs = 5;

} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance()
{
    if (watcher)
        QDir(dropFolder()).removeRecursively();
}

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

QString SingleInstance::dropFolder() const
{
    return QFileInfo(lockFound).dir().filePath(QStringLiteral("zorvane-open"));
}

void SingleInstance::listen(std::function<void(const QString&)> open)
{
    if (!lock || !lock->isLocked())
        return;
    // Files left for a copy that has gone are not this copy's to open.
    QDir(dropFolder()).removeRecursively();
    if (!QDir().mkdir(dropFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning("zorvane: files cannot be handed to this copy: %s cannot be made",
                 qPrintable(dropFolder()));
        return;
    }
    watcher = std::make_unique<QFileSystemWatcher>(QStringList{dropFolder()});
    QObject::connect(watcher.get(), &QFileSystemWatcher::directoryChanged, watcher.get(),
                     [this, open] { takeHandedFiles(open); });
}

void SingleInstance::takeHandedFiles(const std::function<void(const QString&)>& open)
{
    const auto entries = QDir(dropFolder()).entryInfoList({QStringLiteral("*.path")}, QDir::Files);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        QByteArray bytes;
        if (entry.size() <= longestPath && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        // Gone is the sign to the copy that left it that it was taken.
        file.remove();
        const QString path = QString::fromUtf8(bytes);
        if (!QDir::isAbsolutePath(path) || path.contains(QChar(0)))
            continue;
        // Opening may ask the user: not inside the watcher's own signal.
        QMetaObject::invokeMethod(
            qApp, [open, path] { open(path); }, Qt::QueuedConnection);
    }
}

bool SingleInstance::handOver(const QString& path)
{
    if (lockFound.isEmpty())
        return false;
    // The running copy may still be starting: its lock comes a moment before its folder.
    QDeadlineTimer deadline(answerWaitMs);
    while (!QFileInfo(dropFolder()).isDir()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(pollMs);
    }
    const QString name =
        QDir(dropFolder())
            .filePath(QStringLiteral("%1.path").arg(QCoreApplication::applicationPid()));
    // Whole or not at all: the running copy never reads half a name.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QFileInfo(path).absoluteFilePath().toUtf8()) < 0 || !file.commit())
        return false;
    while (QFileInfo::exists(name)) {
        if (deadline.hasExpired())
            return !QFile::remove(name); // taken after all if it is gone now
        QThread::msleep(pollMs);
    }
    return true;
}
