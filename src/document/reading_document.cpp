/*
 * Renders a reading's runs into a rich text document, each run keeping its bold and colour. The
 * text is then scanned for web addresses, and each one found is merged into an underlined anchor.
 * Also supplies the reading's PDF title and a helper that wraps HTML in a colour span.
 */
#include "document/reading_document.h"

#include "reading/web_addresses.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// Line breaks are converted to "\n". "\r\n" is replaced first, so it becomes one break rather than
// two.
QString documentText(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void renderReading(const ReadingText& runs, QTextDocument& document)
{
    // The document is cleared first, so calling this again replaces the reading rather than
    // appending to it.
    document.clear();
    QTextCursor cursor(&document);
    for (const ReadingPiece& run : runs) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(QRgb(run.color)));
        cursor.insertText(documentText(run.text), format);
    }
    // Web addresses become links a click opens, as the rich text box detected them.
    const QString plain = document.toPlainText();
    for (const WebAddress& link : findWebAddresses(plain)) {
        cursor.setPosition(int(link.start));
        cursor.setPosition(int(link.start + link.length), QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorHref(link.url.toString());
        anchor.setFontUnderline(true);
        cursor.mergeCharFormat(anchor);
    }
}

QString readingTitle(const PersonFields& person)
{
    return QStringLiteral("Numerology reading for ") + displayName(person);
}

QString coloredHtml(const QString& html, quint32 color)
{
    // The colour is written as six hex digits, zero-padded: 0x8b gives "#00008b".
    return QStringLiteral("<span style=\"color:#%1\">%2</span>")
        .arg(color, 6, 16, QLatin1Char('0'))
        .arg(html);
}
