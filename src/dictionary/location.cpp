/*
 * Chooses the dictionary file from three places: beside the program, the user's own copy, or the
 * shipped copy. When only the shipped copy exists, it is first copied whole to the user's place.
 * If that copy fails, the shipped path comes back with the reason, and dictionaryToUpdateIn turns
 * that into a refusal, so an update never writes into the shipped copy.
 */
#include "dictionary/location.h"

#include "platform/atomic_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

namespace {

const QString fileName = QStringLiteral("numerology.dll");

// Whole or not at all, so that a copy cut short is never taken for the user's dictionary.
// Nothing when copied; otherwise the system's reason.
std::optional<QString> copyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    std::error_code error;
    // A folder that already exists is no error, and the error_code form reports a failure instead
    // of throwing.
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(to).path()).toStdString(),
                                        error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    return platform::replaceFileContents(to, source.readAll());
}

// The three paths follow the member order of DictionaryPlaces: beside, shipped, own.
DictionaryPlaces programPlaces()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return {programs.filePath(fileName),
            programs.filePath(QStringLiteral(ZORVANE_DATA_FROM_PROGRAMS "/") + fileName),
            data.filePath(QStringLiteral("zorvane/") + fileName)};
}

} // namespace

// Beside wins even over an own copy. When no file exists anywhere, beside is returned so that the
// reader reports a missing file. The copy is made only while no own copy exists, so it happens
// once.
DictionaryChoice chooseDictionaryIn(const DictionaryPlaces& places)
{
    if (QFileInfo::exists(places.beside))
        return {places.beside, {}};
    if (QFileInfo::exists(places.own))
        return {places.own, {}};
    if (!QFileInfo::exists(places.shipped))
        return {places.beside, {}};
    // Without a copy of its own the user can still read the shipped one.
    if (const auto reason = copyWhole(places.shipped, places.own))
        return {places.shipped,
                QStringLiteral("No copy of the dictionary could be made in %1:\r%2")
                    .arg(QDir::toNativeSeparators(QFileInfo(places.own).path()), *reason)};
    return {places.own, {}};
}

QString dictionaryPathIn(const DictionaryPlaces& places)
{
    return chooseDictionaryIn(places).path;
}

QString dictionaryPath()
{
    return dictionaryPathIn(programPlaces());
}

// Calling this can make the own copy as a side effect; problem is written only when that copy
// failed.
std::optional<QString> dictionaryToUpdateIn(const DictionaryPlaces& places, QString* problem)
{
    const DictionaryChoice choice = chooseDictionaryIn(places);
    if (!choice.whyNoCopy.isEmpty()) {
        *problem = choice.whyNoCopy;
        return std::nullopt;
    }
    return choice.path;
}

std::optional<QString> dictionaryToUpdate(QString* problem)
{
    return dictionaryToUpdateIn(programPlaces(), problem);
}
