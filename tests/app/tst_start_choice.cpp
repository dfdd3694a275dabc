/*
 * Drives the start-choice window through the real startup call inside the test process. It checks
 * the window's texts and two options, what Proceed and Enter open, the message for a missing
 * dictionary, closing, and the addresses its link labels open. Each test gets a fresh
 * TestEnvironment from init, and the checks read the messages and opened addresses that
 * environment records. cleanup unloads every window before dropping that environment. A single
 * SingleInstance serves all tests, and initTestCase points the runtime folder at a temporary one
 * before any start.
 */
#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "dictionary/location.h"
#include "dictionary/store.h"
#include "platform/settings.h"
#include "reading_windows/frm_main.h"
#include "support/gui_helpers.h"
#include "support/test_environment.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestStartChoice : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Lives as long as the test object, so the runtime folder set in initTestCase stays valid for
    // every test.
    QTemporaryDir runtimeDir;
    // One instance for all tests; each test's start goes through it.
    SingleInstance instance;

    // Null when startUp returns false; otherwise it is the start window that startUp loaded.
    frmAtFirst* start()
    {
        if (!startUp(instance))
            return nullptr;
        return frmAtFirst::loaded();
    }

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit()); }
    // A new environment for each test, so recorded messages and opened addresses start empty.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // Windows are unloaded while the environment they were started under still exists.
        unloadAllWindows();
        env.reset();
    }

    void startUpShowsTheChoice()
    {
        frmAtFirst* form = start();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("QV Zorvane v2.20"));
        QCOMPARE(child<QWidget>(form, "frmChoice")->property("title").toString(),
                 QStringLiteral("Make A Choice"));
        // Both radio buttons share one object name and are told apart by their index property, for
        // example 0 for the first.
        const auto options = form->findChildren<QRadioButton*>("optChoice");
        QCOMPARE(options.size(), 2);
        QCOMPARE(options[0]->text(), QStringLiteral("Pellara"));
        QCOMPARE(options[0]->property("index").toInt(), 0);
        QCOMPARE(options[1]->text(), QStringLiteral("Pellara Dictionary"));
        QVERIFY(options[0]->isChecked());
        QCOMPARE(form->cmdProceed->text(), QStringLiteral("&Proceed"));
        QVERIFY(env->messages.shown.isEmpty()); // first start: no reminder
    }

    void proceedWithReadingOpensTheEntryWindow()
    {
        QPointer<frmAtFirst> form = start();
        QTest::mouseClick(form->cmdProceed, Qt::LeftButton);
        QVERIFY(frmMain::loaded());
        QVERIFY(frmMain::loaded()->isVisible());
        // The start window is deleted later, not at once, so the check retries until the guarded
        // pointer is cleared.
        QTRY_VERIFY(form.isNull());
        QVERIFY(frmMain::loaded()); // unloading the start choice this way does not end the run
    }

    void enterPressesProceed()
    {
        QPointer<frmAtFirst> form = start();
        // The shortcut fires only while its window is active, so the form is made active, and the
        // key goes to the focused widget if there is one, else to the form.
        form->activateWindow();
        QApplication::setActiveWindow(form);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(),
                        Qt::Key_Return);
        QVERIFY(frmMain::loaded());
        QVERIFY(frmMain::loaded()->isVisible());
    }

    void proceedWithDictionaryMissingShowsMessage()
    {
        frmAtFirst* form = start();
        // Precondition: the dictionary file is absent, so Proceed with the second option has to
        // fail.
        QVERIFY(!QFile::exists(dictionaryPath()));
        clickOption(form->optChoice[1]);
        QVERIFY(form->optChoice[1]->isChecked());
        QTest::mouseClick(form->cmdProceed, Qt::LeftButton);
        const QList<ShownMessage> expected{{ShownMessage::Critical,
                                            "Files Needed To Run ZI Vire Zodiduvuvo Zeruriruvi Is "
                                            "Missing\rPlease Reinstall Software."}};
        QCOMPARE(env->messages.shown, expected);
        // The window stays shown and stays the loaded one, and no entry window opens.
        QVERIFY(form->isVisible());
        QCOMPARE(frmAtFirst::loaded(), form);
        QVERIFY(!frmMain::loaded());
    }

    void closeBoxEndsTheProgram()
    {
        QPointer<frmAtFirst> form = start();
        // Closing the start window unloads it and opens nothing else.
        form->close();
        QTRY_VERIFY(form.isNull());
        QVERIFY(!frmMain::loaded());
    }

    void linkLabelsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");
        // Each row pairs a label's object name with the page parameter its click adds to the
        // address.
        QTest::newRow("advert") << "Label61"
                                << "home-page";
        QTest::newRow("co-brand") << "lblCobrand"
                                  << "co-brand";
        QTest::newRow("full brand") << "lblFullBrand"
                                    << "fully-branded";
    }
    void linkLabelsOpenTheirPages()
    {
        QFETCH(QString, label);
        QFETCH(QString, page);
        frmAtFirst* form = start();
        QTest::mouseClick(child<QLabel>(form, label), Qt::LeftButton);
        // Exactly one address is recorded: the default page script with the row's page parameter.
        QCOMPARE(env->launcher.opened,
                 QList<QUrl>{QUrl("https://www.zorvane.example/pellara.php?page=" + page)});
        QVERIFY(form->isVisible());
    }

    void pageAddressFollowsTheDeploymentSetting()
    {
        // A per-user setting replaces the page script address, and the page parameter is still
        // added to it.
        platform::userSettings()->setValue("Deployment/ProductPageScript",
                                           "https://brand.example/p.php");
        frmAtFirst* form = start();
        QTest::mouseClick(child<QLabel>(form, "Label61"), Qt::LeftButton);
        QCOMPARE(env->launcher.opened,
                 QList<QUrl>{QUrl("https://brand.example/p.php?page=home-page")});
    }
};

QTEST_MAIN(TestStartChoice)
#include "tst_start_choice.moc"
