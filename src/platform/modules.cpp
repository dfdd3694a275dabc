/*
 * Finds an exported function by trying the module in the program's folder, then in two folders set
 * at build time, returning the first hit or null.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

QFunctionPointer resolveInModule(const QString& module, const char* function)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& dir :
         {programs.path(), programs.filePath(QStringLiteral(ZORVANE_MODULES_FROM_PROGRAMS)),
          QStringLiteral(ZORVANE_MODULE_DIR)}) {
        QLibrary library(QDir(dir).filePath(module));
        if (const QFunctionPointer found = library.resolve(function))
            return found;
    }
    return nullptr;
}

} // namespace platform
