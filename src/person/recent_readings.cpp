#include "person/recent_readings.h"

#include "platform/settings.h"

#include <QFileInfo>

namespace {

const QString recentKey = QStringLiteral("RecentReadings");

QStringList storedList()
{
    return platform::userSettings()->value(recentKey).toStringList();
}

} // namespace

QStringList recentReadings()
{
    QStringList shown;
    for (const QString& path : storedList())
        if (QFileInfo(path).isFile() && shown.size() < recentReadingsKept)
            shown.append(path);
    return shown;
}

void noteRecentReading(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = storedList();
    list.removeAll(absolute);
    list.prepend(absolute);
    // A few beyond those shown, so that a file on a drive not mounted today comes back.
    while (list.size() > 2 * recentReadingsKept)
        list.removeLast();
    platform::userSettings()->setValue(recentKey, list);
}
