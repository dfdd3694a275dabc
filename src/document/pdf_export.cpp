#include "document/pdf_export.h"

#include "document/reading_document.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

QPageSize localPageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QByteArray readingPdf(const ReadingText& runs, const QString& title)
{
    QTextDocument document;
    renderReading(runs, document);
    return documentPdf(document, title);
}

QByteArray documentPdf(QTextDocument& document, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zorvane"));
        writer.setPageSize(localPageSize());
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        // A document without a page size of its own is laid out on the writer's pages,
        // each numbered at its foot.
        document.print(&writer);
    }
    return bytes;
}
