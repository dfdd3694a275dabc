#include "dictionary/location.h"

#include "platform/atomic_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString fileName = QStringLiteral("numerology.dll");

// Whole or not at all, so that a copy cut short is never taken for the user's dictionary.
bool copyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).path()))
        return false;
    return !platform::replaceFileContents(to, source.readAll());
}

} // namespace

QString dictionaryPathIn(const DictionaryPlaces& places)
{
    if (QFileInfo::exists(places.beside))
        return places.beside;
    if (QFileInfo::exists(places.own))
        return places.own;
    if (!QFileInfo::exists(places.shipped))
        return places.beside;
    // Without a copy of its own the user can still read the shipped one.
    return copyWhole(places.shipped, places.own) ? places.own : places.shipped;
}

QString dictionaryPath()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return dictionaryPathIn(
        {programs.filePath(fileName),
         programs.filePath(QStringLiteral(ZORVANE_DATA_FROM_PROGRAMS "/") + fileName),
         data.filePath(QStringLiteral("zorvane/") + fileName)});
}
