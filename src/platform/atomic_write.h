#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// Puts the bytes into the file at path, all or nothing: they go to a temporary file in
// the same folder, reach the disk, and only then take the old file's place. Nothing when
// that worked; otherwise the reason, in words for the user, and the old file untouched.
std::optional<QString> replaceFileContents(const QString& path, QByteArrayView bytes);

} // namespace platform
