#include "common/field_encoding.h"

#include <QStringDecoder>

#include <array>
#include <numeric>

namespace {

constexpr int fieldShift = 85;

// The 256 characters of the code page by byte value. Bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does.
const QString& ansiTable()
{
    static const QString table = [] {
        std::array<char, 256> all;
        std::iota(all.begin(), all.end(), char(0));
        return QString(QStringDecoder("windows-1252")(QByteArrayView(all.data(), all.size())));
    }();
    return table;
}

} // namespace

QByteArray toAnsi(QStringView text)
{
    const QString& table = ansiTable();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Only 0x80-0x9F differ from Latin-1; elsewhere the code is the byte.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        const qsizetype b = table.indexOf(c, 0x80);
        if (b >= 0x80 && b < 0xA0)
            bytes.append(char(b));
    }
    return bytes;
}

QString fromAnsi(QByteArrayView bytes)
{
    const QString& table = ansiTable();
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(table[uchar(b)]);
    return text;
}

QByteArray encodeFieldBytes(QByteArrayView ansi)
{
    QByteArray out;
    out.reserve(ansi.size());
    for (char b : ansi)
        if (uchar(b) <= 255 - fieldShift)
            out.append(char(uchar(b) + fieldShift));
    return out;
}

QByteArray decodeFieldBytes(QByteArrayView ansi)
{
    QByteArray out;
    out.reserve(ansi.size());
    for (char b : ansi)
        if (uchar(b) >= fieldShift)
            out.append(char(uchar(b) - fieldShift));
    return out;
}

QString EncodeField(QStringView text)
{
    return fromAnsi(encodeFieldBytes(toAnsi(text)));
}

QString DecodeField(QStringView text)
{
    return fromAnsi(decodeFieldBytes(toAnsi(text)));
}
