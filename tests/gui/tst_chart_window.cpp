/*
 * Drives the chart window opened from the File menu and checks what it prints and saves. The
 * printed PDF and the saved PDF must each be one page holding the person's name and every core
 * keynote. The PNG must be twice the page size with a white corner, and the SVG must hold the name
 * and the start of a keynote. Other tests check that a picture type other than PNG or SVG is
 * refused, that printing without a printer is explained, and that the Comprehensive Reading PDF
 * starts with the chart page. Each test uses a new TestEnvironment with a fixed clock; its
 * printer, file and message fields supply the answers and record what happened.
 */
#include "document/chart_page.h"
#include "numerology/chart.h"
#include "reading_windows/frm_chart.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/pdf_text.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// These fields must match the fixture's person, or the keynotes computed below would not match the
// ones the window shows.
const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};

// Runs the pdfinfo tool and reads the number after "Pages:" up to the line end. If the tool is
// missing or prints no such line, the section is empty and toInt gives 0, which fails every page
// check.
int pdfPages(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    return text.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
}

// Returns an empty array when the file cannot be opened, so the contains checks fail instead of
// crashing.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Runs the steps on the window that the File menu's Chart item opens.
    void onChart(const std::function<void(frmChart*)>& steps)
    {
        onFileMenuWindow<frmChart>("mnuChart", QStringLiteral("&Chart..."), steps);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // A fixed clock gives the same chart on every run. The first test recomputes the chart
        // with chartOf at this same date.
        env->clock.date = QDate(2026, 12, 13);
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    // The page is printed and saved as PDF, PNG and SVG: each holds the person's chart.
    void theChartIsPrintedAndSavedAsPdfAndPictures()
    {
        QTemporaryDir dir;
        const QString printed = dir.filePath("printed.pdf");
        const QString pdf = dir.filePath("chart.pdf");
        const QString png = dir.filePath("chart.png");
        const QString svg = dir.filePath("chart.svg");
        const QString plain = dir.filePath("plain"); // no extension: PNG, the first filter
        env->printer.pdfPath = printed;
        // The file dialog answers with these paths in order: the first for Save PDF, then one for
        // each of the three Save Picture clicks.
        env->files.nextFiles = {pdf, png, svg, plain};
        onChart([](frmChart* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Numerology chart for JOHN SMITH"));
            QVERIFY(window->picChart->isVisible());
            // Print writes to the pdfPath set above; that file is checked the same way as the
            // saved PDF.
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
            QTest::mouseClick(window->cmdSavePdf, Qt::LeftButton);
            // The three clicks save the PNG, the SVG and the name without an extension, which
            // becomes plain.png.
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(window->cmdSavePicture, Qt::LeftButton);
        });
        // No message box may appear, since any refusal or error would show one.
        QVERIFY(env->messages.shown.isEmpty());
        QCOMPARE(env->printer.printed, 1);

        // The expected keynotes come from the same chart function at the same date, so none are
        // written into the test.
        const Chart chart = chartOf(john, env->clock.date);
        for (const QString& file : {printed, pdf}) {
            QCOMPARE(pdfPages(file), 1);
            const QString text = pdfText(file);
            QVERIFY2(text.contains("JOHN SMITH"), qPrintable(text));
            for (const ChartNumber& number : chart.core)
                QVERIFY2(text.contains(number.keynote), qPrintable(number.keynote));
        }
        const QImage picture(png);
        // The picture is drawn at twice the page size, so chartPageSize() doubled must match it
        // exactly.
        QCOMPARE(picture.size(), (chartPageSize() * 2).toSize());
        QVERIFY(picture.pixelColor(2, 2) == Qt::white);
        QCOMPARE(QImage(plain + ".png").size(), picture.size());
        const QByteArray vector = fileBytes(svg);
        QVERIFY(vector.contains("<svg"));
        QVERIFY(vector.contains("JOHN SMITH"));
        // The first keynote is HTML-escaped, as SVG text stores it, and only its first 12 bytes
        // are searched for.
        QVERIFY(vector.contains(chart.core.front().keynote.toHtmlEscaped().toUtf8().left(12)));
    }

    void aPictureOtherThanPngOrSvgIsRefused()
    {
        QTemporaryDir dir;
        // A .jpg name from the dialog must produce exactly one message naming the two allowed
        // types, and no file may be created.
        env->files.nextFiles = {dir.filePath("chart.jpg")};
        onChart(
            [](frmChart* window) { QTest::mouseClick(window->cmdSavePicture, Qt::LeftButton); });
        QCOMPARE(env->messages.shown.size(), 1);
        QVERIFY(env->messages.shown[0].text.contains(".png or .svg"));
        QVERIFY(!QFile::exists(dir.filePath("chart.jpg")));
    }

    void withoutAPrinterTheUserIsTold()
    {
        // With no pdfPath set, nothing is printed and one message starting with the no-printer
        // text is shown.
        onChart([](frmChart* window) { QTest::mouseClick(window->cmdPrint, Qt::LeftButton); });
        QCOMPARE(env->printer.printed, 0);
        QCOMPARE(env->messages.shown.size(), 1);
        QVERIFY(env->messages.shown[0].text.startsWith("No printer is set up"));
    }

    // With no printer, the Comprehensive Reading is offered as a PDF: it opens with the
    // chart, and the reading follows from the next page.
    void theComprehensiveReadingPdfOpensWithTheChart()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("reading.pdf");
        // The first yes/no question is answered yes, which accepts the PDF offer. The next file
        // dialog then supplies the PDF path.
        env->messages.answers = {true};
        env->files.nextFiles = {pdf};
        frmNumerology* readings = openReadingsForJohn();
        QVERIFY(readings);
        // whenModal runs these steps on the next modal window, the save window. Its print button
        // writes the PDF, and then the window is closed.
        whenModal([](QWidget* modal) {
            auto* window = qobject_cast<frmSaveDocument*>(modal);
            QVERIFY(window);
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
            modal->close();
        });
        QTest::mouseClick(readings->button("cmdComprehensiveReading"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        // More than two pages means the chart page plus a reading at least two pages long.
        QVERIFY(pdfPages(pdf) > 2);
        const QString first = pdfText(pdf, 1);
        QVERIFY2(first.contains("Numerology chart") && first.contains("JOHN SMITH"),
                 qPrintable(first));
        // The first page holds only the chart; the reading's "Name:" header starts page two.
        QVERIFY(!first.contains("Name: JOHN"));
        QVERIFY(pdfText(pdf, 2).startsWith("Name: JOHN"));
    }
};

// QTEST_MAIN creates the application and runs each private slot.
QTEST_MAIN(TestChartWindow)
#include "tst_chart_window.moc"
