#pragma once

#include <QUrl>

namespace platform {

// Opens an address in the user's own browser; the outcome is not reported.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void open(const QUrl& url) = 0;
};

} // namespace platform
