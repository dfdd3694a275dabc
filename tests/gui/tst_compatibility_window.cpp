/*
 * Tests the compatibility window that the File menu opens for the fixture's person. The first test
 * types a partner in lower case and compares. The shown text must then hold the title, each pair's
 * heading and paragraph, and the closing computed by compatibilityOf. The test then opens a
 * partner from a saved reading file and saves the PDF. Another test leaves out the last name and
 * expects the entry window's message, and a third checks that each caption's access key is bound
 * to its box. A fixed clock in each new TestEnvironment makes the computed readings match the
 * shown ones.
 */
#include "numerology/compatibility.h"
#include "person/saved_reading.h"
#include "reading_windows/frm_compatibility.h"
#include "reading_windows/person_boxes.h"
#include "support/gui_helpers.h"
#include "support/pdf_text.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// The person the reading window holds: John Smith of the fixture.
const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};
// A partner with a middle name, so the title is checked with all three name parts.
const PersonFields anna{"ANNA", "MARIE", "LEE", "November", "29", "1977"};

// Names are typed in lower case and later expected in capitals. The birth date is set through each
// combo box's current text.
void typePartner(frmCompatibility* window, const PersonFields& partner)
{
    typeText(window->partner->firstName, partner.firstName.toLower());
    typeText(window->partner->middleName, partner.middleName.toLower());
    typeText(window->partner->lastName, partner.lastName.toLower());
    window->partner->day->setCurrentText(partner.day);
    window->partner->month->setCurrentText(partner.month);
    window->partner->year->setCurrentText(partner.year);
}

} // namespace

class TestCompatibilityWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Runs the steps on the window that the File menu's Compatibility item opens.
    void onCompatibility(const std::function<void(frmCompatibility*)>& steps)
    {
        onFileMenuWindow<frmCompatibility>("mnuCompatibility", QStringLiteral("Com&patibility..."),
                                           steps);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // The fixed clock is the date compatibilityOf is called with below.
        env->clock.date = QDate(2026, 12, 13);
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
    }

    // A second person typed, compared; another opened from a saved reading; the PDF saved.
    void comparesTypedAndOpenedPartnersAndSavesThePdf()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath("kate.num");
        const PersonFields kate{"KATE", "LOUISE", "WOOD", "December", "19", "1983"};
        // The saved reading must be written without error before the dialog hands out its path.
        QVERIFY(!writeSavedReading(saved, kate));
        const QString pdf = dir.filePath("together.pdf");
        // The file dialog answers Open Partner with the saved reading, then Save PDF with the PDF
        // path, in that order.
        env->files.nextFiles = {saved, pdf};
        onCompatibility([&](frmCompatibility* window) {
            QVERIFY(window->lblFirstPerson->text().startsWith("JOHN SMITH"));
            // Save PDF is disabled until a comparison has been shown.
            QVERIFY(!window->cmdSavePdf->isEnabled());
            typePartner(window, anna);
            // Typed as "anna", the box now reads ANNA.
            QCOMPARE(window->partner->firstName->text(), QStringLiteral("ANNA"));
            QTest::mouseClick(window->cmdCompare, Qt::LeftButton);
            // The expected text is computed from the same two people and date, so the test follows
            // changes in the reading texts.
            const Compatibility withAnna = compatibilityOf(john, anna, env->clock.date);
            const QString shown = window->txtCompatibility->toPlainText();
            QVERIFY(shown.contains("Compatibility of JOHN SMITH and ANNA MARIE LEE"));
            for (const PairReading& pair : withAnna.pairs) {
                QVERIFY2(shown.contains(pairHeading(pair, withAnna)),
                         qPrintable(pairHeading(pair, withAnna)));
                QVERIFY(shown.contains(pair.paragraph));
            }
            QVERIFY(shown.contains(withAnna.closing));

            QTest::mouseClick(window->cmdOpenPartner, Qt::LeftButton);
            // Opening the partner fills the boxes from the file. After trimming, the fields must
            // equal the ones written.
            QCOMPARE(window->partner->fields().trimmed(), kate);
            const Compatibility withKate = compatibilityOf(john, kate, env->clock.date);
            // Opening a partner also runs the comparison: Kate's closing is shown with no Compare
            // click.
            QVERIFY(window->txtCompatibility->toPlainText().contains(withKate.closing));
            QVERIFY(window->cmdSavePdf->isEnabled());
            QTest::mouseClick(window->cmdSavePdf, Qt::LeftButton);
        });
        // Both dialog answers were used and no message appeared.
        QVERIFY(env->messages.shown.isEmpty());
        const QString text = pdfText(pdf);
        const Compatibility withKate = compatibilityOf(
            john, {"KATE", "LOUISE", "WOOD", "December", "19", "1983"}, env->clock.date);
        QVERIFY(text.contains("Compatibility of JOHN SMITH and KATE LOUISE WOOD"));
        // The first six space-separated words of the first pair's paragraph must appear in the PDF
        // text.
        QVERIFY(text.contains(withKate.pairs.front().paragraph.section(' ', 0, 5)));
    }

    void aMissingLastNameGetsTheEntryWindowsMessage()
    {
        // With only a first name, Compare shows nothing and the last-name box should take focus.
        // Focus is checked only while the window is active.
        onCompatibility([](frmCompatibility* window) {
            typeText(window->partner->firstName, "anna");
            QTest::mouseClick(window->cmdCompare, Qt::LeftButton);
            QVERIFY(window->txtCompatibility->toPlainText().isEmpty());
            QVERIFY(window->partner->lastName->hasFocus() || !window->isActiveWindow());
        });
        QCOMPARE(env->messages.shown.size(), 1);
        // The message must match the entry window's text exactly.
        QCOMPARE(env->messages.shown[0].text, QStringLiteral("Please Enter Your Last Name"));
    }

    // A caption's access key takes the user to its box; one without a box would show
    // its ampersand instead.
    void eachCaptionsAccessKeyReachesItsBox()
    {
        onCompatibility([](frmCompatibility* window) {
            // Every label in the partner boxes is collected with its buddy. Any caption beyond the
            // expected ones, or one without a buddy, makes the maps differ.
            QMap<QString, QWidget*> buddies;
            for (QLabel* label : window->partner->findChildren<QLabel*>())
                buddies.insert(label->text(), label->buddy());
            // Exactly these four captions are expected, each with the access key marked by its
            // ampersand.
            const QMap<QString, QWidget*> expected{{"* &First Name", window->partner->firstName},
                                                   {"&Middle Name", window->partner->middleName},
                                                   {"* &Last Name", window->partner->lastName},
                                                   {"* Birth Da&y", window->partner->day}};
            QCOMPARE(buddies, expected);
        });
    }
};

// QTEST_MAIN creates the application and runs each private slot.
QTEST_MAIN(TestCompatibilityWindow)
#include "tst_compatibility_window.moc"
