/*
 * Checks three readings built from several numbers: Maturity, Balance and RationalThought.
 * Maturity works out Life Path from the date and Destiny from the first name itself, leaves both
 * in the state and joins them. It shows a notice instead when either of the two is missing.
 * Balance uses the first character of each name, and RationalThought uses the birth day and the
 * first name. The person helper builds fields with 5 May 1980 as the default date, and text()
 * builds paragraph keys under the combinations group.
 */
#include "numerology/numbers/combinations.h"

#include <QTest>

namespace {

// The helper takes the day before the month, but the PersonFields braces take month, day, year, so
// the order is swapped here.
PersonFields person(const QString& first, const QString& middle, const QString& last,
                    const QString& day = "5", const QString& month = "May",
                    const QString& year = "1980")
{
    return {first, middle, last, month, day, year};
}

const QString group = QStringLiteral("combinations");

QString text(const QString& number, const QString& part, const QString& value = {})
{
    return paragraph({group, number, part, value});
}

} // namespace

class TestCombinations : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    void init() { state = NumerologyState{}; }

    // Life Path from the date, Destiny from the first name; their digits are added one
    // by one and reduced once, 11 kept.
    void maturityJoinsLifePathAndDestiny_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<int>("destiny");
        QTest::addColumn<int>("maturity");
        // Adding the values 11 and 9 would give 20 and so 2, but adding the digits 1, 1 and 9
        // gives 11, which is kept. This row is what tells the two ways apart.
        QTest::newRow("11 and 9 give 11")
            << person("I", "", "", "9", "January", "1900") << 11 << 9 << 11;
        QTest::newRow("7 and 8 give 6")
            << person("H", "", "", "5", "January", "1900") << 7 << 8 << 6;
        QTest::newRow("5 and 6 give 11")
            << person("F", "", "", "3", "January", "1900") << 5 << 6 << 11;
        // 2+2+2+2 gives 8, so neither 22 survives the join.
        QTest::newRow("22 and 22 give 8")
            << person("RIM", "", "", "9", "September", "1903") << 22 << 22 << 8;
    }
    void maturityJoinsLifePathAndDestiny()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, lifePath);
        QFETCH(int, destiny);
        QFETCH(int, maturity);
        const auto reading = Maturity(fields, state, {});
        QCOMPARE(state.LifePathNumber, lifePath);
        QCOMPARE(state.DestinyNumber, destiny);
        QCOMPARE(state.labels["lblMaturity"], QString::number(maturity));
        QCOMPARE(state.labels["lblLifePath"], QString::number(lifePath));
        // The flag is still false after the call, so working out the two inner numbers does not
        // leave it switched on.
        QVERIFY(!state.CalculateOnly);
        QCOMPARE(reading->caption, QStringLiteral("Maturity Number"));
        QVERIFY(!reading->notice);
        QCOMPARE(reading->text[0].text,
                 "Your Maturity Number is: " + QString::number(maturity) + "\r\n\r\n");
        QCOMPARE(reading->text[1].text, text("Maturity", "explanation") + "\r\n\r\n");
    }

    void maturityParagraphsAddTheirSentences()
    {
        const auto three = Maturity(person("C", "", "", "5", "January", "1900"), state, {});
        QCOMPARE(state.labels["lblMaturity"], QStringLiteral("1")); // 7 and 3
        // For value 1 the reading adds two more sentences after the interpretation, each set off
        // by a single line break before the closing pair of breaks.
        QCOMPARE(three->text[2].text, text("Maturity", "interpretation", "1") + "\r\n" +
                                          text("Maturity", "many", "1") + "\r\n" +
                                          text("Maturity", "few", "1") + "\r\n\r\n");
        // 3 and 9: 12 gives 3, whose reading closes with a sentence of its own.
        const auto closing = Maturity(person("I", "", "", "1", "January", "1900"), state, {});
        QCOMPARE(state.labels["lblMaturity"], QStringLiteral("3"));
        QVERIFY(
            closing->text[2].text.endsWith("\r\n" + text("Maturity", "closing", "3") + "\r\n\r\n"));
        // 6, 11 and 22 are one paragraph each.
        const auto six = Maturity(person("H", "", "", "5", "January", "1900"), state, {});
        QCOMPARE(six->text[2].text, text("Maturity", "interpretation", "6") + "\r\n\r\n");
    }

    // Without a Life Path or a Destiny the window shows a notice instead, in either mode.
    void maturityWithoutDestinyGivesItsNotice()
    {
        // The label is seeded first so the check below can show that the notice leaves it as it
        // was.
        state.labels["lblMaturity"] = "Maturity Number";
        for (bool comprehensive : {false, true}) {
            state.ComprehensiveMode = comprehensive;
            // The first name 123 has no counted letters, so Destiny comes out 0 while the default
            // date still gives a Life Path, and that is enough to trigger the notice.
            const auto reading = Maturity(person("123", "", "-"), state, {});
            QVERIFY(reading->notice);
            QVERIFY(reading->caption.isEmpty());
            QCOMPARE(reading->text,
                     (ReadingText{{"Your Maturity Number is dependent on your LifePath Number and "
                                   "Destiny Number. Please calculate these two figures first",
                                   false, colors::black}}));
            QCOMPARE(state.labels["lblMaturity"], QStringLiteral("Maturity Number"));
            QVERIFY(!state.CalculateOnly);
        }
    }

    void balanceFromTheFirstCharacters_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("balance");
        // I 9, A 1 and J 1 make 11, and Balance reduces it to 2 instead of keeping it.
        QTest::newRow("I, A and J: 11 gives 2") << person("IVY", "ANN", "JONES") << 2;
        QTest::newRow("no middle name") << person("ANN", "", "LEE") << 4;
        // The leading blank is the first character and counts nothing, so only L, worth 3, is
        // left.
        QTest::newRow("a leading blank is no initial") << person(" ANN", "", "LEE") << 3;
        QTest::newRow("no counted initial") << person("1", "-", "'") << 0;
        QTest::newRow("9, 9 and 9: 27 gives 9") << person("I", "R", "I") << 9;
    }
    void balanceFromTheFirstCharacters()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, balance);
        const auto reading = Balance(fields, state, {});
        QCOMPARE(state.labels["lblBalanceNumber"], QString::number(balance));
        QCOMPARE(reading->caption, QStringLiteral("Balance Number"));
        QCOMPARE(reading->text[0].text,
                 "Your Balance Number is: " + QString::number(balance) + "\r\n\r\n");
        // With a balance of 0 the interpretation piece holds only the closing line breaks.
        QCOMPARE(
            reading->text[2].text,
            (balance ? text("Balance", "interpretation", QString::number(balance)) : QString()) +
                "\r\n\r\n");
    }

    void rationalThoughtFromDayAndFirstName_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("number");
        // Day 29 counts as 11 and JOHN as 1+6+8+5=20, so 31 gives 4. In the next row day 22 counts
        // only as 4, and the blanks around JOHN are ignored.
        QTest::newRow("day 29 is 11, JOHN 20: 31 gives 4") << "29"
                                                           << "JOHN" << 4;
        QTest::newRow("day 22 is 4, JOHN 20: 24 gives 6") << "22"
                                                          << " JOHN " << 6;
        QTest::newRow("day 14 is 5, CLARA 17: 22 stays") << "14"
                                                         << "CLARA" << 22;
        QTest::newRow("day 19 is 1, A: 2") << "19"
                                           << "A" << 2;
    }
    void rationalThoughtFromDayAndFirstName()
    {
        QFETCH(QString, day);
        QFETCH(QString, first);
        QFETCH(int, number);
        // Both modes must give the same number, label and text.
        for (bool comprehensive : {false, true}) {
            state.ComprehensiveMode = comprehensive;
            const auto reading = RationalThought(person(first, "", "SMITH", day), state, {});
            const QString interpretation =
                text("RationalThought", "interpretation", QString::number(number));
            // This label holds the number, a blank, and then the whole interpretation paragraph,
            // not the number alone.
            QCOMPARE(state.labels["lblRationalThoughtNumber"],
                     QString::number(number) + " " + interpretation);
            QCOMPARE(reading->caption, QStringLiteral("Rational Thought Number"));
            QCOMPARE(reading->text[2].text, interpretation + "\r\n\r\n");
            // Only the heading piece is bold.
            QVERIFY(reading->text[0].bold);
            for (qsizetype i = 1; i < reading->text.size(); ++i)
                QVERIFY(!reading->text[i].bold);
        }
    }
};

QTEST_APPLESS_MAIN(TestCombinations)
#include "tst_combinations.moc"
