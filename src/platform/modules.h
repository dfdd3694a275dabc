#pragma once

#include <QFunctionPointer>
#include <QString>

namespace platform {

// A function of one of the program's own modules, found beside the program (the build),
// in the installation's private folder, or in the build folder for a program copied
// elsewhere; null when no module has it. The module stays loaded.
QFunctionPointer resolveInModule(const QString& module, const char* function);

} // namespace platform
