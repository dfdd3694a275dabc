/*
 * Turns a person into the six-line saved reading and back, and vets files before they fill the
 * entry window. Writing checks every character with unsavedCharacter, then encodes each field and
 * replaces the file whole. Reading is either lenient, with parseSavedReading over whatever bytes a
 * regular file yields, or strict, with readWholeSavedReading, which first demands exactly six CR
 * LF lines of encoded bytes within the size limit.
 */
#include "person/saved_reading.h"

#include "common/field_encoding.h"
#include "person/date_lists.h"
#include "platform/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

constexpr int fieldCount = 6;
// Six lines of the longest fields a name box holds, each with its CR LF.
constexpr qint64 savedReadingByteLimit = fieldCount * (nameFieldLimit + 2);

QString* fieldAt(PersonFields& person, int index)
{
    QString* fields[fieldCount] = {&person.firstName, &person.middleName, &person.lastName,
                                   &person.month,     &person.day,        &person.year};
    return fields[index];
}

} // namespace

QByteArray savedReadingBytes(const PersonFields& person)
{
    QByteArray bytes;
    // fieldAt needs a non-const person, hence the copy.
    PersonFields copy = person;
    for (int i = 0; i < fieldCount; ++i)
        bytes += encodeFieldBytes(toAnsi(*fieldAt(copy, i))) + "\r\n";
    return bytes;
}

PersonFields parseSavedReading(QByteArrayView bytes)
{
    PersonFields person;
    qsizetype start = 0;
    // When the bytes run out early, the remaining fields stay empty.
    for (int i = 0; i < fieldCount && start < bytes.size(); ++i) {
        // A line ends at CR LF, or at a lone CR or LF; encoded bytes are never below 85.
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        *fieldAt(person, i) = fromAnsi(decodeFieldBytes(line)).left(nameFieldLimit);
        // CR LF counts as one ending, and a lone CR or LF is one ending too, so A, LF, B gives the
        // fields A and B.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return person;
}

std::optional<QString> unsavedCharacter(const PersonFields& person)
{
    static const char* const names[fieldCount] = {"first name", "middle name", "last name",
                                                  "month",      "day",         "year"};
    PersonFields copy = person;
    for (int i = 0; i < fieldCount; ++i)
        for (const char32_t c : fieldAt(copy, i)->toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            const QByteArray ansi = toAnsi(character);
            // A character is refused when it has no single code-page byte, or when encoding that
            // byte gives nothing.
            if (ansi.size() != 1 || encodeFieldBytes(ansi).isEmpty())
                return QStringLiteral("The %1 holds \u201C%2\u201D, which a saved reading "
                                      "cannot keep. Nothing was saved.")
                    .arg(QLatin1String(names[i]), character);
        }
    return std::nullopt;
}

std::optional<QString> writeSavedReading(const QString& path, const PersonFields& person)
{
    // Checked first, so a refused character leaves the file untouched.
    if (const auto problem = unsavedCharacter(person))
        return problem;
    return platform::replaceFileContents(path, savedReadingBytes(person));
}

QString saveFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("The reading could not be saved to %1\r%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {

// Up to `limit` bytes of a regular file; nothing for anything else or a file that cannot
// be read, so that a pipe or a device is answered at once.
std::optional<QByteArray> regularFileBytes(const QString& path, qint64 limit)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // read stops at limit, so a larger file yields only its head.
    return file.read(limit);
}

// Six lines, each ended by CR LF but perhaps the last, of encoded bytes only.
bool isSavedReading(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(QByteArrayView("\r\n"), start);
        lines << bytes.sliced(start, (end < 0 ? bytes.size() : end) - start);
        // Only CR LF splits lines; a final CR LF adds no empty line, so six CR LF endings still
        // count as six lines.
        start = end < 0 ? bytes.size() : end + 2;
    }
    if (lines.size() != fieldCount)
        return false;
    for (QByteArrayView line : lines)
        if (decodeFieldBytes(line).size() != line.size())
            return false;
    return true;
}

} // namespace

std::optional<PersonFields> readSavedReading(const QString& path)
{
    const auto bytes = regularFileBytes(path, savedReadingByteLimit);
    // No shape check here: any regular file is parsed as far as it goes.
    return bytes ? std::optional(parseSavedReading(*bytes)) : std::nullopt;
}

std::optional<PersonFields> readWholeSavedReading(const QString& path)
{
    // One byte past the limit is asked for, so a file longer than 196614 bytes shows itself and is
    // refused.
    const auto bytes = regularFileBytes(path, savedReadingByteLimit + 1);
    if (!bytes || bytes->size() > savedReadingByteLimit || !isSavedReading(*bytes))
        return std::nullopt;
    return parseSavedReading(*bytes);
}

QString notASavedReadingMessage(const QString& path)
{
    return QStringLiteral("This file is not a saved reading:\r%1").arg(QFileInfo(path).fileName());
}

bool hasSavedReadingExtension(const QString& path)
{
    return path.endsWith(QLatin1String("num"), Qt::CaseSensitive);
}

namespace {

QString listText(const QString& decoded, const QString& shown, const QStringList& list)
{
    // An empty text is taken, which empties the list; a listed one is taken; anything else, say a
    // month Smarch, keeps the entry shown.
    return decoded.isEmpty() || list.contains(decoded) ? decoded : shown;
}

} // namespace

PersonFields keepListedDate(const PersonFields& decoded, const PersonFields& shown)
{
    PersonFields taken = decoded;
    taken.month = listText(decoded.month, shown.month, monthNames());
    taken.day = listText(decoded.day, shown.day, dayTexts());
    taken.year = listText(decoded.year, shown.year, yearTexts());
    return taken;
}
