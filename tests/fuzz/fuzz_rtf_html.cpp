// A reading's runs exported as RTF and as HTML: the text of every run must come back out.
#include "common/field_encoding.h"
#include "fuzz_support.h"
#include "reading/export.h"

#include <QRegularExpression>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Builds zero to eight runs from the fuzz input. Each has a bold flag, a colour picked from three
// fixed colours or one random 24-bit value, and text read as UTF-8 or, when wide is set, through
// fuzzTextUtf16.
ReadingText runsFrom(FuzzedDataProvider& input, bool wide)
{
    ReadingText runs(input.ConsumeIntegralInRange(0, 8));
    for (ReadingPiece& run : runs) {
        run.bold = input.ConsumeBool();
        // Masking with 0xFFFFFF keeps the random colour to 24 bits, the range the RTF colour table
        // can hold as red, green and blue.
        const quint32 palette[] = {colors::black, colors::darkCyan, colors::darkRed,
                                   input.ConsumeIntegral<quint32>() & 0xFFFFFF};
        run.color = palette[input.ConsumeIntegralInRange(0, 3)];
        const std::string text = input.ConsumeRandomLengthString();
        run.text = wide ? fuzzTextUtf16(reinterpret_cast<const uint8_t*>(text.data()), text.size())
                        : QString::fromStdString(text);
    }
    return runs;
}

// Passes a single run through toPlainText, giving the reference text with line ends that both
// exports are compared against.
QString unixBreaks(const QString& text)
{
    return toPlainText({ReadingPiece{text}});
}

// What a group's text stands for, or nothing when it holds anything but text and escapes.
std::optional<QByteArray> rtfTextBytes(QByteArrayView rtf)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{' || c == '}' || c == '\n')
            return std::nullopt;
        if (c != '\\') {
            bytes += c;
            ++i;
        } else if (rtf.sliced(i).startsWith("\\par\n")) {
            // A backslash-par followed by a newline stands for one line break, while a bare
            // newline anywhere else rejects the group.
            bytes += '\n';
            i += 5;
        } else if (i + 1 < rtf.size() && QByteArrayView("\\{}").contains(rtf[i + 1])) {
            bytes += rtf[i + 1];
            i += 2;
        } else if (i + 3 < rtf.size() && rtf[i + 1] == '\'') {
            bool ok = false;
            const uint b = rtf.sliced(i + 2, 2).toByteArray().toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes += char(b);
            i += 4;
        } else {
            // Any other control word inside a run's text rejects the group.
            return std::nullopt;
        }
    }
    return bytes;
}

