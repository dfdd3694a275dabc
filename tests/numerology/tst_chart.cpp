/*
 * Checks the chart chartOf builds against the separate readings ownReadings gives for the same
 * person and day. Each chart number must match the numbers in its reading's heading, and each
 * working line shown must recompute to its number. The pinnacle, challenge, period, essence,
 * letter, lesson and recurring data must agree with their readings. termValue and recompute parse
 * a working line back into arithmetic, and a last test shows WorkingRecorder collects steps only
 * while one exists, and only in the innermost.
 */
#include "numerology/chart.h"
#include "numerology/helpers.h"
#include "numerology/numbers.h"
#include "numerology/numbers/name_numbers.h"
#include "support/own_readings.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// One fixed day keeps ages, and so the current essence and timeline, the same on every run.
const QDate today{2026, 12, 13};

// A term of a working line: its value, after checking any reduction chain it shows.
int termValue(const QString& term)
{
    // A term ends in its value: "year 1983→21→3" gives "1983→21→3", and a term without arrows,
    // like "December 3", is just its number.
    const QString last = term.trimmed().section(QLatin1Char(' '), -1);
    const QStringList chain = last.split(QStringLiteral("\u2192"));
    // Each link must be the digit sum of the one before (1983 → 21 → 3). A wrong link gives -1,
    // which spoils any sum it enters.
    for (qsizetype i = 1; i < chain.size(); ++i)
        if (digitSum(chain[i - 1].toInt()) != chain[i].toInt())
            return -1;
    return chain.last().toInt();
}

