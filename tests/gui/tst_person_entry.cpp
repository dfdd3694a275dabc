/*
 * Drives the person-entry window through Qt Test and checks what the fake environment recorded:
 * shown messages, opened pages and the saved PersonRecord. init gives each test function, and each
 * data row, a fresh TestEnvironment. The test then opens the singleton form with openEntry, acts
 * on its widgets and compares the results. cleanup unloads every window before the environment is
 * dropped, in that order, so windows are torn down while the fakes they use still exist.
 * Data-driven slots pair a _data function, which declares columns and rows, with a test that
 * QFETCHes the same columns by name and type.
 */
#include "common/field_encoding.h"
#include "common/update_reminder.h"
#include "platform/settings.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/test_environment.h"
#include "widgets/frm_about.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the address the launcher is expected to receive for a page key, so every expected list
// below uses the same format and differs only in its key.
QUrl page(const QString& key)
{
    return QUrl("https://www.zorvane.example/pellara.php?page=" + key);
}

} // namespace

class TestPersonEntry : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Returns the shared frmMain once it is shown and active. It returns nullptr if the window
    // does not become active within QTest's default wait.
    frmMain* openEntry()
    {
        frmMain* form = frmMain::instance();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return nullptr;
        return form;
    }

    // Combo boxes are set by position, not by text. From the lists checked in the first test, day
    // index 28 is "29", month index 1 is February, and year index 100 is 2000, because index 0 is
    // 1900 and index 150 is 2050. An index of -1 leaves the combo box with no current item.
    static void fill(frmMain* form, const QString& first, const QString& last, int day, int month,
                     int year)
    {
        form->txtFirstName->setText(first);
        form->txtLastName->setText(last);
        form->cboDate->setCurrentIndex(day);
        form->cboMonth->setCurrentIndex(month);
        form->cboYear->setCurrentIndex(year);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    // Checks the state right after the form opens: the three date lists, the labels and menu
    // texts, and fields() before anything is typed.
    void loadsWithItsListsAndFirstDate()
    {
        frmMain* form = openEntry();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("QV Pellara Software"));
        QCOMPARE(form->cboDate->count(), 31);
        QCOMPARE(form->cboDate->itemText(30), QStringLiteral("31"));
        QCOMPARE(form->cboMonth->count(), 12);
        QCOMPARE(form->cboMonth->itemText(8), QStringLiteral("September"));
        QCOMPARE(form->cboYear->count(), 151);
        QCOMPARE(form->cboYear->itemText(150), QStringLiteral("2050"));
        // fields() is ordered first, middle, last, month, day, year. Before any input, each date
        // field holds the first entry of its list.
        QCOMPARE(form->fields(), (PersonFields{"", "", "", "January", "1", "1900"}));
        QCOMPARE(child<QLabel>(form, "Label1")->text(), QStringLiteral("* First Name"));
        QCOMPARE(child<QLabel>(form, "Label2")->text(),
                 QStringLiteral("This program has been designed keeping in mind date settings "
                                "according to MM/DD/YYYY format"));
        QCOMPARE(form->cmdOpen->text(), QStringLiteral("&Open Previously Saved Reading"));
        QCOMPARE(child<QMenu>(form, "nuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(child<QAction>(form, "mnuUpdate")->text(),
                 QStringLiteral("&Check for Software Update"));
    }

    // Each row gives the keys typed and the text the box must show. Rows show that folding to
    // capitals can change the length, since one typed letter may show as two capitals, and that
    // letters outside the Latin alphabet pass through unchanged.
    void typedSmallLettersBecomeCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("john") << "john"
                              << "JOHN";
        QTest::newRow("letters with marks become their base capitals")
            << "\u00e9lodie m\u00dcller \u00c9"
            << "ELODIE MULLER E";
        QTest::newRow("sharp s, stroke, ligature") << "stra\u00dfe \u0142\u00e6"
                                                   << "STRASSE LAE";
        QTest::newRow("another script stays") << "\u03b4\u4e2d"
                                              << "\u03b4\u4e2d";
        QTest::newRow("digits, blanks, punctuation") << "o'neil 2-b"
                                                     << "O'NEIL 2-B";
    }
    void typedSmallLettersBecomeCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmMain* form = openEntry();
        // The same input is checked in all three name boxes, so folding must happen in each of
        // them and not only in the first name.
        for (QLineEdit* box : {form->txtFirstName, form->txtMiddleName, form->txtLastName}) {
            // typeText sends key events, so this path is keyboard input. Pasted text takes a
            // different path and is checked separately.
            typeText(box, typed);
            QCOMPARE(box->text(), shown);
        }
    }

    // A compose key or dead key delivers the letter through the input method.
    void composedLettersAreFoldedToo()
    {
        frmMain* form = openEntry();
        // An input-method event carrying only a commit string inserts that text as if a
        // composition had finished. The capital shown proves folding also runs on that path.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(form->txtLastName, &composed);
        QCOMPARE(form->txtLastName->text(), QStringLiteral("E"));
    }

    void pastedTextKeepsSmallLetters()
    {
        frmMain* form = openEntry();
        // Ctrl+V inserts the clipboard contents. The lowercase result shows that pasting bypasses
        // the capital folding applied to typed and composed letters.
        QGuiApplication::clipboard()->setText(QStringLiteral("mary"));
        form->txtFirstName->setFocus();
        QTest::keyClick(form->txtFirstName, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->txtFirstName->text(), QStringLiteral("mary"));
    }

    // Each row makes every earlier field valid, so exactly its own problem is reported. The row
    // also names the widget that must receive focus afterwards.
    void nextReportsTheFirstProblem_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("first name") << ""
                                    << "" << 0 << 0 << 0 << "Please Enter Your First Name"
                                    << "txtFirstName";
        QTest::newRow("last name") << "JOHN"
                                   << "" << 0 << 0 << 0 << "Please Enter Your Last Name"
                                   << "txtLastName";
        QTest::newRow("date") << "JOHN"
                              << "SMITH" << -1 << 0 << 0 << "Please Specify Your Birth Date"
                              << "cboDate";
        QTest::newRow("month") << "JOHN"
                               << "SMITH" << 0 << -1 << 0 << "Please Specify Your Birth Month"
                               << "cboMonth";
        QTest::newRow("year") << "JOHN"
                              << "SMITH" << 0 << 0 << -1 << "Please Specify Your Birth Year"
                              << "cboYear";
        // Indices 28, 1, 99 give 29 February 1999, which is not a leap year. The same day in 2000
        // passes in the next test.
        QTest::newRow("29 February 1999")
            << "JOHN"
            << "SMITH" << 28 << 1 << 99 << "Please Enter Correct Date Or Month!"
            << "cmdNext";
        // Indices 30, 3, 100 give 31 April 2000. April has 30 days.
        QTest::newRow("31 April") << "JOHN"
                                  << "SMITH" << 30 << 3 << 100
                                  << "Please Enter Correct Date Or Month !"
                                  << "cmdNext";
        QTest::newRow("a Greek last name")
            << "JOHN"
            << "\u0394\u0397\u039c\u039f\u03a3" << 0 << 0 << 0
            << "The last name holds the letter \u201C\u0394\u201D, which is not a Latin "
               "letter.\rPlease write the name in Latin letters (A to Z)."
            << "txtLastName";
    }
    void nextReportsTheFirstProblem()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmMain* form = openEntry();
        fill(form, first, last, day, month, year);
        QTest::mouseClick(form->cmdNext, Qt::LeftButton);
        // Exactly one message, of the Information kind, with the row's text. A second message or a
        // different kind fails the comparison.
        QCOMPARE(env->messages.shown, (QList<ShownMessage>{{ShownMessage::Information, message}}));
        // Focus can move after the click's event has been handled, so the check is polled until
        // the default timeout.
        QTRY_VERIFY(child<QWidget>(form, focus)->hasFocus());
        QVERIFY(form->isVisible());
        // A failed check must leave the entry form up and must not create the reading window.
        QVERIFY(!frmNumerology::loaded());
    }

    void nextOpensTheReadingWindow_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }
    void nextOpensTheReadingWindow()
    {
        QFETCH(bool, byMenu);
        frmMain* form = openEntry();
        fill(form, "  ", "SMITH ", 28, 1, 100); // 29 February 2000; blank first name passes
        // Leading and trailing blanks are added to test the saved record. It holds trimmed names:
        // "  " becomes empty, " LEE" becomes "LEE" and "SMITH " becomes "SMITH".
        form->txtMiddleName->setText(" LEE");
        if (byMenu)
            child<QAction>(form, "mnuNext")->trigger();
        else
            QTest::mouseClick(form->cmdNext, Qt::LeftButton);
        QVERIFY(env->messages.shown.isEmpty());
        QVERIFY(frmNumerology::loaded());
        QVERIFY(frmNumerology::loaded()->isVisible());
        QVERIFY(!form->isVisible());
        QCOMPARE(frmMain::loaded(), form); // hidden, not unloaded
        QCOMPARE(PersonRecord(), (PersonFields{"", "LEE", "SMITH", "February", "29", "2000"}));
        QCOMPARE(form->txtFirstName->text(), QStringLiteral("  ")); // the fields stay as typed
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "cmdExit";
        QTest::newRow("menu") << "mnuExit";
        QTest::newRow("close box") << "close";
    }
    void exitEndsTheProgram()
    {
        QFETCH(QString, how);
        // A QPointer turns null once the form is deleted, so the test can observe the deletion
        // without touching a freed object.
        QPointer<frmMain> form = openEntry();
        if (how == u"cmdExit")
            QTest::mouseClick(form->cmdExit, Qt::LeftButton);
        else if (how == u"mnuExit")
            child<QAction>(form, "mnuExit")->trigger();
        else
            form->close();
        // Deletion can happen after the triggering event returns, hence the polling.
        QTRY_VERIFY(form.isNull());
        QVERIFY(!frmMain::loaded());
    }

    void aboutIsModalAndItsLinksOpenPages()
    {
        frmMain* form = openEntry();
        bool checked = false;
        // Triggering the menu item blocks inside the About dialog's event loop, so checks run in
        // this callback when the modal appears. The callback must close the dialog with OK, or the
        // trigger would never return. A failing QVERIFY here only returns from the lambda, which
        // is why the checked flag is verified afterwards.
        whenModal([&](QWidget* modal) {
            auto* about = qobject_cast<frmAbout*>(modal);
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("QV Zorvane v2.20"));
            QVERIFY(
                child<QLabel>(about, "Label1")
                    ->text()
                    .startsWith(
                        "QV Zorvane is a numerology reading cum numerology dictionary software."));
            QCOMPARE(child<QLabel>(about, "lblCoBrand")->text(),
                     QStringLiteral("Click here for more details"));
            QTest::mouseClick(child<QLabel>(about, "lblCoBrand"), Qt::LeftButton);
            QTest::mouseClick(child<QLabel>(about, "lblHomePage"), Qt::LeftButton);
            QVERIFY(about->isVisible()); // the links leave it open
            checked = true;
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        });
        child<QAction>(form, "mnuAbout")->trigger(); // returns once About is closed
        QVERIFY(checked);
        // Launches are recorded in click order. The co-brand label opens the fully-branded page,
        // and the home-page label opens the home page.
        QCOMPARE(env->launcher.opened, (QList<QUrl>{page("fully-branded"), page("home-page")}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void menusAndLabelsOpenProductPages()
    {
        frmMain* form = openEntry();
        // The expected list follows this loop and then the label loop: five menu pages, then three
        // label pages. Two pages appear twice, opened once by a menu item and once by a label.
        for (const char* item : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate", "mnuMakeMoney"})
            child<QAction>(form, item)->trigger();
        for (const char* label : {"Label61", "lblCobrand", "lblFullBrand"})
            QTest::mouseClick(child<QLabel>(form, label), Qt::LeftButton);
        QCOMPARE(env->launcher.opened,
                 (QList<QUrl>{page("help-web-page"), page("home-page"), page("download-web-page"),
                              page("donate"), page("fully-branded"), page("home-page"),
                              page("co-brand"), page("fully-branded")}));
    }

    void loadingRunsTheUpdateReminder()
    {
        // Runs UpdateReminder once while the fake clock reads 20 days earlier, then restores the
        // date. Opening the form then runs the reminder with 20 days elapsed, and exactly one
        // Question message must result.
        const QDate today = env->clock.date;
        env->clock.date = today.addDays(-20);
        UpdateReminder();
        env->clock.date = today;
        openEntry();
        QCOMPARE(env->messages.shown.size(), 1);
        QCOMPARE(env->messages.shown[0].kind, ShownMessage::Question);
    }
};

QTEST_MAIN(TestPersonEntry)
#include "tst_person_entry.moc"