// Parses the RTF just far enough to check its structure. It needs seven-bit characters, balanced
// braces, the font and colour tables, and one group per run whose colour, bold flag and text match
// that run.
void checkRtf(const ReadingText& runs)
{
    const QByteArray rtf = toRtf(runs);
    FUZZ_CHECK(rtf.startsWith("{\\rtf1"));
    FUZZ_CHECK(rtf.endsWith("}\n"));
    // Seven-bit text; controls other than the line ends are escaped (DEL passes as is).
    for (char c : rtf)
        FUZZ_CHECK(c == '\n' || (c >= 0x20 && uchar(c) <= 0x7F));

    // Braces balance outside escapes; the groups just inside the document are the font
    // table, the colour table and one per run.
    QList<QByteArrayView> groups;
    int depth = 0;
    qsizetype groupStart = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // Skipping the character after a backslash keeps escaped braces out of the depth count,
        // and a trailing backslash fails the check.
        if (rtf[i] == '\\') {
            FUZZ_CHECK(i + 1 < rtf.size());
            ++i;
        } else if (rtf[i] == '{') {
            // Depth 2 is a group directly inside the document, and its content without braces is
            // collected when it closes.
            if (++depth == 2)
                groupStart = i + 1;
        } else if (rtf[i] == '}') {
            FUZZ_CHECK(depth > 0);
            if (depth == 2)
                groups.append(QByteArrayView(rtf).sliced(groupStart, i - groupStart));
            // The document group must close on the second-to-last byte, leaving only the final
            // newline.
            if (--depth == 0)
                FUZZ_CHECK(i == rtf.size() - 2);
        }
    }
    FUZZ_CHECK(depth == 0);
    FUZZ_CHECK(groups.size() == 2 + runs.size());
    FUZZ_CHECK(groups[0].startsWith("\\fonttbl"));
    FUZZ_CHECK(groups[1].startsWith("\\colortbl;"));

    QList<quint32> palette;
    static const QRegularExpression entry(QStringLiteral(R"(\\red(\d+)\\green(\d+)\\blue(\d+);)"));
    // Skipping the 10 characters of the colortbl control word and its ';' leaves the entries. Each
    // entry must start where the last one ended, so nothing but entries may appear.
    const QString table = QString::fromLatin1(groups[1].sliced(10));
    qsizetype tableRead = 0;
    for (const QRegularExpressionMatch& m : entry.globalMatch(table)) {
        FUZZ_CHECK(m.capturedStart() == tableRead);
        tableRead = m.capturedEnd();
        quint32 color = 0;
        for (int part = 1; part <= 3; ++part) {
            const uint value = m.captured(part).toUInt();
            FUZZ_CHECK(value <= 0xFF);
            // Packs the three parts as 0xRRGGBB, the same packing compared with run.color. For
            // example, red 255, green 0 and blue 128 give 0xFF0080.
            color = color << 8 | value;
        }
        // Each colour appears once, so runs of the same colour share one entry.
        FUZZ_CHECK(!palette.contains(color));
        palette.append(color);
    }
    FUZZ_CHECK(tableRead == table.size());

    // A run opens with \cfN, then \b or \b0, then a blank, and an empty second capture means bold.
    static const QRegularExpression runStart(QStringLiteral(R"(^\\cf(\d+)\\b(0?) )"));
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const QByteArrayView group = groups[2 + k];
        const QRegularExpressionMatch m =
            runStart.match(QString::fromLatin1(group.first(qMin<qsizetype>(group.size(), 32))));
        FUZZ_CHECK(m.hasMatch());
        // Colour indices count from 1, because the table's leading ';' is entry 0, the default
        // colour.
        const qsizetype colorIndex = m.captured(1).toLongLong() - 1;
        FUZZ_CHECK(colorIndex >= 0 && colorIndex < palette.size());
        FUZZ_CHECK(palette[colorIndex] == runs[k].color);
        FUZZ_CHECK(runs[k].bold == m.captured(2).isEmpty());
        // The rest of the group must decode to the run's text, with its line ends as toPlainText
        // gives them, converted by toAnsi.
        const auto text = rtfTextBytes(group.sliced(m.capturedLength()));
        FUZZ_CHECK(text.has_value());
        FUZZ_CHECK(*text == toAnsi(unixBreaks(runs[k].text)));
    }
}

// Undoes QString::toHtmlEscaped; nothing when a raw '<', '>' or '"' or an unknown entity
// is met.
std::optional<QString> htmlUnescaped(QStringView html)
{
    static const std::pair<QStringView, QChar> entities[] = {
        {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}, {u"&quot;", u'"'}};
    QString text;
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == u'<' || c == u'>' || c == u'"')
            return std::nullopt;
        if (c != u'&') {
            text += c;
            ++i;
            continue;
        }
        bool known = false;
        for (const auto& [name, character] : entities)
            if (html.sliced(i).startsWith(name)) {
                text += character;
                i += name.size();
                known = true;
                break;
            }
        if (!known)
            return std::nullopt;
    }
    return text;
}

