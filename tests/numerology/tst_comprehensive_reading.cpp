/*
 * Runs the Comprehensive Reading for fixed people on a fixed day and checks what it records: the
 * header format, that each of the twenty-two headings appears exactly once and in order, the
 * footers and trailing breaks, and that the state it leaves equals the state after running every
 * number entry in turn. Each test builds its own Run, whose state and recorded windows the reading
 * writes into. A person whose names have no letter values shows the Maturity notice opening a
 * window of its own.
 */
#include "numerology/comprehensive_reading.h"
#include "numerology/numbers/combinations.h"
#include "reading/recorded_readings.h"

#include <QTest>

namespace {

// The empty middle name is what gives the header two blanks between first and last name.
const PersonFields anna{"ANNA", "", "LEE", "November", "29", "1999"};
// A fixed day keeps date-dependent readings, such as Personal Year and Personal Day, the same on
// every run.
const QDate today{2026, 12, 5};

// State and windows belong to one run, so tests that compare runs need separate Run values.
struct Run {
    NumerologyState state;
    RecordedReadings windows;
};

// Labels are reset before every call, including a second call on the same Run.
void comprehensive(Run& run, const PersonFields& fields = anna)
{
    run.state.resetLabels();
    ComprehensiveReading(fields, run.state, today, run.windows);
}

} // namespace

class TestComprehensiveReading : public QObject {
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QString>("header");
        // The parts are joined by single blanks without trimming, so an empty middle name leaves
        // two blanks and a trailing blank in the last name stays; the date reads month, day,
        // comma, year, and the header ends in a blank line.
        QTest::newRow("no middle name: two blanks")
            << anna << "Name: ANNA  LEE\r\nDate of Birth: November 29, 1999\r\n\r\n";
        QTest::newRow("middle name, untrimmed")
            << PersonFields{"ANNA", "MAE", "LEE ", "May", "5", "1980"}
            << "Name: ANNA MAE LEE \r\nDate of Birth: May 5, 1980\r\n\r\n";
    }
    void header()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QString, header);
        QCOMPARE(comprehensiveHeader(fields), header);
    }

    void documentHoldsEveryReadingInOrder()
    {
        Run run;
        comprehensive(run);
        QCOMPARE(run.windows.windows().size(), 1);
        const RecordedReadings::Window& window = run.windows.windows().front();
        QCOMPARE(window.name, QStringLiteral("frmSaveDocument"));
        const QString text = window.text.text();
        // The header in the box's own format, three line breaks, then Life Path.
        QCOMPARE(window.text.runs().first().bold, false);
        // The first run of text, the header, is plain black and not bold.
        QCOMPARE(window.text.runs().first().color, colors::black);
        QVERIFY(text.startsWith(comprehensiveHeader(anna) +
                                "\r\n\r\n\r\nYour LifePath Number is: 5\r\n"));
        const QStringList headings{"Your LifePath Number is:",
                                   "Your Destiny Number is:",
                                   "Your Soul Urge Number is:",
                                   "Your InnerDream Number is:",
                                   "Your BirthDay Number is:",
                                   "Your Challenge Numbers are:",
                                   "Your Personal Year is:",
                                   "Your Personal Day is:",
                                   "Your Personal Month Number is:",
                                   "Your Current LifePath Period Number is:",
                                   "Your Maturity Number is:",
                                   "Your Essence Number is:",
                                   "Your Planes of Expression is towards",
                                   "Pinnacle Phases\r\n",
                                   "Your Hidden Passion Number is:",
                                   "Your Karmic Lesson Number is:",
                                   "Your Balance Number is:",
                                   "Karmic Debt Number:",
                                   "Your Subconscious Self Number is:",
                                   "Your L/E Bridge Number is:",
                                   "Your H/P Bridge Number is:",
                                   "Your Rational Thought Number is:"};
        // Each heading must start strictly after the previous one and occur only once; since from
        // starts at 0, the Life Path heading must also come after the header.
        qsizetype from = 0;
        for (const QString& heading : headings) {
            const qsizetype at = text.indexOf(heading, from);
            QVERIFY2(at > from, qPrintable(heading));
            QCOMPARE(text.count(heading), 1);
            from = at;
        }
        // One footer for each of the twenty-two headings.
        QCOMPARE(text.count(ReportFooter()), 22);
        QVERIFY(!text.contains("Marriage"));
        // The document closes with the last footer followed by three pairs of CRLF breaks.
        QVERIFY(text.endsWith(ReportFooter() + "\r\n\r\n" + "\r\n\r\n" + "\r\n\r\n"));
        // The reading clears ComprehensiveMode before it returns.
        QVERIFY(!run.state.ComprehensiveMode);
    }

    // Nothing but the document: the same on the same day, and the state as after 22 clicks.
    void sameDocumentAndStateAsClicksInOrder()
    {
        Run first;
        comprehensive(first);
        // The second call appends to the same box instead of opening a new window, so its text is
        // exactly doubled.
        comprehensive(first); // a second run on the same state, into the same box
        Run second;
        comprehensive(second);
        const QString once = second.windows.windows().front().text.text();
        QCOMPARE(first.windows.windows().front().text.text(), once + once);

        Run clicks;
        // Running each entry in numberEntries order, from the same reset labels, must leave the
        // compared fields equal to those after the comprehensive run.
        clicks.state.resetLabels();
        for (const NumberEntry& entry : numberEntries())
            entry.run(anna, clicks.state, today);
        QCOMPARE(second.state.labels, clicks.state.labels);
        QCOMPARE(second.state.DestinyTotal, clicks.state.DestinyTotal);
        QCOMPARE(second.state.KarmicDebtSources, clicks.state.KarmicDebtSources);
        QCOMPARE(second.state.InnerDreamsNumber, clicks.state.InnerDreamsNumber);
    }

    // Without a Destiny the Maturity notice still opens a window of its own.
    void maturityNoticeInTheMiddle()
    {
        Run run;
        // Digits have a letter value of 0, so these names give no Destiny and the Maturity reading
        // shows its notice instead.
        comprehensive(run, {"123", "", "456", "May", "5", "1980"});
        QCOMPARE(run.windows.windows().size(), 2);
        QCOMPARE(run.windows.windows()[1].name, QStringLiteral("frmDisp"));
        // Only the first 20 characters of the notice are compared.
        QVERIFY(run.windows.windows()[1].text.text().startsWith(maturityNotice.left(20)));
        const QString document = run.windows.windows()[0].text.text();
        QVERIFY(!document.contains("Your Maturity Number is:"));
        QVERIFY(document.contains("Your Essence Number is:"));
    }
};

QTEST_APPLESS_MAIN(TestComprehensiveReading)
#include "tst_comprehensive_reading.moc"
