#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

QString SingleInstance::lockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("zorvane.lock"));
}

bool SingleInstance::acquire()
{
    if (lock && lock->isLocked())
        return true;
    lock = std::make_unique<QLockFile>(lockPath());
    // Never treat a live holder's lock as stale because of its age.
    lock->setStaleLockTime(0);
    return lock->tryLock(0);
}
