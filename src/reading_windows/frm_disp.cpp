/*
 * Shows one reading's rich text in a modal dialog with Save, Print, Back and Exit. frmDisp and
 * frmSaveDocument differ only in object name, Exit caption and how they unload themselves, and
 * frmSaveDocument's PDF opens with a chart page. Text reaches a window through append or through
 * text(). The browser is re-rendered only when the model's revision differs from the last one
 * drawn: on append while visible, at showEvent, and before printing. Back, Escape, closing and
 * done all lead to unloadWindow. readingWindows hands the reading code one DesktopReadingWindows,
 * which shows single readings in frmDisp and collects the comprehensive one in frmSaveDocument's
 * model.
 */
#include "reading_windows/frm_disp.h"

#include "document/chart_page.h"
#include "document/pdf_export.h"
#include "document/reading_document.h"
#include "person/recent_readings.h"
#include "person/saved_reading.h"
#include "platform/ask_path.h"
#include "platform/atomic_write.h"
#include "platform/services.h"
#include "widgets/brand_widgets.h"
#include "widgets/end_program.h"
#include "widgets/link_label.h"
#include "widgets/paper.h"
#include "widgets/standard_keys.h"
#include "widgets/window_place.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLabel* advert(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// Single readings go to frmDisp one call at a time. The collection is frmSaveDocument's model, so
// a comprehensive reading builds up there until that window is shown.
class DesktopReadingWindows final : public ReadingWindows {
public:
    void showSingle(const Reading& reading) override
    {
        frmDisp* window = frmDisp::instance();
        if (!reading.caption.isEmpty())
            window->setWindowTitle(reading.caption);
        // The text enters the model before exec, so showEvent renders it as the window opens.
        window->append(reading.text);
        // exec blocks until the dialog ends by Back, Exit, Escape or closing.
        window->exec();
        frmDisp::unload(); // whichever way it closed, its text goes with it
    }
    RichTextModel& collection() override { return frmSaveDocument::instance()->text(); }
};

} // namespace

ReadingWindow::ReadingWindow(const QString& name, const QString& exitCaption)
{
    setObjectName(name);
    rememberPlace(this);
    setWindowTitle(readingWindowTitle);
    setModal(true);

    // The name RTB is used as it stands. Its document is rebuilt from the model by refresh and is
    // what Print sends to the printer.
    RTB = new QTextBrowser(this);
    RTB->setAccessibleName(QStringLiteral("Reading text"));
    showAsPaper(RTB);
    RTB->setObjectName(QStringLiteral("RTB"));
    // With automatic link opening off, a click no longer replaces the reading in the browser.
    // anchorClicked passes the address to the platform to open instead.
    RTB->setOpenLinks(false);
    connect(RTB, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { platform::openAddress(url); });

    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("&Save"), this);
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), this);
    cmdBack = button(QStringLiteral("cmdBack"), QStringLiteral("&Back"), this);
    cmdExit = button(QStringLiteral("cmdExit"), exitCaption, this);
    // Back is the default, so Enter leaves the reading just as Escape does through reject.
    cmdBack->setDefault(true);
    // The reading is unloaded before backAction shows the next window. backAction is a static
    // shared by both windows and may be empty, so it is tested before the call.
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        unloadWindow();
        if (backAction)
            backAction();
    });
    connect(cmdExit, &QPushButton::clicked, this, &EndProgram);
    connect(cmdSave, &QPushButton::clicked, this, &ReadingWindow::save);
    connect(cmdPrint, &QPushButton::clicked, this, &ReadingWindow::print);
    // The shortcuts click the buttons, so keyboard and mouse go through the same slots.
    onKey(this, QKeySequence::Save, [this] { cmdSave->click(); });
    onKey(this, QKeySequence::Print, [this] { cmdPrint->click(); });
    endOnQuit(this);

    // Save and Print sit on the left, and a stretch pushes Back and Exit to the right.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdPrint})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {cmdBack, cmdExit})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RTB, 1);
    layout->addLayout(buttons);
    layout->addWidget(makeHomeAdvert(QStringLiteral("Label61"), this));
    layout->addWidget(advert(QStringLiteral("Label1"),
                             QStringLiteral("Share your reading: save it and open it again any "
                                            "time, or print it for a friend."),
                             this));
    layout->addWidget(advert(QStringLiteral("Label2"),
                             QStringLiteral("More free readings and a numerology dictionary "
                                            "wait for you at zorvane.example."),
                             this));
    resize(720, 600);
}

