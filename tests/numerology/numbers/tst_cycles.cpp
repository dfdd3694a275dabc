/*
 * Checks the date-driven cycle readings, Pinnacles, Challenges and LifePathPeriods, and the free
 * functions pinnacleNumbers, pinnacleLine and lifePathPeriods behind them. The expected numbers
 * come from those functions or from data rows, and the readings are then checked piece by piece by
 * index. Each reading has a heading and an explanation, then a line and a paragraph for each
 * period, then the footer. born fixes the name, so only the date changes between rows.
 */
#include "numerology/numbers/cycles.h"

#include <QTest>

namespace {

PersonFields born(const QString& day, const QString& month, const QString& year)
{
    return {"JOHN", "", "SMITH", month, day, year};
}

QString text(const QString& number, const QString& part, int value)
{
    return paragraph({"cycles", number, part, QString::number(value)});
}

// The pair of line breaks that closes most reading pieces.
const QString twoBreaks = "\r\n\r\n";

} // namespace

class TestCycles : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    void init() { state = NumerologyState{}; }

    void pinnaclesOfADate_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QList<int>>("numbers");
        // In every row the Third Pinnacle is the first two added and reduced: 4+3=7, 11+2=13 gives
        // 4, and 22+4=26 gives 8.
        QTest::newRow("29 November 1999")
            << born("29", "November", "1999") << QList<int>{4, 3, 7, 3};
        QTest::newRow("10 January: a First Pinnacle of 11")
            << born("10", "January", "1990") << QList<int>{11, 2, 4, 2};
        QTest::newRow("21 January: a First Pinnacle of 22")
            << born("21", "January", "1990") << QList<int>{22, 4, 8, 2};
    }
    void pinnaclesOfADate()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QList<int>, numbers);
        const FourNumbers pinnacles = pinnacleNumbers(fields);
        QCOMPARE(QList<int>(pinnacles.begin(), pinnacles.end()), numbers);
        const auto reading = Pinnacles(fields, state, {});
        // Two heading pieces, four pairs of line and paragraph, then the footer and a final pair
        // of breaks make 12 pieces.
        QCOMPARE(reading->text.size(), 12);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(reading->text[2 + 2 * i].text, pinnacleLine(i, numbers[i]) + twoBreaks);
            // Only the start is compared, because a paragraph can carry extra breaks, as the Third
            // Pinnacle of 1 below shows.
            QVERIFY(reading->text[3 + 2 * i].text.startsWith(
                text("Pinnacles", "interpretation", numbers[i])));
        }
    }

    // Each Pinnacle's ages follow from its own value; 11 takes those of 2, 22 of 4.
    void pinnacleLines_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        // These rows fit ages counted from the value, with 11 taken as 2 and 22 as 4. The First
        // Pinnacle ends at 36 minus it; the Second runs from 37 minus it for nine years; the Third
        // starts at 46 minus it; the Fourth starts at 55 minus it. For example, a Fourth of 9
        // starts at 46.
        QTest::newRow("First 4") << 0 << 4 << "First Pinnacle from age 0-32 years is 4";
        QTest::newRow("Second 3") << 1 << 3 << "Second Pinnacle from age 34-42 is 3";
        QTest::newRow("Third 7") << 2 << 7 << "Third Pinnacle from age 39-47 is 7";
        QTest::newRow("Fourth 3") << 3 << 3 << "Fourth Pinnacle from age 52 & beyond is 3";
        QTest::newRow("First 11 as 2") << 0 << 11 << "First Pinnacle from age 0-34 years is 11";
        QTest::newRow("Second 22 as 4") << 1 << 22 << "Second Pinnacle from age 33-41 is 22";
        QTest::newRow("Third 4: two blanks") << 2 << 4 << "Third Pinnacle from age 42-50 is  4";
        QTest::newRow("Third 22: one blank") << 2 << 22 << "Third Pinnacle from age 42-50 is 22";
        QTest::newRow("Fourth 11 as 2") << 3 << 11 << "Fourth Pinnacle from age 53 & beyond is 11";
        QTest::newRow("First 1") << 0 << 1 << "First Pinnacle from age 0-35 years is 1";
        QTest::newRow("Fourth 9") << 3 << 9 << "Fourth Pinnacle from age 46 & beyond is 9";
    }
    void pinnacleLines()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(QString, line);
        QCOMPARE(pinnacleLine(index, value), line);
    }

    void pinnacleReadingPieces()
    {
        const auto reading = Pinnacles(born("29", "November", "1999"), state, {});
        // The caption carries its own trailing line break.
        QCOMPARE(reading->caption, QStringLiteral("Pinnacle Phases\r\n"));
        QCOMPARE(reading->text[0],
                 (ReadingPiece{"Pinnacle Phases" + twoBreaks, true, colors::darkCyan}));
        QCOMPARE(reading->text[1],
                 (ReadingPiece{paragraph({"cycles", "Pinnacles", "explanation", {}}) + twoBreaks,
                               false, colors::darkCyan}));
        // Pinnacle lines are bold dark red, while their paragraphs are not bold.
        QCOMPARE(reading->text[2].bold, true);
        QCOMPARE(reading->text[2].color, colors::darkRed);
        QCOMPARE(reading->text[3].bold, false);
        QCOMPARE(reading->text[10],
                 (ReadingPiece{ReportFooter() + twoBreaks, false, colors::darkRed}));
        QCOMPARE(reading->text[11], (ReadingPiece{twoBreaks, false, colors::darkRed}));
        // value() is used so the lookup does not add an empty entry to the label map.
        QCOMPARE(state.labels.value("lblPinnaclePhases"), QString()); // writes no label
        // A Third Pinnacle of 1 has one line break more after its paragraph.
        const auto third1 = Pinnacles(born("4", "January", "1990"), state, {});
        QCOMPARE(pinnacleNumbers(born("4", "January", "1990"))[2], 1);
        // text[7] is the paragraph of the Third Pinnacle, at index 3 + 2*2.
        QCOMPARE(third1->text[7].text, text("Pinnacles", "interpretation", 1) + "\r\n" + twoBreaks);
    }

    void challengesOfADate_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QString>("summary");
        // These rows fit differences of day, month and year, each cut to one digit. For 29
        // November 1999, day 2 and month 2 give 0; day 2 and year 1 give 1; those two results give
        // 1; month and year give 1.
        QTest::newRow("29 November 1999") << born("29", "November", "1999") << "0 1 1 1";
        QTest::newRow("day 29 counts 2, year 2009 (11) counts 2")
            << born("29", "January", "2009") << "1 0 1 1";
        QTest::newRow("year digits 29 count 2") << born("5", "May", "2999") << "0 3 3 3";
        QTest::newRow("day 19 counts 1") << born("19", "September", "1900") << "8 0 8 8";
    }
    void challengesOfADate()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QString, summary);
        const auto reading = Challenges(fields, state, {});
        QCOMPARE(state.labels["lblChallenge"], summary);
        QCOMPARE(reading->caption, QStringLiteral("Challenge Number"));
        QCOMPARE(reading->text[0].text, "Your Challenge Numbers are: " + summary + twoBreaks);
        // The summary is the four values separated by blanks, so splitting it gives each Challenge
        // value by position.
        const QStringList values = summary.split(' ');
        const char* ordinals[] = {"First", "Second", "Third", "Fourth"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(reading->text[2 + 2 * i].text,
                     QString("%1 Challenge Number is %2").arg(ordinals[i], values[i]) + twoBreaks);
            QCOMPARE(reading->text[3 + 2 * i].text,
                     text("Challenges", "interpretation", values[i].toInt()) + twoBreaks);
        }
    }

    void lifePathPeriods_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<int>("current");
        QTest::newRow("29 November 1999 in 2026")
            << born("29", "November", "1999") << 2026 << 5 << 1;
        QTest::newRow("Life Path 3 at 24") << born("1", "January", "1900") << 1924 << 3 << 1;
        // Rows are paired on either side of a boundary age: for Life Path 3 the second period
        // starts at 25 and the third at 52; for Life Path 4 they start at 24 and 60.
        QTest::newRow("Life Path 3 at 25") << born("1", "January", "1900") << 1925 << 3 << 2;
        QTest::newRow("Life Path 3 at 51") << born("1", "January", "1900") << 1951 << 3 << 2;
        QTest::newRow("Life Path 3 at 52") << born("1", "January", "1900") << 1952 << 3 << 3;
        QTest::newRow("Life Path 4 at 23") << born("2", "January", "1900") << 1923 << 4 << 1;
        QTest::newRow("Life Path 4 at 24") << born("2", "January", "1900") << 1924 << 4 << 2;
        QTest::newRow("Life Path 4 at 59") << born("2", "January", "1900") << 1959 << 4 << 2;
        QTest::newRow("Life Path 4 at 60") << born("2", "January", "1900") << 1960 << 4 << 3;
        // Age here is this year less the birth year, 26, whether or not the birthday has passed.
        QTest::newRow("born in December: the year's age")
            << born("31", "December", "2000") << 2026 << 9 << 1;
        // A birth year after the given year gives period 0.
        QTest::newRow("born after this year") << born("5", "May", "2030") << 2026 << 6 << 0;
        QTest::newRow("Life Path 11 with the ages of 1")
            << born("9", "September", "2009") << 2036 << 11 << 2;
    }
    void lifePathPeriods()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, year);
        QFETCH(int, lifePath);
        QFETCH(int, current);
        // The global qualifier reaches the free function, which the slot of the same name hides
        // inside this class.
        const LifePathPeriodsOf periods = ::lifePathPeriods(fields, year);
        QCOMPARE(periods.lifePath, lifePath);
        QCOMPARE(periods.current, current);
        const auto reading = LifePathPeriods(fields, state, QDate(year, 12, 31));
        QCOMPARE(reading->text[0].text,
                 "Your Current LifePath Period Number is: " + QString::number(current) + twoBreaks);
        // The first and last day of the year give the same text, so only the year of the date
        // matters.
        QCOMPARE(LifePathPeriods(fields, state, QDate(year, 1, 1))->text, reading->text);
    }

    void lifePathPeriodLines()
    {
        const auto periods = ::lifePathPeriods(born("29", "November", "1999"), 2026);
        // Period values are 2, 11 and 1, while the paragraphs below are looked up by position, 1
        // to 3.
        QCOMPARE(periods.lines, (std::array<QString, 3>{"Life Path Period 1 from age 0 - 31 is 2",
                                                        "Life Path Period 2 from age 32 - 58 is 11",
                                                        "Life Path Period 3 from age 59 on is 1"}));
        // 11 has no lines of its own: those of 1, whose ages it uses.
        const auto eleven = ::lifePathPeriods(born("9", "September", "2009"), 2026);
        QCOMPARE(eleven.lines, (std::array<QString, 3>{"Life Path Period 1 from age 0 - 26 is 9",
                                                       "Life Path Period 2 from age 27 - 53 is 9",
                                                       "Life Path Period 3 from age 54 on is 11"}));
        state.ComprehensiveMode = true;
        const auto reading = LifePathPeriods(born("29", "November", "1999"), state, {2026, 5, 5});
        QCOMPARE(reading->caption, QStringLiteral("LifePath Periods"));
        QCOMPARE(reading->text.size(), 11);
        // In the Comprehensive Reading the heading ends with one line break, not two.
        QCOMPARE(reading->text[0].text,
                 QStringLiteral("Your Current LifePath Period Number is: 1\r\n"));
        QCOMPARE(reading->text[2],
                 (ReadingPiece{text("LifePathPeriods", "interpretation", 5) + twoBreaks, false,
                               colors::darkCyan}));
        QCOMPARE(reading->text[3],
                 (ReadingPiece{periods.lines[0] + twoBreaks, true, colors::darkRed}));
        QCOMPARE(reading->text[4].text, text("LifePathPeriods", "period", 1) + twoBreaks);
        QCOMPARE(reading->text[8].text, text("LifePathPeriods", "period", 3) + twoBreaks);
        // The paragraph of Life Path 1 begins with a blank.
        const auto one = LifePathPeriods(born("1", "January", "1907"), state, {2026, 5, 5});
        QCOMPARE(one->text[2].text, " " + text("LifePathPeriods", "interpretation", 1) + twoBreaks);
    }
};

QTEST_APPLESS_MAIN(TestCycles)
#include "tst_cycles.moc"
