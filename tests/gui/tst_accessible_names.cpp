/*
 * Checks that a screen reader has a name for every control a keyboard user can reach. Each test
 * opens a set of windows and passes each one to unnamedControls, which collects the visible
 * tab-focus controls whose accessible name is blank. The test then fails with the object and class
 * name of every control found. The reading test covers the main, readings, forecast, chart,
 * compatibility, reading and start windows, and also checks three birth-date boxes by their exact
 * names and the calendar's two month arrows. The dictionary test writes a one-row dictionary file,
 * shows the dictionary window and waits for its first page before the scan.
 */
#include "app/frm_at_first.h"
#include "dictionary/location.h"
#include "dictionary_windows/browser.h"
#include "dictionary_windows/frm_main_dict.h"
#include "dictionary_windows/mdi.h"
#include "reading_windows/frm_chart.h"
#include "reading_windows/frm_compatibility.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_forecast.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/dictionary_fixture.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>

namespace {

// The controls of a window a user reaches with the keyboard that a screen reader has no
// name for.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only controls with the TabFocus bit count, so labels and click-only controls are
        // skipped.
        const bool reachable = control->focusPolicy() & Qt::TabFocus;
        // isVisibleTo is used rather than isVisible, so a control counts if it would show with its
        // window even before that window is on screen. A control with a focus proxy hands focus
        // on, so the proxy is checked instead.
        if (!reachable || !control->isVisibleTo(window) || control->focusProxy())
            continue;
        // A widget with no accessible interface is not reported. A name made only of blanks is
        // reported, since trimming leaves it empty.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face && face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                     control->metaObject()->className());
    }
    return unnamed;
}

} // namespace

// Each slot runs under a new TestEnvironment made in init. cleanup unloads the windows before it
// drops that environment.
class TestAccessibleNames : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    void everyControlOfTheReadingWindowsHasAName()
    {
        // The readings window comes first, because the forecast, chart and compatibility windows
        // below take their person from frmNumerology::person().
        frmNumerology* readings = openReadingsForJohn();
        QVERIFY(readings);
        QStringList unnamed = unnamedControls(frmMain::instance());
        unnamed += unnamedControls(readings);
        // These three windows are built on the stack with a fixed date and shown, so their
        // controls are visible to the scan. They are destroyed when the slot returns.
        frmForecast forecast(frmNumerology::person(), QDate(2026, 12, 13));
        forecast.show();
        unnamed += unnamedControls(&forecast);
        frmChart chart(frmNumerology::person(), QDate(2026, 12, 13));
        chart.show();
        unnamed += unnamedControls(&chart);
        frmCompatibility compatibility(frmNumerology::person(), QDate(2026, 12, 13));
        compatibility.show();
        unnamed += unnamedControls(&compatibility);
        frmDisp* reading = frmDisp::instance();
        reading->show();
        unnamed += unnamedControls(reading);
        frmAtFirst start;
        start.show();
        unnamed += unnamedControls(&start);
        // The failure text joins every unnamed control with commas, so one run reports all of
        // them.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // Having some name is not enough for these three birth-date boxes: each must carry exactly
        // this name.
        QCOMPARE(frmMain::instance()->cboDate->accessibleName(), QStringLiteral("Day of birth"));
        QCOMPARE(frmMain::instance()->cboMonth->accessibleName(), QStringLiteral("Month of birth"));
        QCOMPARE(frmMain::instance()->cboYear->accessibleName(), QStringLiteral("Year of birth"));
        // The calendar's month arrows are found by the object names Qt gives them inside its
        // calendar widget, and each must have a non-empty name.
        for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
            QVERIFY(!forecast.findChild<QWidget*>(arrow)->accessibleName().isEmpty());
    }

    void everyControlOfTheDictionaryHasAName()
    {
        // The dictionary window needs a dictionary file with a row. The scope guard deletes the
        // file when the slot returns, even after a failed check.
        QVERIFY(makeDictionary(dictionaryPath(), {{"Life Path Number", "qrc:/x"}}));
        const auto removeFile = qScopeGuard([] { QFile::remove(dictionaryPath()); });
        MDI::showDictionary();
        QVERIFY(MDI::loaded());
        // The engine's own widget that draws the page comes with the first page.
        QTRY_VERIFY(frmMainDict::loaded()->WB->title().contains("Dictionary"));
        // The scan runs only after the first page has loaded, so the engine's drawing widget is
        // among the children checked.
        const QStringList unnamed = unnamedControls(MDI::loaded());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in turn.
QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
