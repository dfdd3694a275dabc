#pragma once

#include "reading/reading_text.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// A reading as a PDF document: the page size of the user's locale (Letter where
// measurements are imperial, A4 elsewhere), margins of 20 mm, the page number at the
// foot of every page, bold, colours and clickable links as on screen.
QByteArray readingPdf(const ReadingText& runs, const QString& title);
// Any document laid out the same way; a page break in it starts a new page.
QByteArray documentPdf(QTextDocument& document, const QString& title);
