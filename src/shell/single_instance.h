#pragma once

#include <QLockFile>
#include <memory>

// One running copy per user. The lock records the holder's process, so a copy that
// crashed or was killed leaves no lock behind that blocks the next start.
class SingleInstance {
public:
    bool acquire();
    static QString lockPath();

private:
    std::unique_ptr<QLockFile> lock;
};
