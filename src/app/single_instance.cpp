#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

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
        // Never treat a live holder's lock as stale because of its age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return true;
        if (lock->error() == QLockFile::LockFailedError)
            return false;
    }
    lock.reset();
    return true;
}
