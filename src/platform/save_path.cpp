/*
 * Gets a save path from the desktop file dialog, adds the default extension where none was typed
 * and, with the overwrite flag, confirms replacing an existing file.
 */
#include "platform/save_path.h"

#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString askSavePath(const FileDialogOptions& options)
{
    QString path = fileDialog().saveFileName(options);
    if (path.isEmpty())
        return {};
    // The extension is added before the existence check, so typing chart with a default of png
    // checks for chart.png.
    if (QFileInfo(path).suffix().isEmpty() && !options.defaultExtension.isEmpty())
        path += QLatin1Char('.') + options.defaultExtension;
    if ((options.flags & overwritePromptFlag) && QFileInfo::exists(path)) {
        const QString question = QStringLiteral("%1 already exists.\rDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path));
        if (!messageBox().question(question))
            return {};
    }
    return path;
}

} // namespace platform
