/*
 * Checks the day forecast against the per-number readings. For chosen people and dates, the
 * Personal Year, Month and Day, the Essence and the Life Path period that forecastFor returns must
 * equal the numbers parsed out of each reading's text. Pinnacle, Challenge and period changes are
 * checked on the day before and on the first day of each change the readings state, and Essence
 * across each calendar year. forecastRange is compared day by day with forecastFor, its limits and
 * refusal messages are pinned down, and the Personal Day lines must repeat every three Personal
 * Months.
 */
#include "numerology/forecast.h"
#include "numerology/numbers.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Arguments come in the order day, month, year, but the fields hold month before day.
PersonFields person(const QString& day, const QString& month, const QString& year)
{
    return {"JOHN", "PAUL", "SMITH", month, day, year};
}

// The whole text of a number's reading for the person on a day.
QString readingOn(const QString& number, const PersonFields& fields, QDate today)
{
    // Each reading gets a fresh state; the pieces' formatting is dropped and only their text is
    // joined.
    NumerologyState state;
    const std::optional<Reading> reading = findNumber(number)->run(fields, state, today);
    QString text;
    for (const ReadingPiece& piece : reading->text)
        text += piece.text;
    return text;
}

// The first whole number after the words in the reading's text.
int numberAfter(const QString& text, const QString& words)
{
    // The words are escaped so that characters such as '/' match literally, and any white space,
    // line breaks included, may stand before the digits; -1 marks a missing match.
    const auto match =
        QRegularExpression(QRegularExpression::escape(words) + R"(\s*(\d+))").match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The number each match of the pattern captures, in the reading's order.
QList<int> statedStarts(const QString& text, const QString& pattern)
{
    QList<int> starts;
    // Every non-overlapping match, in order; the pattern must have one capture group holding the
    // number.
    auto matches = QRegularExpression(pattern).globalMatch(text);
    while (matches.hasNext())
        starts.append(matches.next().captured(1).toInt());
    return starts;
}

} // namespace

