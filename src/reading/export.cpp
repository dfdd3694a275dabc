/*
 * Turns a reading's runs into plain text, HTML or RTF. Each converter walks the runs in order, and
 * unixBreaks first turns every line break into '\n', so HTML and RTF handle only one kind of
 * break. In HTML each run becomes a coloured span with its web addresses made into links. In RTF a
 * colour table is built from the runs' colours, and each run gets its own group.
 */
#include "reading/export.h"

#include "common/field_encoding.h"
#include "reading/web_addresses.h"

namespace {

QString unixBreaks(QString text)
{
    // \r\n must be replaced first, or each pair would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Escapes a run and makes its web addresses links.
QString htmlText(const QString& text)
{
    QString html;
    qsizetype done = 0;
    // Addresses arrive in text order, so done only moves forward and each stretch of text between
    // them is escaped once.
    for (const WebAddress& link : findWebAddresses(text)) {
        html += text.mid(done, link.start - done).toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(link.url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                         text.mid(link.start, link.length).toHtmlEscaped());
        done = link.start + link.length;
    }
    html += text.mid(done).toHtmlEscaped();
    // Breaks are replaced after escaping, so the inserted tags are not escaped themselves.
    return html.replace(QLatin1String("\n"), QLatin1String("<br>\n"));
}

QByteArray rtfText(const QString& text)
{
    QByteArray rtf;
    for (char byte : toAnsi(unixBreaks(text))) {
        const uchar b = uchar(byte);
        if (b == '\n')
            rtf += "\\par\n";
        else if (b == '\\' || b == '{' || b == '}')
            rtf += '\\' + QByteArray(1, byte);
        else if (b >= 0x80 || b < 0x20)
            rtf += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        else
            rtf += byte;
    }
    return rtf;
}

} // namespace

QString colorName(quint32 color)
{
    // 0x8B0000 gives #8B0000: the value is padded to six hex digits, then upper-cased.
    return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
}

QString toPlainText(const ReadingText& runs)
{
    QString text;
    for (const ReadingPiece& run : runs)
        text += unixBreaks(run.text);
    return text;
}

QString toHtml(const ReadingText& runs, const QString& title)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1"
                                  "</title></head>\n<body style=\"font-family: sans-serif\">\n")
                       .arg(title.toHtmlEscaped());
    for (const ReadingPiece& run : runs)
        html += QStringLiteral("<span style=\"color: %1; font-weight: %2\">%3</span>")
                    .arg(colorName(run.color),
                         run.bold ? QStringLiteral("bold") : QStringLiteral("normal"),
                         htmlText(unixBreaks(run.text)));
    return html + QStringLiteral("\n</body></html>\n");
}

QByteArray toRtf(const ReadingText& runs)
{
    QList<quint32> palette;
    for (const ReadingPiece& run : runs)
        if (!palette.contains(run.color))
            palette.append(run.color);
    // The colour table opens with an empty entry, so palette index i is written as \cf(i+1): runs
    // coloured black, red, black give \cf1, \cf2, \cf1.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n{\\colortbl;";
    for (quint32 color : palette)
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;")
                   .arg(color >> 16)
                   .arg((color >> 8) & 0xFF)
                   .arg(color & 0xFF)
                   .toLatin1();
    rtf += "}\n\\f0\\fs20 ";
    for (const ReadingPiece& run : runs)
        rtf += QStringLiteral("{\\cf%1%2 ")
                   .arg(palette.indexOf(run.color) + 1)
                   .arg(run.bold ? "\\b" : "\\b0")
                   .toLatin1() +
               rtfText(run.text) + "}";
    return rtf + "}\n";
}
