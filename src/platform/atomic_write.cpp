#include "platform/atomic_write.h"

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

std::optional<QString> failed(QSaveFile& file, const QString& reason)
{
    file.cancelWriting();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

} // namespace

std::optional<QString> replaceFileContents(const QString& path, QByteArrayView bytes)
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
        return file.errorString();
    return std::nullopt;
}

} // namespace platform
