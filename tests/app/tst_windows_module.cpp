// The desktop program's start window, with the windows behind it loaded from their module
// as the program loads them: only the state handed over ties the two together.
#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "dictionary/location.h"
#include "support/dictionary_fixture.h"
#include "support/gui_helpers.h"
#include "support/test_environment.h"
#include "widgets/end_program.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class TestWindowsModule : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir runtimeDir;
    SingleInstance instance;
    int ended = 0;

    QPointer<frmAtFirst> proceed(int option)
    {
        if (!startUp(instance))
            return nullptr;
        QPointer<frmAtFirst> form = frmAtFirst::loaded();
        clickOption(form->optChoice[option]);
        QTest::mouseClick(form->cmdProceed, Qt::LeftButton);
        return form;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
        programEndAction() = [this] { ++ended; };
    }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        ended = 0;
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
        QFile::remove(dictionaryPath());
    }

    // The module's Exit ends the program's run: the end action was handed over.
    void readingsOpenTheEntryWindow()
    {
        QPointer<frmAtFirst> form = proceed(0);
        QWidget* entry = shownWindow("frmMain");
        QVERIFY(entry);
        QTRY_VERIFY(form.isNull());
        QTest::mouseClick(child<QPushButton>(entry, "cmdExit"), Qt::LeftButton);
        QCOMPARE(ended, 1);
        QTRY_VERIFY(!shownWindow("frmMain"));
    }

    // The module's message goes through the program's message box: the seams were handed over.
    void missingDictionaryIsReportedAndTheChoiceStays()
    {
        QPointer<frmAtFirst> form = proceed(1);
        const QList<ShownMessage> expected{{ShownMessage::Critical,
                                            "Files Needed To Run ZI Vire Zodiduvuvo Zeruriruvi Is "
                                            "Missing\rPlease Reinstall Software."}};
        QCOMPARE(env->messages.shown, expected);
        QVERIFY(form && form->isVisible());
        QVERIFY(!shownWindow("MDI"));
    }

    // Back from the module's dictionary shows the program's start choice again.
    void dictionaryBackReturnsToTheStartChoice()
    {
        QVERIFY(
            makeDictionary(dictionaryPath(), {{"Abc", "qrc:/dictionary/pages/numerology.html"}}));
        QPointer<frmAtFirst> form = proceed(1);
        QWidget* dictionary = shownWindow("MDI");
        QVERIFY(dictionary);
        QTRY_VERIFY(form.isNull());
        QTest::mouseClick(child<QPushButton>(dictionary, "cmdBack"), Qt::LeftButton);
        QVERIFY(frmAtFirst::loaded() && frmAtFirst::loaded()->isVisible());
        QTRY_VERIFY(!shownWindow("MDI"));
        QCOMPARE(ended, 0);
    }
};

QTEST_MAIN(TestWindowsModule)
#include "tst_windows_module.moc"