void ReadingWindow::append(const ReadingText& reading)
{
    // A hidden window only stores the text; showEvent renders it later.
    model.append(reading);
    if (isVisible())
        refresh();
}

void ReadingWindow::refresh()
{
    // The text may also have grown through text() while the window waited hidden.
    if (model.revision() == shownRevision)
        return;
    shownRevision = model.revision();
    renderReading(model.runs(), *RTB->document());
    // The reading opens at its top, not where rendering left the cursor.
    RTB->moveCursor(QTextCursor::Start);
}

void ReadingWindow::save()
{
    const QString path =
        platform::askSavePath({QStringLiteral("Rich Text Format | *.num"), 2, QStringLiteral("num"),
                               34822, QStringLiteral("Save Your Pellara Result ....")});
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty())
        return;
    // A failed write leaves the old file as it was; the user must know it was not saved.
    if (const auto reason = writeSavedReading(path, PersonRecord()))
        platform::messageBox().critical(saveFailedMessage(path, *reason));
    else
        noteRecentReading(path);
}

void ReadingWindow::print()
{
    // The model may have grown through text() since the last render, so the printout matches the
    // model rather than a stale document.
    refresh();
    if (platform::printer().print(*RTB->document()))
        return;
    // Nothing to print on: rather than fail in silence, offer the reading as a PDF.
    if (!platform::messageBox().question(noPrinterQuestion))
        return;
    const QString path = platform::askSavePath(
        {QStringLiteral("PDF Document | *.pdf"), 1, QStringLiteral("pdf"),
         platform::overwritePromptFlag, QStringLiteral("Save the reading as a PDF")});
    if (path.isEmpty())
        return;
    // The PDF is built from the model's runs, titled from PersonRecord(). pdfOpening adds the
    // chart page for frmSaveDocument and nothing for frmDisp.
    if (const auto reason = platform::replaceFileContents(
            path, readingPdf(model.runs(), readingTitle(PersonRecord()), pdfOpening())))
        platform::messageBox().critical(saveFailedMessage(path, *reason));
}

void ReadingWindow::showEvent(QShowEvent* event)
{
    // The render happens before the base showEvent, so the text is in place when the window
    // appears.
    refresh();
    QDialog::showEvent(event);
}

void ReadingWindow::closeEvent(QCloseEvent* event)
{
    // The close is accepted here and unloadWindow runs instead of the base close handling.
    event->accept();
    unloadWindow();
}

void ReadingWindow::reject()
{
    // Escape leaves the reading as Back does.
    cmdBack->click();
}

void ReadingWindow::done(int result)
{
    // The base call ends exec with its result first, then the window unloads.
    QDialog::done(result);
    unloadWindow();
}

frmDisp::frmDisp()
    : ReadingWindow(QStringLiteral("frmDisp"), QStringLiteral("&Exit"))
{
}

frmSaveDocument::frmSaveDocument()
    : ReadingWindow(QStringLiteral("frmSaveDocument"), QStringLiteral("E&xit"))
{
    text().setCaret(0);
}

platform::PagePainter frmSaveDocument::pdfOpening() const
{
    // The chart is worked out when the PDF is requested, from the person and day that
    // frmNumerology set before exec. The painter then carries its own copy of that chart.
    return [chart = chartOf(person, today)](QPainter& painter, QPagedPaintDevice& device) {
        paintChartPage(painter, device, chart);
    };
}

ReadingWindows& readingWindows()
{
    // A function-local static is built on the first call, and every caller shares it.
    static DesktopReadingWindows windows;
    return windows;
}