// One run's span: escaped text, links and line breaks only, closed by its own </span>.
// Returns where the span ends.
qsizetype checkSpan(const QString& html, qsizetype at, const ReadingPiece& run)
{
    const QString open = QStringLiteral("<span style=\"color: %1; font-weight: %2\">")
                             .arg(colorName(run.color), run.bold ? u"bold" : u"normal");
    // The opening tag is rebuilt from the run, so the colour name and weight must match exactly.
    FUZZ_CHECK(QStringView(html).sliced(at).startsWith(open));
    at += open.size();
    QString text;
    bool inLink = false;
    for (;;) {
        const qsizetype tag = html.indexOf(u'<', at);
        FUZZ_CHECK(tag >= 0);
        // Text between tags must be fully escaped.
        const auto plain = htmlUnescaped(QStringView(html).sliced(at, tag - at));
        FUZZ_CHECK(plain.has_value());
        // Every line break is shown as one.
        FUZZ_CHECK(!plain->contains(u'\n') || plain->startsWith(u'\n'));
        FUZZ_CHECK(plain->count(u'\n') <= 1);
        // A newline may only be a piece's first character, at most one per piece, and that piece
        // must come right after a <br>.
        if (plain->startsWith(u'\n'))
            FUZZ_CHECK(html.sliced(0, at).endsWith(u"<br>"));
        text += *plain;
        const qsizetype tagEnd = html.indexOf(u'>', tag);
        FUZZ_CHECK(tagEnd > tag);
        const QStringView name = QStringView(html).sliced(tag, tagEnd + 1 - tag);
        at = tagEnd + 1;
        if (name == u"</span>") {
            FUZZ_CHECK(!inLink);
            break;
        }
        if (name == u"<br>")
            continue;
        if (name == u"</a>") {
            FUZZ_CHECK(inLink);
            inLink = false;
            continue;
        }
        // Any other tag must open a link, links may not nest, and the href between the 9-character
        // opening and the 2-character close must be escaped text.
        FUZZ_CHECK(!inLink);
        FUZZ_CHECK(name.startsWith(u"<a href=\"") && name.endsWith(u"\">"));
        FUZZ_CHECK(htmlUnescaped(name.sliced(9, name.size() - 11)).has_value());
        inLink = true;
    }
    // Tags add nothing to the collected text, so the span's text must equal the run's text.
    FUZZ_CHECK(text == unixBreaks(run.text));
    return at;
}

// Checks the page frame. The doctype comes first, the title must unescape to the given title, and
// one span per run follows the body opening in order. Only the closing text may come after the
// last span.
void checkHtml(const ReadingText& runs, const QString& title)
{
    const QString html = toHtml(runs, title);
    FUZZ_CHECK(html.startsWith(u"<!DOCTYPE html>\n"));
    // Adding 7 turns a missing tag's -1 into 6, which the titleStart >= 7 check rejects.
    const qsizetype titleStart = html.indexOf(u"<title>") + 7;
    const qsizetype titleEnd = html.indexOf(u"</title>");
    FUZZ_CHECK(titleStart >= 7 && titleEnd >= titleStart);
    FUZZ_CHECK(htmlUnescaped(QStringView(html).sliced(titleStart, titleEnd - titleStart)) == title);

    const QString bodyOpen = QStringLiteral("<body style=\"font-family: sans-serif\">\n");
    const QString bodyClose = QStringLiteral("\n</body></html>\n");
    qsizetype at = html.indexOf(bodyOpen, titleEnd);
    FUZZ_CHECK(at > titleEnd);
    at += bodyOpen.size();
    for (const ReadingPiece& run : runs)
        at = checkSpan(html, at, run);
    FUZZ_CHECK(html.sliced(at) == bodyClose);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the text decoding, the runs take what they need, and the remaining
    // bytes become the title.
    FuzzedDataProvider input(data, size);
    const bool wide = input.ConsumeBool();
    const ReadingText runs = runsFrom(input, wide);
    const QString title = QString::fromStdString(input.ConsumeRemainingBytesAsString());
    checkRtf(runs);
    checkHtml(runs, title);
    return 0;
}