class TestForecast : public QObject {
    Q_OBJECT
private slots:
    // The forecast of a day gives the numbers each number's own reading gives on it.
    void aDayMatchesTheReadings_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QDate>("date");
        QTest::newRow("29 November 1999 on 5 December 2026")
            << person("29", "November", "1999") << QDate(2026, 12, 5);
        // The digits of 2009 sum to 11, a master value, so this row covers a master Personal Year.
        QTest::newRow("a year value of 11: 2009")
            << person("29", "November", "1999") << QDate(2009, 12, 5);
        QTest::newRow("29 September on 1 August 2026")
            << person("29", "September", "1999") << QDate(2026, 8, 1);
        QTest::newRow("born 1950, in 2031") << person("4", "July", "1950") << QDate(2031, 2, 28);
    }
    void aDayMatchesTheReadings()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QDate, date);
        const DayForecast day = forecastFor(fields, date);
        QCOMPARE(day.date, date);
        QCOMPARE(day.personalYear,
                 numberAfter(readingOn("personal-year", fields, date), "Your Personal Year is:"));
        QCOMPARE(day.personalMonth, numberAfter(readingOn("personal-month", fields, date),
                                                "Your Personal Month Number is:"));
        QCOMPARE(day.personalDay,
                 numberAfter(readingOn("personal-day", fields, date), "Your Personal Day is:"));
        QCOMPARE(day.essence,
                 numberAfter(readingOn("essence", fields, date), "Your Essence Number is:"));
        QCOMPARE(day.period, numberAfter(readingOn("life-path-periods", fields, date),
                                         "Your Current LifePath Period Number is:"));
    }

    // The Pinnacle and its Challenge change at the ages the Pinnacle reading states, the
    // Life Path period at those of its reading, and the Essence with the reading of each
    // year: checked on the last day before and the first day of each change.
    void cyclesChangeAtTheStatedAges_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::newRow("29 November 1999") << person("29", "November", "1999");
        // First Pinnacle 9 (ages 0-27), Second 1 from 36: the First lasts until then.
        QTest::newRow("a gap between the first two Pinnacles") << person("8", "January", "1901");
        QTest::newRow("master numbers") << person("2", "September", "1955");
        QTest::newRow("4 July 1950") << person("4", "July", "1950");
    }
    void cyclesChangeAtTheStatedAges()
    {
        QFETCH(PersonFields, fields);
        const int born = fields.year.toInt();
        const QDate today(2026, 6, 1);
        const QString pinnacles = readingOn("pinnacles", fields, today);
        const QString challenges = readingOn("challenges", fields, today);
        // The First Pinnacle starts at age 0; the other three starting ages come from the
        // reading's "from age" phrases, so exactly three must be found.
        const QList<int> starts =
            QList<int>{0} +
            statedStarts(pinnacles, R"((?:Second|Third|Fourth) Pinnacle from age (\d+))");
        QCOMPARE(starts.size(), 4);
        const char* const ordinals[] = {"First", "Second", "Third", "Fourth"};
        for (int i = 0; i < 4; ++i) {
            const QString ordinal = QString::fromLatin1(ordinals[i]);
            // The Pinnacle's own number: [^\r]*? keeps the match inside one line, and value(0)
            // yields 0 when nothing matches.
            const int stated =
                statedStarts(pinnacles, ordinal + R"( Pinnacle from age [^\r]*? is (\d+))")
                    .value(0);
            const int challenge = numberAfter(challenges, ordinal + " Challenge Number is");
            // Ages count from January 1 of the birth year, not from the birthday: born 1999 with a
            // start of 27 gives 2026-01-01.
            const QDate begins(born + starts[i], 1, 1);
            const DayForecast first = forecastFor(fields, begins);
            QCOMPARE(first.pinnacleIndex, i);
            QCOMPARE(first.pinnacle, stated);
            QCOMPARE(first.challenge, challenge);
            // The whole first year of each Pinnacle stays with it, and the day before it begins
            // still belongs to the previous one.
            QCOMPARE(forecastFor(fields, begins.addYears(1).addDays(-1)).pinnacleIndex, i);
            if (i > 0)
                QCOMPARE(forecastFor(fields, begins.addDays(-1)).pinnacleIndex, i - 1);
        }
        const QString periods = readingOn("life-path-periods", fields, today);
        // Period 1 runs from birth, and only the starts of periods 2 and 3 are stated; on each
        // start the period rises by one.
        const QList<int> periodStarts =
            statedStarts(periods, R"(Life Path Period [23] from age (\d+))");
        QCOMPARE(periodStarts.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QDate begins(born + periodStarts[i], 1, 1);
            QCOMPARE(forecastFor(fields, begins).period, i + 2);
            QCOMPARE(forecastFor(fields, begins.addDays(-1)).period, i + 1);
        }
        // Every January 1 up to 90 years after birth, capped at 2100, the last year a forecast
        // covers; the December 31 check shows the Essence holds for the whole calendar year.
        for (int year = born; year <= qMin(born + 90, 2100); ++year) {
            const QDate newYear(year, 1, 1);
            QCOMPARE(forecastFor(fields, newYear).essence,
                     numberAfter(readingOn("essence", fields, newYear), "Your Essence Number is:"));
            QCOMPARE(forecastFor(fields, QDate(year, 12, 31)).essence,
                     forecastFor(fields, newYear).essence);
        }
    }

    void tenYearsMatchDayByDay()
    {
        const PersonFields fields = person("29", "November", "1999");
        const QDate first(2027, 1, 1);
        const QDate last(2036, 12, 31);
        // 2027-01-01 to 2036-12-31 is exactly ten years, the longest range accepted.
        QVERIFY(!forecastRangeProblem(fields, first, last));
        const QList<DayForecast> days = forecastRange(fields, first, last);
        // Both ends are included: with leap days in 2028, 2032 and 2036 that makes 3653 days.
        QCOMPARE(days.size(), first.daysTo(last) + 1);
        // Each day of the range must equal, field for field, what a single-day forecast gives.
        for (const DayForecast& day : days)
            QCOMPARE(day, forecastFor(fields, day.date));
        QCOMPARE(days.last().date, last);
    }

    void rangesOutsideTheLimitsAreRefused_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("problem");
        // An empty expected problem means the range is accepted; the limits run from January 1 of
        // the birth year to December 31, 2100.
        QTest::newRow("one day") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << QString();
        QTest::newRow("from the birth year")
            << QDate(1999, 1, 1) << QDate(1999, 12, 31) << QString();
        QTest::newRow("to the end of 2100")
            << QDate(2100, 1, 1) << QDate(2100, 12, 31) << QString();
        QTest::newRow("inverted") << QDate(2027, 2, 1) << QDate(2027, 1, 31)
                                  << "The forecast's range ends before it begins.";
        // 2027-01-01 to 2037-01-01 is one day over ten years.
        QTest::newRow("ten years and a day") << QDate(2027, 1, 1) << QDate(2037, 1, 1)
                                             << "A forecast covers at most ten years at a time.";
        QTest::newRow("before the birth year")
            << QDate(1998, 12, 31) << QDate(1999, 1, 5)
            << "A forecast covers days from 1999-01-01 to 2100-12-31.";
        QTest::newRow("after 2100") << QDate(2100, 12, 1) << QDate(2101, 1, 1)
                                    << "A forecast covers days from 1999-01-01 to 2100-12-31.";
        // An invalid QDate is refused with the format message.
        QTest::newRow("no date") << QDate() << QDate(2027, 1, 1)
                                 << "Please give the forecast's dates as YYYY-MM-DD.";
    }
    void rangesOutsideTheLimitsAreRefused()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, problem);
        // value_or turns "no problem" into an empty string so it compares equal to the accepted
        // rows.
        QCOMPARE(
            forecastRangeProblem(person("29", "November", "1999"), first, last).value_or(QString()),
            problem);
    }

    // The same kind of day has other words in another third of the Personal Months:
    // months 1, 4 and 7 share a line, as do 2, 5 and 8, and 3, 6 and 9.
    void dayLinesFollowThePersonalMonth()
    {
        for (int day = 1; day <= 9; ++day) {
            // Months 1, 2 and 3 must give three different lines for each kind of day; later months
            // index them by (month - 1) % 3, so month 8 gives lines[1], month 2's line.
            const QStringList lines{personalDayLine(day, 1), personalDayLine(day, 2),
                                    personalDayLine(day, 3)};
            QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 3);
            for (int month = 4; month <= 9; ++month)
                QCOMPARE(personalDayLine(day, month), lines[(month - 1) % 3]);
        }
    }
};

QTEST_GUILESS_MAIN(TestForecast)
#include "tst_forecast.moc"
