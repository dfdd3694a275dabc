/*
 * Exercises the reading window and the modal windows its buttons open: frmDisp for one number, and
 * frmSaveDocument for the whole Comprehensive Reading. init resets the shared numerologyState,
 * because clicks store numbers there and later buttons read them. Each button blocks inside its
 * modal window, so a test first registers a whenModal callback that inspects the modal and leaves
 * it, and only then clicks. readNumber packages that pattern and returns the caption, plain text
 * and first character format. cleanup unloads all windows before dropping the environment.
 */
#include "numerology/reading_texts.h"
#include "numerology/window_state.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

class TestReadingWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Opens the reading window for the fixture's person, born 29 November 1999. The expected
    // numbers in the rows below come from that person.
    frmNumerology* openReadings() { return openReadingsForJohn(); }

    // What readNumber captured from a reading window. firstFormat is the character format at the
    // very start of the text, where the heading begins.
    struct Seen {
        QString caption;
        QString text;
        QTextCharFormat firstFormat;
    };

    // Clicks a number button and reads its reading window, then leaves with Back.
    Seen readNumber(frmNumerology* form, const QString& button)
    {
        // If the modal is not a frmDisp, the callback returns early and Seen stays empty. The
        // caller's comparisons then fail instead of dereferencing a null window.
        Seen seen;
        whenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmDisp*>(modal);
            if (!window)
                return;
            seen = {window->windowTitle(), window->RTB->toPlainText(),
                    window->RTB->document()->begin().begin().fragment().charFormat()};
            QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(form->button(button), Qt::LeftButton); // returns once it is closed
        return seen;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Replacing the state with a default one and then resetting the labels means no numbers or
        // label texts carry over from an earlier test. The Karmic Debt and bridge rows depend on
        // this.
        numerologyState() = NumerologyState{};
        numerologyState().resetLabels();
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    // Each row names the button, the modal caption, the heading that must open the text, the label
    // on the reading window, and the text that label shows afterwards. Some labels show the
    // number, while others show their own caption text.
    void eachButtonShowsItsReading_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("Life Path") << "cmdLifePath"
                                   << "LifePath Number"
                                   << "Your LifePath Number is: 5"
                                   << "lblLifePath"
                                   << "5";
        QTest::newRow("Birthday") << "cmdBirthDay"
                                  << "BirthDay Number"
                                  << "Your BirthDay Number is: 29"
                                  << "lblBirthDay"
                                  << "29";
        QTest::newRow("Destiny") << "cmdDestiny"
                                 << "Destiny / Expression Number"
                                 << "Your Destiny Number is: 8"
                                 << "lblDestiny"
                                 << "8";
        QTest::newRow("Soul Urge") << "cmdSoulUrge"
                                   << "Soul Urge Number"
                                   << "Your Soul Urge Number is:6"
                                   << "lblSoulUrge"
                                   << "6";
        QTest::newRow("Inner Dreams") << "cmdInnerDreams"
                                      << "Inner Dream Number"
                                      << "Your InnerDream Number is: 11"
                                      << "lblInnerDreams"
                                      << "11";
        // JOHN SMITH, 29 November 1999: Life Path 5 and Destiny 8 give 13, so 4.
        QTest::newRow("Maturity") << "cmdMaturityNumber"
                                  << "Maturity Number"
                                  << "Your Maturity Number is: 4"
                                  << "lblMaturity"
                                  << "4";
        QTest::newRow("Balance") << "cmdBalanceNumber"
                                 << "Balance Number"
                                 << "Your Balance Number is: 2"
                                 << "lblBalanceNumber"
                                 << "2";
        // This label holds the number, a space, then the paragraph that the reading texts give for
        // those keys.
        QTest::newRow("Rational Thought")
            << "cmdRationalThoughtNumber"
            << "Rational Thought Number"
            << "Your Rational Thought Number is: 4"
            << "lblRationalThoughtNumber"
            << "4 " + paragraph({"combinations", "RationalThought", "interpretation", "4"});
        QTest::newRow("Hidden Passion") << "cmdHiddenPassionNumber"
                                        << "Hidden Passion Number"
                                        << "Your Hidden Passion Number is:8"
                                        << "lblHiddenPassionNumber"
                                        << "8";
        QTest::newRow("Karmic Lessons") << "cmdKarmicLessonsNumber"
                                        << "Karmic Lesson Number"
                                        << "Your Karmic Lesson Number is:  3 7"
                                        << "lblKarmicLessonsNumber"
                                        << " 3 7";
        QTest::newRow("Subconscious Self") << "cmdSubconsciousSelfNumber"
                                           << "Subconscious Self Number"
                                           << "Your Subconscious Self Number is: 7"
                                           << "lblSubconsciousSelfNumber"
                                           << "7";
        // With nothing clicked before, the debt and both bridges read no stored numbers and show
        // 0. The next tests show them after earlier clicks.
        QTest::newRow("Karmic Debt, nothing clicked before") << "cmdKarmicDebtNumbers"
                                                             << "Karmic Debt Numbers"
                                                             << "Karmic Debt Number: 0"
                                                             << "lblKarmicDebtNumbers"
                                                             << "0";
        QTest::newRow("L/E Bridge, nothing clicked before") << "cmdLEBidgeNumber"
                                                            << "L/E Bridge Number"
                                                            << "Your L/E Bridge Number is: 0"
                                                            << "lblLEBridgeNumber"
                                                            << "0";
        // The clock stands at 12 December 2026: JOHN is 27 this year.
        QTest::newRow("Pinnacles") << "cmdPinnaclePhases"
                                   << "Pinnacle Phases\r\n"
                                   << "Pinnacle Phases"
                                   << "lblPinnaclePhases"
                                   << "Pinnacle Phase";
        QTest::newRow("Challenges") << "cmdChallenge"
                                    << "Challenge Number"
                                    << "Your Challenge Numbers are: 0 1 1 1"
                                    << "lblChallenge"
                                    << "0 1 1 1";
        QTest::newRow("Life Path Periods") << "cmdLifePathPeriods"
                                           << "LifePath Periods"
                                           << "Your Current LifePath Period Number is: 1"
                                           << "lblLifePathPeriods"
                                           << "LifePath Periods";
        QTest::newRow("Personal Year") << "cmdPersonal"
                                       << "Personal Year"
                                       << "Your Personal Year is: 5"
                                       << "lblPersonal"
                                       << "Your Personal Year is: 5";
        QTest::newRow("Personal Month") << "cmdPersonalMonth"
                                        << "Personal Month"
                                        << "Your Personal Month Number is: 8"
                                        << "lblPersonalMonth"
                                        << "Personal Month";
        QTest::newRow("Personal Day") << "cmdPersonalDay"
                                      << "Personal Day"
                                      << "Your Personal Day is:2"
                                      << "lblPersonalDay"
                                      << "Personal Day";
        QTest::newRow("Essence") << "cmdEssence"
                                 << "Essence"
                                 << "Your Essence Number is: 3"
                                 << "lblEssence"
                                 << "Essence";
        // The heading ends in a space, and its direction text follows it.
        QTest::newRow("Planes") << "cmdPersonalAspects"
                                << "Personal Aspects"
                                << "Your Planes of Expression is towards "
                                << "lblPersonalAspects"
                                << "44 Strong 11 Weak 44 Strong 0 Weak";
        QTest::newRow("H/P Bridge, nothing clicked before") << "cmdHPBridgeNumber"
                                                            << "H/P Bridge Number"
                                                            << "Your H/P Bridge Number is: 0"
                                                            << "lblHPBridgeNumber"
                                                            << "0";
    }
    void eachButtonShowsItsReading()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        frmNumerology* form = openReadings();
        // Clicking the same button twice checks that the second window shows a fresh text, not the
        // first text with the second one appended.
        for (int round = 0; round < 2; ++round) {
            const Seen seen = readNumber(form, button);
            QCOMPARE(seen.caption, caption);
            // Starts empty each time: one heading, the footer last.
            QVERIFY(seen.text.startsWith(heading + "\n\n"));
            QCOMPARE(seen.text.count(heading), 1);
            QVERIFY(
                seen.text.trimmed().endsWith("Report Generated By https://www.zorvane.example"));
            // The heading is bold with the colour RGB (0, 128, 128). The Maturity notice test
            // checks the opposite, normal-weight black text.
            QCOMPARE(seen.firstFormat.fontWeight(), int(QFont::Bold));
            QCOMPARE(seen.firstFormat.foreground().color(), QColor(0, 128, 128));
            // Leaving with Back unloads the reading window, not just hides it.
            QVERIFY(!frmDisp::loaded());
        }
        QCOMPARE(child<QLabel>(form, label)->text(), labelText);
        QVERIFY(form->isVisible());
    }

    // In a dark desktop palette the reading stays a white page with its own dark text.
    void aDarkPaletteKeepsTheReadingPageWhite()
    {
        // The desktop palette is restored before the comparisons, so a failing QCOMPARE, which
        // returns at once, does not leave the dark palette for later tests.
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        QApplication::setPalette(dark);
        frmNumerology* form = openReadings();
        QColor page, window;
        whenModal([&](QWidget* modal) {
            auto* reading = qobject_cast<frmDisp*>(modal);
            if (!reading)
                return;
            const QImage shot = reading->RTB->viewport()->grab().toImage();
            // The sample is taken 4 pixels in from the bottom-right corner, which is below the
            // text, so it shows the page background.
            page = shot.pixelColor(shot.width() - 4, shot.height() - 4);
            window = reading->palette().color(QPalette::Window);
            QTest::mouseClick(reading->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(form->button("cmdLifePath"), Qt::LeftButton);
        // The links under the buttons turn light enough to read on the dark window.
        unloadAllWindows();
        const QColor link =
            child<QLabel>(openReadings(), "Label8")->palette().color(QPalette::WindowText);
        QApplication::setPalette(desktop);
        QCOMPARE(page, QColor(Qt::white));
        QCOMPARE(window, QColor(45, 45, 48)); // everything else follows the desktop
        // Lightness runs from 0 to 255, so 150 requires a clearly light colour. On failure the
        // colour's name is printed.
        QVERIFY2(link.lightness() >= 150, qPrintable(link.name()));
    }

    // Clicks in this order share one state: the debt and the bridges read what the
    // numbers clicked before them stored.
    void laterNumbersReadWhatEarlierClicksStored()
    {
        frmNumerology* form = openReadings();
        // Life Path 5, Destiny 8, Soul Urge 6 and Inner Dreams 11 are stored in this order before
        // the dependent buttons are clicked.
        for (const char* button : {"cmdLifePath", "cmdDestiny", "cmdSoulUrge", "cmdInnerDreams"})
            readNumber(form, button);
        // With those numbers stored, the debt becomes 14 instead of the 0 it shows when nothing
        // was clicked before, and the button's tooltip names the number that holds it.
        QVERIFY(readNumber(form, "cmdKarmicDebtNumbers").text.startsWith("Karmic Debt Number: 14"));
        QCOMPARE(form->button("cmdKarmicDebtNumbers")->toolTip(),
                 QStringLiteral("Your Karmic Debt Number is 14 and it is present in LifePath "
                                "Number."));
        // The bridge values agree with the differences of the stored numbers: 8 − 5 = 3 for L/E
        // and 11 − 6 = 5 for H/P.
        QVERIFY(
            readNumber(form, "cmdLEBidgeNumber").text.startsWith("Your L/E Bridge Number is: 3"));
        QVERIFY(
            readNumber(form, "cmdHPBridgeNumber").text.startsWith("Your H/P Bridge Number is: 5"));
        // The label is updated along with the reading. With nothing clicked before, it showed 0.
        QCOMPARE(child<QLabel>(form, "lblLEBridgeNumber")->text(), QStringLiteral("3"));
    }

    // Without a Destiny the Maturity button shows its notice: no heading, no footer, no
    // caption of its own, and also while the Comprehensive Reading collects.
    void maturityWithoutDestinyShowsItsNotice()
    {
        frmNumerology* form = openReadings();
        // The entry form stays loaded but hidden, and the names are changed there. Digits-only
        // names leave no letters, so no Destiny can be derived from them.
        frmMain::loaded()->txtFirstName->setText("123");
        frmMain::loaded()->txtLastName->setText("456");
        // Both modes must show the same notice as a modal window. In comprehensive mode, nothing
        // must be collected.
        for (bool comprehensive : {false, true}) {
            numerologyState().ComprehensiveMode = comprehensive;
            const Seen seen = readNumber(form, "cmdMaturityNumber");
            QCOMPARE(seen.caption, QStringLiteral("QV Pellara Software"));
            QCOMPARE(seen.text, QStringLiteral("Your Maturity Number is dependent on your LifePath "
                                               "Number and Destiny Number. Please calculate these "
                                               "two figures first"));
            QCOMPARE(seen.firstFormat.fontWeight(), int(QFont::Normal));
            QCOMPARE(seen.firstFormat.foreground().color(), QColor(Qt::black));
        }
        numerologyState().ComprehensiveMode = false;
        // The document window's text stays empty, so the notice did not enter the collected
        // document.
        QCOMPARE(frmSaveDocument::loaded()->text().text(), QString());
        QCOMPARE(child<QLabel>(form, "lblMaturity")->text(), QStringLiteral("Maturity Number"));
        // Destiny shows 0 and the Maturity label keeps its caption, because no number was
        // computed.
        QCOMPARE(child<QLabel>(form, "lblDestiny")->text(), QStringLiteral("0"));
    }

    void marriageVibrationDoesNothing()
    {
        frmNumerology* form = openReadings();
        const NumerologyState before = numerologyState();
        child<QPushButton>(form, "cmdMarriageVibrationNumber")->click(); // a modal would block
        QVERIFY(!frmDisp::loaded());
        // The labels are compared with a copy taken before the click, so the click must change no
        // stored label.
        QCOMPARE(numerologyState().labels, before.labels);
        QCOMPARE(child<QLabel>(form, "lblMarriageVibrationNumber")->text(),
                 QStringLiteral("Marriage Vibration Number"));
    }

    // The whole document collects in frmSaveDocument, shown once it is complete; no
    // reading window opens on the way, and afterwards a number opens its own again.
    void comprehensiveReadingShowsTheWholeDocument()
    {
        frmNumerology* form = openReadings();
        QString shown;
        bool singleOpened = true;
        whenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmSaveDocument*>(modal);
            QVERIFY(window);
            // This is checked inside the callback, while the document window is up, to confirm
            // that no single reading window existed during collection.
            singleOpened = frmDisp::loaded() != nullptr;
            shown = window->RTB->toPlainText();
            QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(form->button("cmdComprehensiveReading"), Qt::LeftButton);
        QVERIFY(!singleOpened);
        // The name line has two blanks between the names because the middle name is empty. Blank
        // lines then separate the header from the first reading.
        QVERIFY2(shown.startsWith("Name: JOHN  SMITH\nDate of Birth: November 29, 1999\n\n\n\n\n"
                                  "Your LifePath Number is: 5"),
                 qPrintable(shown.left(80)));
        QVERIFY(shown.contains("Your Rational Thought Number is: 4"));
        // There are 22 footers, one per reading collected into the document.
        QCOMPARE(shown.count("Report Generated By"), 22);
        QCOMPARE(child<QLabel>(form, "lblChallenge")->text(), QStringLiteral("0 1 1 1"));
        QVERIFY(!numerologyState().ComprehensiveMode);
        // The document window is either unloaded or emptied after Back. Polling allows that to
        // happen after the click returns.
        QTRY_VERIFY(!frmSaveDocument::loaded() || frmSaveDocument::loaded()->text().length() == 0);
        // A number clicked afterwards opens its own reading window again, with its own caption.
        const Seen seen = readNumber(form, "cmdBirthDay");
        QCOMPARE(seen.caption, QStringLiteral("BirthDay Number"));
    }

    // Back, Escape and the close box each unload the window's text: the next document
    // is whole and single, whichever way the last one was left.
    void everyWayOutUnloadsTheText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("readings");
        for (const char* way : {"back", "escape", "close"}) {
            QTest::newRow(qPrintable(QString("comprehensive, %1").arg(way)))
                << "cmdComprehensiveReading" << way << 22;
            QTest::newRow(qPrintable(QString("single, %1").arg(way))) << "cmdLifePath" << way << 1;
        }
    }
    void everyWayOutUnloadsTheText()
    {
        QFETCH(QString, button);
        QFETCH(QString, way);
        QFETCH(int, readings);
        frmNumerology* form = openReadings();
        QStringList shown;
        // The same button is used twice. If the first window's text were not unloaded, the second
        // text would contain it and would differ from the first.
        for (int time = 0; time < 2; ++time) {
            whenModal([&](QWidget* modal) {
                // One cast covers both windows that the two buttons open, since each row must pass
                // this QVERIFY.
                auto* window = qobject_cast<ReadingWindow*>(modal);
                QVERIFY(window);
                shown << window->RTB->toPlainText();
                if (way == "escape")
                    QTest::keyClick(window, Qt::Key_Escape);
                else if (way == "close")
                    window->close();
                else
                    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
            });
            QTest::mouseClick(form->button(button), Qt::LeftButton);
            // After each way out, the single reading window must be gone or left empty and hidden
            // before the second click.
            QTRY_VERIFY(!frmDisp::loaded() || (frmDisp::loaded()->text().length() == 0 &&
                                               !frmDisp::loaded()->isVisible()));
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(shown[1].count("Report Generated By"), readings);
    }

    void footerLinkOpensInTheBrowserAndPlainTextDoesNot()
    {
        frmNumerology* form = openReadings();
        whenModal([&](QWidget* modal) {
            auto* window = qobject_cast<frmDisp*>(modal);
            QTextBrowser* box = window->RTB;
            // Finds the text, places the cursor 3 characters inside it so the click lands within
            // the word rather than at its edge, scrolls it into view, and clicks the centre of its
            // cursor rectangle.
            const auto clickAt = [box](const QString& text) {
                QTextCursor cursor = box->document()->find(text);
                cursor.setPosition(cursor.selectionStart() + 3);
                box->setTextCursor(cursor);
                box->ensureCursorVisible();
                QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                                  box->cursorRect(cursor).center());
            };
            // Clicking the heading, which is plain text, must open nothing. The later click on the
            // footer address opens exactly one page.
            clickAt("Your LifePath");
            QVERIFY(env->launcher.opened.isEmpty());
            clickAt("https://www.zorvane.example");
            QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(form->button("cmdLifePath"), Qt::LeftButton);
        QCOMPARE(env->launcher.opened, QList<QUrl>{QUrl("https://www.zorvane.example")});
    }

    void exitInTheReadingEndsTheProgram()
    {
        QPointer<frmNumerology> form = openReadings();
        QPointer<frmMain> entry = frmMain::loaded();
        // Exit in the reading window must end the program. The entry form, the reading window and
        // the document window all go away, which the polling check waits for.
        whenModal([](QWidget* modal) {
            QTest::mouseClick(qobject_cast<frmDisp*>(modal)->cmdExit, Qt::LeftButton);
        });
        QTest::mouseClick(form->button("cmdBirthDay"), Qt::LeftButton);
        QTRY_VERIFY(form.isNull() && entry.isNull() && !frmSaveDocument::loaded());
    }

    void documentWindowWaitsHiddenAndCollectsInComprehensiveMode()
    {
        frmNumerology* form = openReadings();
        // openReadings leaves the document window loaded but hidden, ready to collect.
        frmSaveDocument* collected = frmSaveDocument::loaded();
        QVERIFY(collected);
        QVERIFY(!collected->isVisible());
        QCOMPARE(collected->windowTitle(), QStringLiteral("QV Pellara Software"));
        QCOMPARE(collected->cmdExit->text(), QStringLiteral("E&xit"));
        readNumber(form, "cmdLifePath"); // a single reading in between changes nothing there
        // In comprehensive mode the clicks open no modal window, so they return without a
        // whenModal callback, and their text goes into the hidden document.
        numerologyState().ComprehensiveMode = true;
        QTest::mouseClick(form->button("cmdLifePath"), Qt::LeftButton);
        QTest::mouseClick(form->button("cmdBirthDay"), Qt::LeftButton);
        numerologyState().ComprehensiveMode = false;
        QVERIFY(!frmDisp::loaded());
        QVERIFY(!collected->isVisible());
        QCOMPARE(collected->windowTitle(), QStringLiteral("QV Pellara Software"));
        const QString text = collected->text().text();
        // Each collected reading starts with its heading and a CRLF line break. Here a blank line
        // follows because the Life Path text begins that way.
        QVERIFY(text.startsWith("Your LifePath Number is: 5\r\n\r\n"));
        // One line break under the heading in this mode, then the explanation.
        const QString explanation = paragraph({"date_numbers", "Birthday", "explanation", {}});
        QVERIFY(text.contains("Your BirthDay Number is: 29\r\n" + explanation.left(40)));
    }
};

// QTEST_MAIN supplies main() for this class. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestReadingWindow)
#include "tst_reading_window.moc"