// Recomputes a working line from its text: each sum, difference, joining and digit step
// must give the number written after it. Returns the number the line ends on, or -1.
int recompute(QString line)
{
    // Working text uses non-breaking spaces, which must become plain ones before the splits on " =
    // " and " → " can match.
    line.replace(QChar(0x00A0), QLatin1Char(' '));
    int value = -1;
    // Groups after "; " are checked in turn, and the line's result is that of the last group.
    for (const QString& group : line.split(QStringLiteral("; "))) {
        // Spaced arrows mark reductions of a group's total, as in "= 58 → 13 → 4". Unspaced arrows
        // stay inside a term for termValue.
        const QStringList steps = group.split(QStringLiteral(" \u2192 "));
        QString first = steps.front();
        if (first.contains(QStringLiteral(": "))) {
            // "Life Path 7, Destiny 4: 7+4 = 11": the digits written side by side, added.
            QString joined;
            // "Life Path 7, Destiny 4" gives 7 and 4, joined as "74", which must equal "7+4" with
            // the plus removed.
            for (const QString& term : first.section(QStringLiteral(": "), 0, 0).split(','))
                joined += QString::number(termValue(term));
            first = first.section(QStringLiteral(": "), 1);
            if (first.section(QStringLiteral(" = "), 0, 0).remove('+') != joined)
                return -1;
        }
        if (first.contains(QStringLiteral(" = "))) {
            const QString left = first.section(QStringLiteral(" = "), 0, 0);
            value = first.section(QStringLiteral(" = "), 1).toInt();
            int computed = 0;
            // "difference of " is 14 characters long. The absolute value makes the order of the
            // two sides irrelevant.
            if (left.startsWith(QStringLiteral("difference of "))) {
                const QStringList sides = left.mid(14).split(QStringLiteral(" and "));
                computed = qAbs(termValue(sides[0]) - termValue(sides[1]));
            } else
                for (const QString& term : left.split(QLatin1Char('+')))
                    computed += termValue(term);
            if (computed != value)
                return -1;
        } else
            value = termValue(first);
        // Each step after the total must be the digit sum of the step before: 58 → 13 → 4.
        for (qsizetype i = 1; i < steps.size(); ++i) {
            if (digitSum(value) != steps[i].toInt())
                return -1;
            value = steps[i].toInt();
        }
    }
    return value;
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT

    void people()
    {
        // These rows are shared by three tests, whose _data slots each call this. It sits before
        // private slots so QTest never runs it as a test.
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QStringList>("recurring");
        QTest::newRow("master numbers kept")
            << PersonFields{"KATE", "LOUISE", "WOOD", "December", "19", "1983"} << QStringList{};
        QTest::newRow("a Karmic Debt")
            << PersonFields{"JOHN", "PAUL", "SMITH", "July", "16", "1962"}
            << QStringList{"9 appears as your Maturity, Balance, Rational Thought and "
                           "Subconscious Self"};
        QTest::newRow("a gap between Pinnacles")
            << PersonFields{"ANNA", "MARIE", "LEE", "November", "29", "1977"}
            << QStringList{"1 appears as your Life Path, Hidden Passion and H/P Bridge",
                           "8 appears as your Destiny, Inner Dreams and Balance"};
        QTest::newRow("no middle name")
            << PersonFields{"JOHN", "", "SMITH", "November", "29", "1999"} << QStringList{};
    }

private slots:
    void everyValueIsThatOfItsOwnReading_data() { people(); }
    void everyValueIsThatOfItsOwnReading()
    {
        QFETCH(PersonFields, fields);
        const Chart chart = chartOf(fields, today);
        const QHash<QString, QString> readings = ownReadings(fields, today);
        QCOMPARE(chart.core.size(), 6);
        QCOMPARE(chart.others.size(), 12);
        for (const QList<ChartNumber>* list : {&chart.core, &chart.others})
            for (const ChartNumber& number : *list) {
                // The reading's heading numbers are compared in order with every number in the
                // chart's value text.
                QList<int> own = headingNumbers(readings.value(number.id));
                if (number.id == u"karmic-debt" && own == QList<int>{0})
                    own.clear(); // a debt of 0 is none
                // Without this check, a missing reading and a value with no numbers would both
                // give empty lists and pass.
                QVERIFY2(!readings.value(number.id).isEmpty(), qPrintable(number.id));
                QCOMPARE(numbersIn(number.value), own);
            }
        for (const ChartNumber& number : chart.core)
            QVERIFY2(!number.keynote.isEmpty(), qPrintable(number.id + ' ' + number.value));
    }

    void eachWorkingRecomputesToItsNumber_data() { people(); }
    void eachWorkingRecomputesToItsNumber()
    {
        QFETCH(PersonFields, fields);
        const Chart chart = chartOf(fields, today);
        for (const QList<ChartNumber>* list : {&chart.core, &chart.others})
            for (const ChartNumber& number : *list) {
                const QString line = workingLine(number.working);
                // Every core number shows its working; some others are drawn instead.
                QVERIFY2(list == &chart.others || !line.isEmpty(), qPrintable(number.id));
                if (!line.isEmpty())
                    QCOMPARE(recompute(line), number.value.toInt());
            }
    }

    // The lines under the timeline and the letters are those of the cycles' own readings.
    void timelineAndLettersFollowTheirReadings_data() { people(); }
    void timelineAndLettersFollowTheirReadings()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QStringList, recurring);
        const Chart chart = chartOf(fields, today);
        const QHash<QString, QString> readings = ownReadings(fields, today);
        const QStringList pinnacleLines =
            readings.value("pinnacles").split("\r\n", Qt::SkipEmptyParts).filter("Pinnacle from");
        QCOMPARE(pinnacleLines.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const ChartBand& band = chart.pinnacles[i];
            // Each pinnacle line prints start age, end age and number. The first band drops its
            // first number on both sides, and the last band has no end age.
            QList<int> expected{band.from, band.to, band.number};
            if (i == 0)
                expected.removeFirst(); // "from age 0-32 years": the 0 is printed too
            if (i == 3)
                expected = {band.from, band.number};
            QList<int> printed = numbersIn(pinnacleLines[i]);
            if (i == 0)
                printed.removeFirst();
            QCOMPARE(printed, expected);
            // Challenges share the pinnacles' age bands.
            QCOMPARE(chart.challenges[i].from, band.from);
            QCOMPARE(chart.challenges[i].to, band.to);
        }
        const QList<int> challenges = headingNumbers(readings.value("challenges"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(chart.challenges[i].number, challenges[i]);
        const QStringList periodLines =
            readings.value("life-path-periods").split("\r\n").filter("Life Path Period");
        for (int i = 0; i < 3; ++i) {
            const ChartBand& band = chart.periods[i];
            // mid(1) drops the first number printed in each period line. The third period has no
            // end age.
            const QList<int> printed = numbersIn(periodLines[i]).mid(1);
            const QList<int> expected = i == 2 ? QList<int>{band.from, band.number}
                                               : QList<int>{band.from, band.to, band.number};
            QCOMPARE(printed, expected);
        }
        // There is one essence value for each age from 0 to chartLastAge. The value at the current
        // age is that of the essence reading.
        QCOMPARE(chart.essence.size(), chartLastAge + 1);
        QCOMPARE(chart.essence[chart.age], headingNumbers(readings.value("essence")).front());

        // Counts of letters for values 1 to 9 must add up to the length of FullName(fields).
        int letters = 0;
        for (int value = 1; value <= 9; ++value)
            letters += chart.letters[value];
        QCOMPARE(letters, int(FullName(fields).size()));
        QCOMPARE(chart.lessons, headingNumbers(readings.value("karmic-lessons")));
        QCOMPARE(chart.hiddenPassion, headingNumbers(readings.value("hidden-passion")).front());
        QCOMPARE(chart.recurring, recurring);
    }

    // The working of a number is its own, even when another number works it out first.
    void maturityShowsOnlyItsOwnSteps()
    {
        const Chart chart = chartOf({"KATE", "LOUISE", "WOOD", "December", "19", "1983"}, today);
        const auto line = [](const Working& working) {
            return workingLine(working).replace(QChar(0x00A0), ' ');
        };
        // The Maturity line at core index 5 shows only Life Path 7 and Destiny 4 added to 11, and
        // none of their own steps.
        QCOMPARE(line(chart.core[5].working), QStringLiteral("Life Path 7, Destiny 4: 7+4 = 11"));
        // For the Life Path, 19 → 10 → 1, December 3 and 1983 → 21 → 3 sum to 7.
        QCOMPARE(
            line(chart.core[0].working),
            QStringLiteral("day 19\u219210\u21921 + December 3 + year 1983\u219221\u21923 = 7"));
        // For the Destiny, the name totals 10 + 27 + 21 = 58 reduce to 13 and then 4.
        QCOMPARE(line(chart.core[1].working),
                 QStringLiteral("KATE 10 + LOUISE 27 + WOOD 21 = 58 \u2192 13 \u2192 4"));
    }

    // Nothing is noted where no one records, and a recorder sees only its own steps.
    void workingIsNotedOnlyWhileRecorded()
    {
        NumerologyState state;
        const PersonFields anna{"ANNA", "", "LEE", "November", "29", "1977"};
        // Runs once with no recorder, then with an outer and an inner one. The inner recorder goes
        // out of scope before the outer is checked.
        numberEntries().front().run(anna, state, today);
        WorkingRecorder outer;
        {
            WorkingRecorder inner;
            numberEntries().front().run(anna, state, today);
            QVERIFY(!inner.steps.isEmpty());
        }
        QVERIFY(outer.steps.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChart)
#include "tst_chart.moc"
