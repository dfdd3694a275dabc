#pragma once

#include <QLockFile>
#include <QStringList>
#include <memory>

// One running copy per user. The lock records the holder's process, so a copy that
// crashed or was killed leaves no lock behind that blocks the next start.
class SingleInstance {
public:
    // False only when another running copy holds the lock. A lock that cannot be made
    // at all (no writable folder) does not keep the program from starting.
    bool acquire();
    // Where the lock goes: the runtime folder, or the user's cache folder when that refuses it.
    static QStringList lockPaths();
    static QString lockPath() { return lockPaths().constFirst(); }

private:
    std::unique_ptr<QLockFile> lock;
};
