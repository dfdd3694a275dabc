/*
 * Opens the per-user settings store under the fixed organisation and application names that every
 * caller gets from here.
 */
#include "platform/settings.h"

namespace platform {

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zorvane"), QStringLiteral("zorvane"));
}

} // namespace platform
