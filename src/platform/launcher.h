#pragma once

#include <QUrl>

namespace platform {

// Opens an address in the user's own browser. False when nothing could open it.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool open(const QUrl& url) = 0;
};

// Opens the address, or tells the user, with the address, that no browser is set up.
void openAddress(const QUrl& url);

} // namespace platform
