#pragma once

#include <QSettings>
#include <memory>

namespace platform {

// The per-user settings store that all three programs share: the registry on Windows,
// an INI file elsewhere. Its name is the desktop program's, so the reminder's date kept
// by earlier versions is still found.
std::unique_ptr<QSettings> userSettings();

} // namespace platform
