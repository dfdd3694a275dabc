#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// Puts the bytes into the file at path, all or nothing: they go to a temporary file in
// the same folder, reach the disk, and only then take the old file's place (through a
// symbolic link, the place of the file it points to). Nothing when that worked;
// otherwise the reason, in words for the user, and the old file untouched. A device, a
// pipe or a socket is written into directly; a folder is refused.
std::optional<QString> replaceFileContents(const QString& path, QByteArrayView bytes);

} // namespace platform
