#include "support/fakes.h"

#include <QPrinter>
#include <QTextDocument>

bool FakePrinter::print(const QTextDocument& document)
{
    if (pdfPath.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    document.print(&printer);
    ++printed;
    return true;
}
