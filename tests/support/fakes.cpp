/*
 * FakePrinter's two print overloads render to a high-resolution PDF at pdfPath instead of a
 * printer, and count each success in printed. An empty pdfPath returns false at once, standing for
 * no printer installed.
 */
#include "support/fakes.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

bool FakePrinter::print(const QTextDocument& document)
{
    // No path: nothing is rendered and printed is left unchanged.
    if (pdfPath.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    // QTextDocument::print lays out the pages itself.
    document.print(&printer);
    ++printed;
    return true;
}

bool FakePrinter::print(const platform::PagePainter& pages)
{
    if (pdfPath.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    // The painter ends painting when it goes out of scope, which completes the PDF; the pages
    // callback draws through it and the printer.
    QPainter painter(&printer);
    pages(painter, printer);
    ++printed;
    return true;
}
