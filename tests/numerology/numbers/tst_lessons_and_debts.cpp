/*
 * Checks four readings. HiddenPassion, KarmicLessons and SubconsciousSelf count the characters of
 * all three names. KarmicDebt instead reads the unreduced totals left in the state by LifePath,
 * Destiny and the other number readings. This makes the order of calls matter: KarmicDebt sees
 * only what was computed before it. named fixes the date at 5 May 1980, and text() builds
 * paragraph keys under the lessons_and_debts group.
 */
#include "numerology/numbers/date_numbers.h"
#include "numerology/numbers/lessons_and_debts.h"
#include "numerology/numbers/name_numbers.h"

#include <QTest>

namespace {

PersonFields named(const QString& first, const QString& middle = {}, const QString& last = {})
{
    return {first, middle, last, "May", "5", "1980"};
}

const QString group = QStringLiteral("lessons_and_debts");

QString text(const QString& number, const QString& part, int value)
{
    return paragraph({group, number, part, QString::number(value)});
}

} // namespace

class TestLessonsAndDebts : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    void init() { state = NumerologyState{}; }

    // Every character of the whole name counts; of equally frequent ones the first wins.
    void hiddenPassionIsTheMostFrequentCharacter_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("number");
        // B appears three times against two A, so its value 2 wins.
        QTest::newRow("AABBB: B") << named("AABBB") << 2;
        QTest::newRow("ABAB: A comes first") << named("ABAB") << 1;
        QTest::newRow("ANNA: A") << named("ANNA") << 1;
        // T appears once in each name, three times in all, more than any other character, and it
        // is worth 2.
        QTest::newRow("over the three names") << named("KIT", "TOM", "TESS") << 2; // T three times
        // Two blanks outnumber each single letter, and a blank is worth 0.
        QTest::newRow("blanks win: no value") << named("A B C") << 0;
        // The two small a characters outnumber B, and a small letter has no value.
        QTest::newRow("small letters count as characters") << named("aaB") << 0;
    }
    void hiddenPassionIsTheMostFrequentCharacter()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, number);
        const auto reading = HiddenPassion(fields, state, {});
        QCOMPARE(state.labels["lblHiddenPassionNumber"], QString::number(number));
        QCOMPARE(reading->caption, QStringLiteral("Hidden Passion Number"));
        QCOMPARE(reading->text[0].text,
                 "Your Hidden Passion Number is:" + QString::number(number) + "\r\n\r\n");
        QCOMPARE(reading->text[2].text,
                 (number ? text("HiddenPassion", "interpretation", number) : QString()) +
                     "\r\n\r\n");
    }

    void lessonsAreTheMissingValues_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("every value") << named("ABCDEFGHI") << QList<int>{};
        QTest::newRow("only 1, 5 and 9") << named("AEI") << QList<int>{2, 3, 4, 6, 7, 8};
        // A, J and S are all worth 1, so only 1 is present.
        QTest::newRow("one value") << named("AJ", "", "S") << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("two values") << named("AB") << QList<int>{3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("small letters have no value")
            << named("abcdefghi", "", "AEI") << QList<int>{2, 3, 4, 6, 7, 8};
    }
    void lessonsAreTheMissingValues()
    {
        QFETCH(PersonFields, fields);
        QFETCH(QList<int>, missing);
        QString list;
        QString lessons;
        for (int value : missing) {
            // The label lists each missing value with a blank in front of it, and it is empty when
            // nothing is missing.
            list += " " + QString::number(value);
            lessons +=
                "\r\n" + QString::number(value) + "\r\n" + text("KarmicLessons", "lesson", value);
        }
        for (bool comprehensive : {false, true}) {
            state.ComprehensiveMode = comprehensive;
            const auto reading = KarmicLessons(fields, state, {});
            QCOMPARE(state.labels["lblKarmicLessonsNumber"], list);
            QCOMPARE(reading->caption, QStringLiteral("Karmic Lesson Number"));
            // The same five pieces, with default format, are expected in both modes.
            QCOMPARE(reading->text,
                     (ReadingText{{"Your Karmic Lesson Number is: " + list + "\r\n\r\n"},
                                  {paragraph({group, "KarmicLessons", "explanation", {}}) + "\r\n"},
                                  {lessons + "\r\n\r\n"},
                                  {ReportFooter() + "\r\n\r\n"},
                                  {"\r\n\r\n"}}));
        }

        const auto self = SubconsciousSelf(fields, state, {});
        // Subconscious Self is the count of values present: 9 less the missing ones.
        const int count = 9 - int(missing.size());
        QCOMPARE(state.labels["lblSubconsciousSelfNumber"], QString::number(count));
        QCOMPARE(self->text[0].text,
                 "Your Subconscious Self Number is: " + QString::number(count) + "\r\n");
        QCOMPARE(self->text[2].text,
                 (count <= 2 ? QStringLiteral("This number is not valid for this name.")
                             : text("SubconsciousSelf", "interpretation", count)) +
                     "\r\n\r\n");
    }

    // Only the exact unreduced totals count, and the last debt found wins.
    void karmicDebtFromTheStoredTotals_data()
    {
        QTest::addColumn<QList<int>>("totals"); // life path, destiny, soul, inner, birthday
        QTest::addColumn<int>("debt");
        QTest::addColumn<QString>("sources");
        // Both debts are reported in the sources text, but the label shows 19, the one found last.
        QTest::newRow("destiny 16 then day 19")
            << QList<int>{0, 16, 0, 0, 19} << 19
            << "Your Karmic Debt Number is 16 and it is present in Destiny Number."
               "Your Karmic Debt Number is 19 and it is present in BirthDay Number.";
        QTest::newRow("only soul urge 14")
            << QList<int>{0, 0, 14, 0, 5} << 14
            << "Your Karmic Debt Number is 14 and it is present in SoulUrge Number.";
        QTest::newRow("inner dreams 13")
            << QList<int>{3, 4, 5, 13, 6} << 13
            << "Your Karmic Debt Number is 13 and it is present in InnerDream Number.";
        // In these rows only totals of exactly 13, 14, 16 or 19 count as debts.
        QTest::newRow("26 and 31 are no debts")
            << QList<int>{26, 31, 0, 0, 0} << 0 << "Your Karmic Debt Number is not applicable.";
        QTest::newRow("nothing computed yet")
            << QList<int>{0, 0, 0, 0, 0} << 0 << "Your Karmic Debt Number is not applicable.";
    }
    void karmicDebtFromTheStoredTotals()
    {
        QFETCH(QList<int>, totals);
        QFETCH(int, debt);
        QFETCH(QString, sources);
        state.LifePathTotal = totals[0];
        state.DestinyTotal = totals[1];
        state.SoulUrgeTotal = totals[2];
        state.InnerDreamsTotal = totals[3];
        // The fifth column goes into BirthdayNumber, which holds the day unreduced.
        state.BirthdayNumber = totals[4];
        const auto reading = KarmicDebt(named("JOHN"), state, {});
        QCOMPARE(state.labels["lblKarmicDebtNumbers"], QString::number(debt));
        QCOMPARE(state.KarmicDebtSources, sources);
        QCOMPARE(reading->caption, QStringLiteral("Karmic Debt Numbers"));
        QCOMPARE(reading->text[0].text,
                 "Karmic Debt Number: " + QString::number(debt) + "\r\n\r\n");
        QCOMPARE(reading->text[2].text, (debt ? text("KarmicDebt", "interpretation", debt)
                                              : QStringLiteral("Not Applicable")) +
                                            "\r\n\r\n");
    }

    // The totals come from the buttons clicked before, not from the name itself.
    void karmicDebtReadsWhatTheOtherNumbersLeft()
    {
        const PersonFields born{"JOHN", "", "SMITH", "November", "29", "1999"};
        // With nothing computed yet, the debt is 0.
        KarmicDebt(born, state, {});
        QCOMPARE(state.labels["lblKarmicDebtNumbers"], QStringLiteral("0"));
        LifePath(born, state, {}); // total 14
        KarmicDebt(born, state, {});
        QCOMPARE(state.labels["lblKarmicDebtNumbers"], QStringLiteral("14"));
        const PersonFields thirteen = named("DI"); // 4 + 9: Destiny 4, total 13
        Destiny(thirteen, state, {});
        QCOMPARE(state.DestinyNumber, 4);
        // The Life Path total of 14 is still stored, but Destiny is checked after it, so the
        // Destiny total of 13 wins.
        KarmicDebt(thirteen, state, {});
        QCOMPARE(state.labels["lblKarmicDebtNumbers"], QStringLiteral("13"));
    }

    // A name as long as a name box holds stays exact and quick.
    void aFullNameBoxIsCountedInFull()
    {
        const PersonFields longest =
            named(QString(nameFieldLimit, u'I'), QString(nameFieldLimit, u'A'),
                  QString(nameFieldLimit, u'B'));
        HiddenPassion(longest, state, {});
        QCOMPARE(state.labels["lblHiddenPassionNumber"], QStringLiteral("9"));
        Destiny(longest, state, {});
        // The Destiny total is exact at full length: each of the nameFieldLimit positions adds 9,
        // 1 and 2.
        QCOMPARE(state.DestinyTotal, nameFieldLimit * (9 + 1 + 2));
    }
};

QTEST_APPLESS_MAIN(TestLessonsAndDebts)
#include "tst_lessons_and_debts.moc"
