/*
 * Turns drawings and text documents into PDF bytes. pagedPdf writes to an in-memory buffer on the
 * locale's paper with 20 mm margins and hands a painter and the writer to a callback.
 * documentPdf's callback paints any first pages, then calls paintDocumentPages. That function lays
 * out a copy of the document on the device and paints it one page at a time, with a page number at
 * the foot of each.
 */
#include "document/pdf_export.h"

#include "document/reading_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

namespace {

QPageSize localPageSize()
{
    // Letter only for the US imperial measurement system; A4 for every other locale.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

// The dots per inch a document is laid out in before it meets a device.
constexpr qreal screenDpi = 96;

// The layout is one long strip cut into body-high slices. For page 3, the view starts at 2 ×
// body.height, and the translation moves that slice up to the body's top. Clipping to the view
// keeps neighbouring pages out.
void paintPage(QPainter& painter, const QTextDocument& document, const QRectF& body,
               const QPointF& numberAt, int page)
{
    painter.save();
    painter.translate(body.left(), body.top() - (page - 1) * body.height());
    const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    // Clipping is turned off so the number below the text's slice is not cut away. Its y adds
    // view.top because the translation is still in force.
    painter.setClipping(false);
    painter.setFont(document.defaultFont());
    const QString number = QString::number(page);
    painter.drawText(QPointF(numberAt.x() - painter.fontMetrics().horizontalAdvance(number),
                             numberAt.y() + view.top()),
                     number);
    painter.restore();
}

} // namespace

QByteArray pagedPdf(const QString& title, const PagePainter& paint)
{
    QByteArray bytes;
    // The PDF is written into bytes through the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zorvane"));
    writer.setPageSize(localPageSize());
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    {
        QPainter painter(&writer);
        paint(painter, writer);
    }
    return bytes;
}

void paintDocumentPages(QPainter& painter, QPagedPaintDevice& device, const QTextDocument& source)
{
    // Laid out afresh on the device, with margins of 2 cm inside the page's own.
    const std::unique_ptr<QTextDocument> document(source.clone());
    document->documentLayout()->setPaintDevice(&device);
    // 2 cm at the 96 dpi layout: 2 / 2.54 × 96 ≈ 75.6, truncated to 75.
    const int margin = int(2 / 2.54 * screenDpi);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setMargin(margin);
    document->rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, device.width(), device.height());
    // Converts the layout's 96-dpi distances to device units, for placing the page number.
    const qreal scaleX = device.logicalDpiX() / screenDpi;
    const qreal scaleY = device.logicalDpiY() / screenDpi;
    // The number is right-aligned at the right margin. Its baseline sits one ascent plus 5 points
    // below the top of the bottom margin.
    const QPointF numberAt(body.width() - margin * scaleX,
                           body.height() - margin * scaleY +
                               QFontMetrics(document->defaultFont(), &device).ascent() +
                               5 * device.logicalDpiY() / 72.0);
    // Giving the document the device's page size makes pageCount and the slices match the device's
    // pages.
    document->setPageSize(body.size());
    for (int page = 1; page <= document->pageCount(); ++page) {
        // A new page is started before every page except the first, so no blank page is left at
        // the end.
        if (page > 1)
            device.newPage();
        paintPage(painter, *document, body, numberAt, page);
    }
}

QByteArray readingPdf(const ReadingText& runs, const QString& title, const PagePainter& first)
{
    QTextDocument document;
    renderReading(runs, document);
    return documentPdf(document, title, first);
}

QByteArray documentPdf(const QTextDocument& document, const QString& title,
                       const PagePainter& first)
{
    return pagedPdf(title, [&](QPainter& painter, QPagedPaintDevice& device) {
        // The first pages, when given, are followed by a page break so the document starts on a
        // fresh page.
        if (first) {
            first(painter, device);
            device.newPage();
        }
        paintDocumentPages(painter, device, document);
    });
}
