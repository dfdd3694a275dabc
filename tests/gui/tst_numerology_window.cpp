/*
 * GUI tests of the readings window, opened for the fixture person with "LEE" as the second name.
 * They check the buttons and hidden frames built at design time, and the two ways back to the
 * entry form with what each does to its fields. They also check which shared numerology state
 * survives reopening, the three ways to exit, and the addresses handed to the fake launcher. Each
 * test starts from a fresh TestEnvironment, and cleanup closes every window first.
 */
#include "numerology/window_state.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestNumerologyWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Every test opens the window with "LEE" filled in as the second name field.
    frmNumerology* openReadings() { return openReadingsForJohn("LEE"); }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    void hasEveryNumberButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const char* buttons[][2] = {
            {"cmdChallenge", "Challenge Number"},
            {"cmdSoulUrge", "Soul Urge or Heart's Desire Number"},
            {"cmdComprehensiveReading", "Comprehensive Reading"},
            {"cmdSubconsciousSelfNumber", "Subconscious Self Number"},
            {"cmdKarmicLessonsNumber", "Karmic Lessons Number"},
            {"cmdHiddenPassionNumber", "Hidden Passion Number"},
            {"cmdPinnaclePhases", "Pinnacle Phases"},
            {"cmdLifePathPeriods", "Life Path Periods"},
            {"cmdPersonalMonth", "Personal Month"},
            {"cmdPersonal", "Personal Year"},
            {"cmdDestiny", "Destiny or Expressions Number"},
            {"cmdLifePath", "LifePath Number"},
            {"cmdRationalThoughtNumber", "Rational Thought Number"},
            {"cmdHPBridgeNumber", "H/P Bridge Number"},
            {"cmdLEBidgeNumber", "L/E Bridge Number"},
            {"cmdKarmicDebtNumbers", "Karmic Debt Numbers"},
            {"cmdBalanceNumber", "Balance Number"},
            {"cmdEssence", "Essence"},
            {"cmdPersonalDay", "Personal Day"},
            {"cmdBirthDay", "Birthday Number"},
            {"cmdInnerDreams", "Inner Dreams or Personality Number"},
            {"cmdMaturityNumber", "Realization or Maturity Number"},
            {"cmdPersonalAspects", "Planes of Expression or Personal Aspects"},
        };
        // Each row is named after the button's object name, so a failing row points straight at
        // the button.
        for (const auto& [name, caption] : buttons)
            QTest::newRow(name) << name << caption;
    }
    void hasEveryNumberButton()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        frmNumerology* form = openReadings();
        QVERIFY(form);
        auto* frame = child<QGroupBox>(form, "fraButtons");
        // findChildren counts duplicates within fraButtons; the form has two cmdChallenge buttons,
        // so exactly one of them must lie inside this frame.
        const auto found = frame->findChildren<QPushButton*>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0]->text(), caption);
        QVERIFY(found[0]->isVisible());
    }

    void designLayoutOfTheHiddenFrames()
    {
        frmNumerology* form = openReadings();
        QCOMPARE(form->windowTitle(), QStringLiteral("QV Pellara Software"));
        auto* labels = child<QGroupBox>(form, "fraAllLabels");
        QCOMPARE(labels->title(), QStringLiteral("All Labels"));
        QVERIFY(!labels->isVisible());
        // Captions are compared character for character, exactly as the form holds them.
        QCOMPARE(child<QLabel>(labels, "lblBalanceNumber")->text(),
                 QStringLiteral("Balanc Number"));
        QCOMPARE(child<QLabel>(labels, "lblPinnaclePhases")->text(),
                 QStringLiteral("Pinnacle Phase"));
        // 23 labels, the same count as the rows of hasEveryNumberButton's table.
        QCOMPARE(labels->findChildren<QLabel*>().size(), 23);
        auto* marriage = child<QGroupBox>(form, "fraMarriage");
        QCOMPARE(marriage->title(), QStringLiteral("Marriage Day"));
        QVERIFY(!marriage->isVisible());
        const auto challenges = form->findChildren<QPushButton*>("cmdChallenge");
        QCOMPARE(challenges.size(), 2);
        for (QPushButton* button : challenges)
            QCOMPARE(button->isVisible(), button->property("index").toInt() == 1);
        QCOMPARE(child<QPushButton>(marriage, "cmdMarriageVibrationNumber")->text(),
                 QStringLiteral("Marriage Vibration Number"));
        QCOMPARE(marriage->findChildren<QComboBox*>().size(), 3);
        QCOMPARE(child<QAction>(form, "mnuUpdate")->text(),
                 QStringLiteral("Check for Software &Update"));
    }

    void backWithTheButtonEmptiesTheNames()
    {
        QPointer<frmNumerology> form = openReadings();
        QTest::mouseClick(form->cmdBack, Qt::LeftButton);
        // QTRY_VERIFY keeps spinning the event loop until the QPointer turns null, so a deletion
        // that the loop handles later still passes.
        QTRY_VERIFY(form.isNull());
        frmMain* entry = frmMain::loaded();
        QVERIFY(entry->isVisible());
        // Going back with the button clears the three name fields and keeps the birth date.
        QCOMPARE(entry->fields(), (PersonFields{"", "", "", "November", "29", "1999"}));
    }

    void backFromTheMenuKeepsThem()
    {
        QPointer<frmNumerology> form = openReadings();
        child<QAction>(form, "mnuBack")->trigger();
        QTRY_VERIFY(form.isNull());
        frmMain* entry = frmMain::loaded();
        QVERIFY(entry->isVisible());
        // Going back through the menu keeps every field, the second name included.
        QCOMPARE(entry->fields(), (PersonFields{"JOHN", "LEE", "SMITH", "November", "29", "1999"}));
    }

    void reopeningKeepsNumbersButResetsLabels()
    {
        frmNumerology* form = openReadings();
        // The shared state is written directly; refreshLabels then copies its labels map into the
        // label widgets.
        numerologyState().LifePathNumber = 5;
        numerologyState().labels["lblLifePath"] = "5";
        form->refreshLabels();
        QCOMPARE(child<QLabel>(form, "lblLifePath")->text(), QStringLiteral("5"));
        child<QAction>(form, "mnuBack")->trigger();
        // On reopening, the labels map is reset to the design captions while computed numbers such
        // as LifePathNumber keep their values.
        form = openReadings();
        QCOMPARE(child<QLabel>(form, "lblLifePath")->text(), QStringLiteral("LifePath Number"));
        QCOMPARE(numerologyState().labels["lblLifePath"], QStringLiteral("LifePath Number"));
        QCOMPARE(numerologyState().LifePathNumber, 5);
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
        QPointer<frmNumerology> form = openReadings();
        QPointer<frmMain> entry = frmMain::loaded();
        // A u"" literal compares against the QString without first building one from it.
        if (how == u"cmdExit")
            QTest::mouseClick(form->cmdExit, Qt::LeftButton);
        else if (how == u"mnuExit")
            child<QAction>(form, "mnuExit")->trigger();
        else
            form->close();
        // Every way out must destroy the entry form too, not only the readings window.
        QTRY_VERIFY(form.isNull() && entry.isNull());
    }

    void donateAndLinksOpenPages()
    {
        frmNumerology* form = openReadings();
        QTest::mouseClick(form->cmdDonate, Qt::LeftButton);
        child<QAction>(form, "mnuDonate")->trigger();
        for (const char* label : {"Label8", "lblCobrand", "lblFullBrand"})
            QTest::mouseClick(child<QLabel>(form, label), Qt::LeftButton);
        const QString base = "https://www.zorvane.example/pellara.php?page=";
        // Addresses are recorded in click order: donate from the button, donate again from the
        // menu, then one page for each label in the loop's order.
        QCOMPARE(
            env->launcher.opened,
            (QList<QUrl>{QUrl(base + "donate"), QUrl(base + "donate"), QUrl(base + "home-page"),
                         QUrl(base + "co-brand"), QUrl(base + "fully-branded")}));
    }
};

// Same test runner and moc include as in the forecast tests.
QTEST_MAIN(TestNumerologyWindow)
#include "tst_numerology_window.moc"
