#pragma once

#include "platform/printer.h"
#include "reading/reading_text.h"

#include <QByteArray>
#include <QString>

using platform::PagePainter;

// A PDF on the page size of the user's locale (Letter where measurements are imperial, A4
// elsewhere) with margins of 20 mm, its pages drawn by the painter.
QByteArray pagedPdf(const QString& title, const PagePainter& paint);

// A document's pages as Qt prints them, each numbered at its foot: a page break in the
// document starts a new page.
void paintDocumentPages(QPainter& painter, QPagedPaintDevice& device,
                        const QTextDocument& document);

// A reading as a PDF document, bold, colours and clickable links as on screen, after the
// pages drawn first, if any.
QByteArray readingPdf(const ReadingText& runs, const QString& title, const PagePainter& first = {});
// Any document laid out the same way, after the pages drawn first, if any.
QByteArray documentPdf(const QTextDocument& document, const QString& title,
                       const PagePainter& first = {});
