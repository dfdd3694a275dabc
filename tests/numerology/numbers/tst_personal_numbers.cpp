/*
 * Checks the personal year, month and day numbers of a birth date on a given day. Each is checked
 * first as a plain value from personalYear, personalMonth and personalDay, then through the
 * readings PersonalYear, PersonalMonth and PersonalDay build from the same fields and a shared
 * NumerologyState. The readings are checked for caption, heading line and interpretation
 * paragraph, and the state's labels show that only the year reading sets one. Two sweeps over many
 * dates check that a birth day of 22 reduces like 4 and that every value stays between 1 and 9.
 */
#include "numerology/numbers/personal_numbers.h"

#include <QTest>

namespace {

// Only month and day vary, while the name and birth year 1999 stay fixed. Month comes before day
// to match the field order of the other PersonFields literals.
PersonFields born(const QString& day, const QString& month)
{
    return {"JOHN", "", "SMITH", month, day, "1999"};
}

} // namespace

class TestPersonalNumbers : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    // QTest calls init before each test function and each data row, so the ComprehensiveMode and
    // labels set by one row never reach the next.
    void init() { state = NumerologyState{}; }

    void numbersOfToday_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // Year 2 + 2 + 1; month 11 + 2 + 3 + 1 = 17; day 11 + 2 + 5 + 3 + 1 = 22, shown 4.
        QTest::newRow("29 November on 5 December 2026")
            << born("29", "November") << QDate(2026, 12, 5) << 5 << 8 << 4;
        // 2009's digits sum to 11. The expected 6 follows whether that 11 stays (2 + 2 + 11 = 15 →
        // 6) or is first read as 2 (2 + 2 + 2).
        QTest::newRow("a year value of 11: 2009")
            << born("29", "November") << QDate(2009, 12, 5) << 6 << 9 << 5;
        QTest::newRow("a final sum of 29 shows 2: 11 + 9 + 8 + 1")
            << born("29", "September") << QDate(2026, 8, 1) << 3 << 2 << 3;
        // Seven days after the first row, year and month stay 5 and 8 while the day moves from 4
        // to 2.
        QTest::newRow("the same day a month on")
            << born("29", "November") << QDate(2026, 12, 12) << 5 << 8 << 2;
    }
    void numbersOfToday()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QDate, today);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(personalYear(fields, today), year);
        QCOMPARE(personalMonth(fields, today), month);
        QCOMPARE(personalDay(fields, today), day);
        const auto yearReading = PersonalYear(fields, state, today);
        QCOMPARE(state.labels["lblPersonal"], "Your Personal Year is: " + QString::number(year));
        QCOMPARE(yearReading->caption, QStringLiteral("Personal Year"));
        QCOMPARE(yearReading->text[0].text,
                 "Your Personal Year is: " + QString::number(year) + "\r\n\r\n");
        QCOMPARE(yearReading->text[2].text, paragraph({"personal_numbers", "PersonalYear",
                                                       "interpretation", QString::number(year)}) +
                                                "\r\n\r\n");
        const auto monthReading = PersonalMonth(fields, state, today);
        QCOMPARE(monthReading->caption, QStringLiteral("Personal Month"));
        QCOMPARE(monthReading->text[0].text,
                 "Your Personal Month Number is: " + QString::number(month) + "\r\n\r\n");
        // Set only before the day reading. The expected day heading has no space after the colon
        // and a single line break, so the exact text is pinned.
        state.ComprehensiveMode = true;
        const auto dayReading = PersonalDay(fields, state, today);
        QCOMPARE(dayReading->caption, QStringLiteral("Personal Day"));
        QCOMPARE(dayReading->text[0].text, "Your Personal Day is:" + QString::number(day) + "\r\n");
        QCOMPARE(dayReading->text[2].text, paragraph({"personal_numbers", "PersonalDay",
                                                      "interpretation", QString::number(day)}) +
                                               "\r\n\r\n");
        // value() is used here because operator[] would insert an empty entry for the missing key.
        QCOMPARE(state.labels.value("lblPersonalMonth"), QString()); // only the year's label
        QCOMPARE(state.labels.value("lblPersonalDay"), QString());
    }

    // A birth day of 22 counts 4 everywhere, never as a master number.
    void aBirthDayOf22CountsFour()
    {
        for (const QDate today : {QDate(2026, 12, 5), QDate(2018, 3, 29), QDate(2031, 7, 4)}) {
            QCOMPARE(personalYear(born("22", "May"), today), personalYear(born("4", "May"), today));
            QCOMPARE(personalMonth(born("22", "May"), today),
                     personalMonth(born("4", "May"), today));
            QCOMPARE(personalDay(born("22", "May"), today), personalDay(born("4", "May"), today));
        }
    }

    // The number shown is always a single digit 1 to 9.
    void neverAMasterNumberNorZero()
    {
        // Every day of 2026 is paired with birth days that are, or pass through, 11 and 22, so
        // master sums are covered.
        for (QDate today(2026, 1, 1); today.year() == 2026; today = today.addDays(1))
            for (const QString& day : {"29", "11", "22", "1"})
                for (int value : {personalYear(born(day, "November"), today),
                                  personalMonth(born(day, "November"), today),
                                  personalDay(born(day, "November"), today)})
                    QVERIFY(value >= 1 && value <= 9);
    }
};

QTEST_APPLESS_MAIN(TestPersonalNumbers)
#include "tst_personal_numbers.moc"
