#pragma once

#include "person/person_record.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The saved reading file: six lines, each the encoded field in Windows-1252 bytes and
// ended by CR LF, in the order first, middle, last name, month, day, year.
QByteArray savedReadingBytes(const PersonFields& person);
// Up to six lines are read; missing lines count as empty texts, further lines are ignored.
// A field longer than a name box holds is cut to what the box would keep.
PersonFields parseSavedReading(QByteArrayView bytes);

// The first character the file cannot hold (beyond the code page, or above code 170),
// named with its field, in words for the user; nothing when every one can be saved.
std::optional<QString> unsavedCharacter(const PersonFields& person);
// Written through a temporary file renamed over the target, so a failed write never
// leaves a damaged file where a good one stood. A person with a character the file
// cannot hold is not written at all. Nothing when saved; else the reason.
std::optional<QString> writeSavedReading(const QString& path, const PersonFields& person);
// What Save tells the user when the file could not be written.
QString saveFailedMessage(const QString& path, const QString& reason);
// Only a regular file is read, and only as much of it as six full lines can take, so a
// pipe, a device or a huge file is answered at once. Nothing when it cannot be read.
std::optional<PersonFields> readSavedReading(const QString& path);

// The person of a file that is a saved reading through and through: a regular file of six
// lines, each ended by CR LF (the last may end the file instead) and holding only encoded
// bytes. Nothing for anything else, so that a stray file never fills the boxes.
std::optional<PersonFields> readWholeSavedReading(const QString& path);
// What Open says of a file that is not a saved reading.
QString notASavedReadingMessage(const QString& path);

// Open takes only paths whose last three characters are exactly "num".
bool hasSavedReadingExtension(const QString& path);
inline const QString savedReadingCheckMessage = QStringLiteral("Please Check The File.");

// The decoded fields as the entry window takes them: a month, day or year that is not
// an entry of its list leaves the one shown before; an empty one empties its list.
PersonFields keepListedDate(const PersonFields& decoded, const PersonFields& shown);
