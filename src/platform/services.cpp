/*
 * Keeps the single shared service table and opens web addresses through the launcher.
 */
#include "platform/services.h"

namespace platform {

Services& services()
{
    // A function-local static, created on first use; all its pointers stay null until installed.
    static Services current;
    return current;
}

} // namespace platform

namespace platform {

void openAddress(const QUrl& url)
{
    // When the launcher cannot open it, the message shows the address instead.
    if (!launcher().open(url))
        messageBox().information(
            QStringLiteral("No web browser is set up on this computer.\rThe address is: %1")
                .arg(url.toString()));
}

} // namespace platform
