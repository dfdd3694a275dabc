#pragma once

#include <QSettings>
#include <memory>

namespace platform {

// The per-user settings store, named after the executable as the reminder's setting
// has always been; the registry on Windows, an INI file elsewhere.
std::unique_ptr<QSettings> userSettings();

} // namespace platform
