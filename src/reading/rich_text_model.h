#pragma once

#include "reading/reading_text.h"

// A rich text box as the readings use it: runs of text with bold and colour, a caret,
// and the format at the caret that the next inserted text takes.
class RichTextModel {
public:
    struct Format {
        bool bold = false;
        quint32 color = colors::black;
        bool operator==(const Format&) const = default;
    };

    // Adjacent text of the same format forms one run.
    const ReadingText& runs() const { return content; }
    QString text() const;
    qsizetype length() const { return size; }
    qsizetype caret() const { return caretPosition; }
    Format currentFormat() const { return format; }
    // Changes with every change of the text, so a view knows when to show it afresh.
    quint64 revision() const { return changes; }

    void setCaret(qsizetype position);
    void setFormat(Format next) { format = next; }
    // Inserts at the caret in the current format; the caret moves behind the text.
    void insert(const QString& text);
    // The appending protocol: caret to the end, each piece's format set only where it
    // differs from the one in force, bold switched off after the last piece.
    void append(const ReadingText& reading);
    void clear();

private:
    void insertRun(qsizetype position, const ReadingPiece& run);
    void mergeAround(qsizetype index);

    ReadingText content;
    qsizetype size = 0;
    qsizetype caretPosition = 0;
    Format format;
    quint64 changes = 0;
};
