/*
 * Wraps the platform file dialog with a remembered folder for each default extension, kept in user
 * settings under Folders/ and the lowered extension, or any when there is none.
 */
#include "platform/ask_path.h"

#include "platform/services.h"
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString folderKey(const FileDialogOptions& options)
{
    const QString kind = options.defaultExtension.isEmpty() ? QStringLiteral("any")
                                                            : options.defaultExtension.toLower();
    return QStringLiteral("Folders/") + kind;
}

// A folder since removed is not offered: the dialog falls back to its own choice.
void offerLastFolder(FileDialogOptions& options)
{
    const QString folder = userSettings()->value(folderKey(options)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        options.folder = folder;
}

QString rememberFolder(const FileDialogOptions& options, const QString& path)
{
    // A cancelled dialog gives an empty path and leaves the stored folder as it was.
    if (!path.isEmpty())
        userSettings()->setValue(folderKey(options), QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString askOpenPath(FileDialogOptions options)
{
    offerLastFolder(options);
    return rememberFolder(options, fileDialog().openFileName(options));
}

QString askSavePath(FileDialogOptions options)
{
    offerLastFolder(options);
    QString path = fileDialog().saveFileName(options);
    if (path.isEmpty())
        return {};
    // A typed name smith with default num becomes smith.num before the overwrite check, so the
    // prompt concerns the file actually written.
    if (QFileInfo(path).suffix().isEmpty() && !options.defaultExtension.isEmpty())
        path += QLatin1Char('.') + options.defaultExtension;
    if ((options.flags & overwritePromptFlag) && QFileInfo::exists(path)) {
        const QString question = QStringLiteral("%1 already exists.\rDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path));
        // No counts the same as cancelling: an empty path.
        if (!messageBox().question(question))
            return {};
    }
    return rememberFolder(options, path);
}

} // namespace platform
