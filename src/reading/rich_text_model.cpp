/*
 * Keeps a text box's content as formatted runs, together with a running length, a caret and a
 * current format. insert places text at the caret through insertRun, which splits the run the
 * caret falls in. mergeAround then joins neighbours of equal format, so no two adjacent runs share
 * a format. append drives insert one piece at a time.
 */
#include "reading/rich_text_model.h"

QString RichTextModel::text() const
{
    QString all;
    all.reserve(size);
    for (const ReadingPiece& run : content)
        all += run.text;
    return all;
}

void RichTextModel::setCaret(qsizetype position)
{
    caretPosition = qBound(0, position, size);
}

void RichTextModel::insert(const QString& text)
{
    if (text.isEmpty())
        return;
    insertRun(caretPosition, {text, format.bold, format.color});
    ++changes;
    size += text.size();
    caretPosition += text.size();
}

void RichTextModel::append(const ReadingText& reading)
{
    setCaret(size);
    for (const ReadingPiece& piece : reading) {
        const Format wanted{piece.bold, piece.color};
        if (wanted != format)
            format = wanted;
        insert(piece.text);
    }
    // Colour stays as the last piece left it.
    format.bold = false;
}

void RichTextModel::clear()
{
    content.clear();
    ++changes;
    size = caretPosition = 0;
    format = {};
}

void RichTextModel::insertRun(qsizetype position, const ReadingPiece& run)
{
    qsizetype start = 0;
    qsizetype index = 0;
    // Stops at the first run whose end reaches the position, so a caret at a run's end inserts
    // after that run, not before the next one.
    while (index < content.size() && start + content[index].text.size() < position)
        start += content[index++].text.size();
    if (index == content.size()) {
        content.append(run);
    } else {
        // Split the run the caret stands in, unless it stands at a run's edge.
        const qsizetype offset = position - start;
        ReadingPiece& host = content[index];
        if (offset == host.text.size()) {
            ++index;
        } else if (offset > 0) {
            ReadingPiece tail = host;
            tail.text = host.text.mid(offset);
            host.text.truncate(offset);
            content.insert(++index, tail);
        }
        // For example, with one black run abcd, caret 2 and a black X: the run splits into ab and
        // cd, X goes between them, and mergeAround rejoins all three into abXcd.
        content.insert(index, run);
    }
    mergeAround(index);
}

void RichTextModel::mergeAround(qsizetype index)
{
    const auto sameFormat = [](const ReadingPiece& a, const ReadingPiece& b) {
        return a.bold == b.bold && a.color == b.color;
    };
    if (index + 1 < content.size() && sameFormat(content[index], content[index + 1])) {
        content[index].text += content[index + 1].text;
        content.removeAt(index + 1);
    }
    if (index > 0 && sameFormat(content[index - 1], content[index])) {
        content[index - 1].text += content[index].text;
        content.removeAt(index);
    }
}
