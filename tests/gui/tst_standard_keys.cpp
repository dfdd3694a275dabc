/*
 * Checks the keyboard shortcuts of the program's windows: Return and Enter as Next, Ctrl+O to
 * open, Ctrl+S and Ctrl+P in a reading, Escape, F1 and Ctrl+Q. The helper press makes the window
 * active and sends the key to its focus widget, as a real key press would arrive. onReading opens
 * John's life-path reading, which is modal, through a whenModal callback. It presses the key there
 * and clicks Back only if the key left the window open, so the click that opened it can return.
 * Each test gets a fresh TestEnvironment, and cleanup unloads all windows.
 */
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

// A key pressed on the window as a user would: the window active, the key to its focus.
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Both calls are made because keys go to the active window's focus widget; the window itself
    // is the target only when nothing has focus.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

class TestStandardKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Opens John's first reading, presses the key on it, and leaves it with Back if the
    // key did not.
    void onReading(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // An already open numbers window is reused, so two onReading calls in one test share it.
        frmNumerology* form =
            frmNumerology::loaded() ? frmNumerology::loaded() : openReadingsForJohn();
        QVERIFY(form);
        whenModal([&](QWidget* modal) {
            // The QPointer turns null if the key closed and deleted the reading window, so the
            // check never touches a deleted widget.
            QPointer<QWidget> reading = modal;
            press(modal, key, modifiers);
            if (reading && reading->isVisible())
                qobject_cast<frmDisp*>(modal)->cmdBack->click();
        });
        QTest::mouseClick(form->button("cmdLifePath"), Qt::LeftButton);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    void enterPressesNextInTheEntryWindow()
    {
        frmMain* entry = frmMain::instance();
        entry->show();
        entry->txtFirstName->setFocus();
        press(entry, Qt::Key_Return);
        // The names are still empty, so Return runs Next, and Next shows its own check.
        QCOMPARE(env->messages.shown.size(), 1); // Next's own check of the empty names
        QVERIFY(env->messages.shown[0].text.startsWith("Please Enter Your First Name"));
        entry->txtFirstName->setText("JOHN");
        entry->txtLastName->setText("SMITH");
        entry->cboDate->setCurrentIndex(28);
        entry->cboMonth->setCurrentIndex(10);
        entry->cboYear->setCurrentIndex(99);
        press(entry, Qt::Key_Enter);
        QVERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
    }

    void ctrlOAsksForASavedReading()
    {
        frmMain* entry = frmMain::instance();
        entry->show();
        press(entry, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(env->files.asked.size(), 1);
        QCOMPARE(env->files.asked[0].title, QStringLiteral("Select the source file"));
    }

    void ctrlSSavesAndCtrlPPrintsTheReading()
    {
        QTemporaryDir dir;
        env->printer.pdfPath = dir.filePath("printed.pdf");
        onReading(Qt::Key_S, Qt::ControlModifier);
        // No file is queued, so the save dialog is cancelled after being asked for once.
        QCOMPARE(env->files.asked.size(), 1); // the save dialog, cancelled
        QCOMPARE(env->files.asked[0].defaultExtension, QStringLiteral("num"));
        onReading(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(env->printer.printed, 1);
    }

    void escapeLeavesTheReadingAsBackDoes()
    {
        QVERIFY(openReadingsForJohn());
        bool backShown = false;
        const auto back = ReadingWindow::backAction;
        // Replaced to see that Escape takes Back's path, and restored afterwards so later tests
        // get the original action.
        ReadingWindow::backAction = [&] { backShown = true; };
        onReading(Qt::Key_Escape);
        ReadingWindow::backAction = back;
        QVERIFY(backShown);
        QVERIFY(!frmDisp::loaded());
    }

    void f1OpensTheOnlineHelp()
    {
        frmMain* entry = frmMain::instance();
        entry->show();
        press(entry, Qt::Key_F1);
        QCOMPARE(env->launcher.opened.size(), 1);
        QVERIFY(env->messages.shown.isEmpty());
        // With no browser to open it, the user is told, with the address.
        env->launcher.opens = false;
        press(entry, Qt::Key_F1);
        QCOMPARE(env->messages.shown.size(), 1);
        QVERIFY(env->messages.shown[0].text.startsWith("No web browser is set up"));
        QVERIFY(env->messages.shown[0].text.endsWith(env->launcher.opened.last().toString()));
    }

    void ctrlQEndsTheProgram()
    {
        QPointer<frmNumerology> form = openReadingsForJohn();
        press(form, Qt::Key_Q, Qt::ControlModifier);
        // QTRY_VERIFY polls, since the windows close through the event loop after the key; the
        // QPointer is null once the window is deleted.
        QTRY_VERIFY(form.isNull() && !frmMain::loaded());
    }
};

QTEST_MAIN(TestStandardKeys)
#include "tst_standard_keys.moc"
