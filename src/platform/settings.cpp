#include "platform/settings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

std::unique_ptr<QSettings> userSettings()
{
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Zorvane"), appName);
}

} // namespace platform
