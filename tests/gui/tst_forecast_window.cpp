/*
 * GUI tests that open the forecast window from the main window's menu, with the environment clock
 * pinned to 12 December 2026, and check it against forecastFor for the fixed person. They cover
 * the month label, the day text, the highlight combo, and printing and saving to PDF. Each test
 * gets a fresh TestEnvironment in init, and cleanup closes every window before dropping it, so the
 * fake printer, file dialog and message records start empty. Window steps run inside onForecast's
 * callback; checks on the printer and messages run after it returns.
 */
#include "numerology/forecast.h"
#include "numerology/numbers/cycles.h"
#include "reading_windows/forecast_calendar.h"
#include "reading_windows/frm_forecast.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Fixed person behind every expected number in these tests; the second field, left empty here, is
// the slot the numerology tests fill with "LEE".
const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};

// The calendar's cell of a day of the shown month.
QRect cellOf(QCalendarWidget* calendar, int day)
{
    // Looks up the calendar's internal table view by Qt's own object name, so this helper depends
    // on QCalendarWidget's private layout.
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    const QAbstractItemModel* model = view->model();
    // Row 0 of the model holds the weekday headers, so the search for day cells starts at row 1.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // A day of the month before or after shows in the first or last rows only.
            const bool edge = (row == 1 && day > 7) || (row >= 5 && day < 15);
            // For example, a 30 shown in row 1 belongs to the month before and is skipped; a 15 is
            // never skipped, since it can only fall in the shown month.
            if (!edge && index.data().toInt() == day)
                return view->visualRect(index);
        }
    // An empty rect when the day is not found as a day of the shown month, such as 31 in a 30-day
    // month, whose only 31 sits in row 1 and is skipped.
    return {};
}

} // namespace

class TestForecastWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    void onForecast(const std::function<void(frmForecast*)>& steps)
    {
        // Hands onFileMenuWindow the action's object name and its expected caption, along with the
        // steps to run on the opened window.
        onFileMenuWindow<frmForecast>("mnuForecast", QStringLiteral("&Forecast..."), steps);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // With this date the calendar opens on a known month, so the one-month step lands in
        // January 2027 on every run.
        env->clock.date = QDate(2026, 12, 12);
    }
    void cleanup()
    {
        // Windows are closed first, while the environment they were opened under still exists.
        unloadAllWindows();
        env.reset();
    }

    // A month on from today, a day clicked: its numbers and paragraphs are shown.
    void aDayAMonthOnShowsWhatIsInEffect()
    {
        onForecast([](frmForecast* window) {
            ForecastCalendar* calendar = window->calForecast;
            QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 12));
            // Expected numbers come from forecastFor for the first of the month rather than fixed
            // values, so the label is checked against the same calculation.
            const DayForecast december = forecastFor(john, QDate(2026, 12, 1));
            QCOMPARE(
                window->lblMonthNumbers->text(),
                QStringLiteral("December 2026: Personal Year <b>%1</b>, Personal Month <b>%2</b>")
                    .arg(december.personalYear)
                    .arg(december.personalMonth));
            // The next-month arrow is also found by Qt's internal object name.
            QTest::mouseClick(calendar->findChild<QToolButton*>("qt_calendar_nextmonth"),
                              Qt::LeftButton);
            QCOMPARE(calendar->monthShown(), 1);
            QCOMPARE(calendar->yearShown(), 2027);
            const DayForecast january = forecastFor(john, QDate(2027, 1, 1));
            // Only the start is compared, leaving room for text after the two numbers.
            QVERIFY(window->lblMonthNumbers->text().startsWith(
                QStringLiteral("January 2027: Personal Year <b>%1</b>, Personal Month <b>%2</b>")
                    .arg(january.personalYear)
                    .arg(january.personalMonth)));

            auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
            // The click goes to the viewport at the cell's centre; 15 is chosen because cellOf
            // never treats it as an edge day.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellOf(calendar, 15).center());
            QCOMPARE(calendar->selectedDate(), QDate(2027, 1, 15));
            const DayForecast day = forecastFor(john, QDate(2027, 1, 15));
            const QString shown = window->txtDay->toPlainText();
            // The day text opens with the full date; 15 January 2027 is a Friday.
            QVERIFY(shown.startsWith("Friday, 15 January 2027"));
            QVERIFY(shown.contains(personalDayLine(day.personalDay, day.personalMonth)));
            const QString group = "personal_numbers";
            QVERIFY(shown.contains(QStringLiteral("Personal Year %1").arg(day.personalYear)));
            QVERIFY(shown.contains(paragraph(
                {group, "PersonalYear", "interpretation", QString::number(day.personalYear)})));
            QVERIFY(shown.contains(paragraph(
                {group, "PersonalMonth", "interpretation", QString::number(day.personalMonth)})));
            QVERIFY(shown.contains(paragraph(
                {group, "PersonalDay", "interpretation", QString::number(day.personalDay)})));
            // simplified() collapses runs of whitespace in the expected pinnacle line before
            // searching for it in the plain text.
            QVERIFY(shown.contains(pinnacleLine(day.pinnacleIndex, day.pinnacle).simplified()));
            QVERIFY(shown.contains(paragraph(
                {"cycles", "Pinnacles", "interpretation", QString::number(day.pinnacle)})));
            QVERIFY(shown.contains(challengeLine(day.pinnacleIndex, day.challenge)));
            QVERIFY(shown.contains(
                paragraph({"essence", "Essence", "interpretation", QString::number(day.essence)})));
            QVERIFY(shown.contains(
                paragraph({"cycles", "LifePathPeriods", "period", QString::number(day.period)})));

            // The combo's index stands for the number itself: index 7 makes the calendar highlight
            // 7.
            window->cboHighlight->setCurrentIndex(day.personalDay);
            QCOMPARE(calendar->highlight(), day.personalDay);
        });
    }

    void theShownForecastIsPrintedAndSavedAsPdf()
    {
        // The temporary directory and both PDFs are removed when it goes out of scope at the end
        // of the test.
        QTemporaryDir dir;
        const QString printed = dir.filePath("printed.pdf");
        const QString saved = dir.filePath("saved.pdf");
        // The fake printer writes to this path, and the fake file dialog will return the saved
        // path on its next call.
        env->printer.pdfPath = printed;
        env->files.nextFiles = {saved};
        onForecast([](frmForecast* window) {
            window->calForecast->setSelectedDate(QDate(2027, 3, 9));
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
            QTest::mouseClick(window->cmdSavePdf, Qt::LeftButton);
        });
        // One print job, from the single click on cmdPrint.
        QCOMPARE(env->printer.printed, 1);
        for (const QString& pdf : {printed, saved}) {
            QProcess toText;
            // Needs the pdftotext tool on PATH; "-" sends the text to standard output, read below.
            toText.start("pdftotext", {"-layout", pdf, "-"});
            QVERIFY(toText.waitForFinished());
            const QString text = QString::fromUtf8(toText.readAllStandardOutput());
            // The month's calendar page, then the day from a page of its own.
            QVERIFY2(text.section('\f', 0, 0).contains("March 2027"), qPrintable(pdf));
            QVERIFY2(!text.section('\f', 0, 0).contains("Tuesday, 9 March 2027"), qPrintable(pdf));
            QVERIFY2(text.section('\f', 1).contains("Tuesday, 9 March 2027"), qPrintable(pdf));
        }
        // No message box came up, so neither printing nor saving reported a problem.
        QVERIFY(env->messages.shown.isEmpty());
    }

    void withoutAPrinterTheUserIsTold()
    {
        // The fake printer is given no PDF path in this test, which the window reports as a
        // missing printer.
        onForecast(
            [](frmForecast* window) { QTest::mouseClick(window->cmdPrint, Qt::LeftButton); });
        QCOMPARE(env->printer.printed, 0);
        QCOMPARE(env->messages.shown.size(), 1);
        QVERIFY(env->messages.shown[0].text.startsWith("No printer is set up"));
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestForecastWindow)
#include "tst_forecast_window.moc"
