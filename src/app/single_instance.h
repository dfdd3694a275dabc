#pragma once

#include <QLockFile>
#include <QStringList>
#include <functional>
#include <memory>

class QFileSystemWatcher;

// One running copy per user. The lock records the holder's process, so a copy that
// crashed or was killed leaves no lock behind that blocks the next start. Beside the lock,
// in a folder only the user can reach, copies started later leave the saved readings they
// were given for the running copy, which takes them from there.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();

    // False only when another running copy holds the lock. A lock that cannot be made
    // at all (no writable folder) does not keep the program from starting.
    bool acquire();
    // While this copy holds the lock, each file handed over goes to `open`.
    void listen(std::function<void(const QString&)> open);
    // From a copy that found another running: gives it the file, true once it took it.
    bool handOver(const QString& path);

    // Where the lock goes: the runtime folder, or the user's cache folder when that refuses it.
    static QStringList lockPaths();
    static QString lockPath() { return lockPaths().constFirst(); }

private:
    QString dropFolder() const;
    void takeHandedFiles(const std::function<void(const QString&)>& open);

    std::unique_ptr<QLockFile> lock;
    QString lockFound; // the lock this copy holds, or the one it found held
    std::unique_ptr<QFileSystemWatcher> watcher;
};
