/*
 * Asks for a PDF path and writes the PDF there, or tells the user that no printer is set up.
 */
#include "reading_windows/save_pdf.h"

#include "person/saved_reading.h"
#include "platform/ask_path.h"
#include "platform/atomic_write.h"
#include "platform/services.h"

void savePdfAsked(const QString& dialogTitle, const std::function<QByteArray()>& pdf)
{
    const QString path =
        platform::askSavePath({QStringLiteral("PDF Document | *.pdf"), 1, QStringLiteral("pdf"),
                               platform::overwritePromptFlag, dialogTitle});
    if (path.isEmpty())
        return;
    // pdf() is called only here, after a path was chosen; a returned reason means the write failed
    // and is shown with the path, while success says nothing.
    if (const auto reason = platform::replaceFileContents(path, pdf()))
        platform::messageBox().critical(saveFailedMessage(path, *reason));
}

void sayNoPrinter(const QString& what)
{
    platform::messageBox().information(
        QStringLiteral("No printer is set up on this computer. Save as PDF keeps the %1 in a "
                       "file you can print elsewhere.")
            .arg(what));
}
