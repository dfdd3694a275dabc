#include "platform/atomic_write.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// QSaveFile syncs before the rename but ignores a failed sync; a write error that only
// shows at the sync must still stop the save.
bool syncToDisk(QSaveFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

QString inWords(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

std::optional<QString> failed(QSaveFile& file, const QString& reason)
{
    file.cancelWriting();
    return inWords(reason);
}

// A symbolic link is followed: the file it points to is replaced and the link stays.
std::optional<QString> replaceRegularFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file, file.errorString());
    // commit() can report success after a buffered write failed, so every step is checked.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return failed(file, file.errorString());
    if (!syncToDisk(file))
        return failed(file, qt_error_string(errno));
    if (!file.commit())
        return inWords(file.errorString());
    return std::nullopt;
}

// A device, a pipe or a socket takes the bytes as they come, as a shell's redirection
// would give them; renaming a file over it would put a plain file in its place.
std::optional<QString> writeInPlace(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return inWords(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return inWords(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return inWords(file.errorString());
    return std::nullopt;
}

} // namespace

std::optional<QString> replaceFileContents(const QString& path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("It is a folder, not a file.");
    if (target.exists() && !target.isFile())
        return writeInPlace(path, bytes);
    return replaceRegularFile(path, bytes);
}

} // namespace platform
