/*
 * Checks the Essence calculation. transitValue finds the letter in transit in one name at a given
 * age. It lets each letter last as many years as its value and repeats the name after a whole
 * pass. essenceNumber adds the transits of the three names and reduces the sum. The Essence
 * reading takes the age as the year of the given date less the birth year, and it writes no label.
 */
#include "numerology/numbers/essence.h"

#include <QTest>

class TestEssence : public QObject {
    Q_OBJECT

private slots:
    // JOHN: J 1 year, O 6, H 8, N 5, then J again at 20.
    void letterInTransit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("value");
        QTest::newRow("age 0: the first letter") << "JOHN" << 0 << 1;
        QTest::newRow("JOHN at 26") << "JOHN" << 26 << 6;
        QTest::newRow("JOHN at 27") << "JOHN" << 27 << 8;
        QTest::newRow("JOHN at 19") << "JOHN" << 19 << 5;
        // J, O, H and N last 1, 6, 8 and 5 years, so a pass takes 20. Age 20 and age 40 fall back
        // on J, and age 26 is 6 years into the second pass, within O.
        QTest::newRow("a whole pass: the first letter again") << "JOHN" << 20 << 1;
        QTest::newRow("two whole passes") << "JOHN" << 40 << 1;
        QTest::newRow("inner blank, hyphen, apostrophe add nothing") << "J O-H'N" << 27 << 8;
        QTest::newRow("a first character worth nothing") << "-JOHN" << 0 << 1;
        // When no character has a value the pass has no length, so the result is 0 at any age.
        QTest::newRow("digits only: nothing in transit") << "123" << 30 << 0;
        QTest::newRow("small letters only") << "john" << 30 << 0;
        QTest::newRow("empty") << "" << 30 << 0;
        // A negative age gives 0 rather than a letter.
        QTest::newRow("before birth") << "JOHN" << -1 << 0;
    }
    void letterInTransit()
    {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(int, value);
        QCOMPARE(transitValue(name, age), value);
    }

    void essenceOfTheThreeNames_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("essence");
        // At age 0 each name's first letter is in transit.
        QTest::newRow("2, 9 and 0: 11 gives 2") << PersonFields{"B", "I", "123"} << 0 << 2;
        // 5, 9 and 8 make 22, which essenceNumber reduces to 4.
        QTest::newRow("5, 9 and 8: 22 gives 4") << PersonFields{"E", "I", "H"} << 0 << 4;
        QTest::newRow("9, 9 and 9: 27 gives 9") << PersonFields{"I", "R", "I"} << 0 << 9;
        // JOHN gives H 8 at 27, SMITH gives M 4, and an empty or blank middle name adds 0, so 12
        // gives 3.
        QTest::newRow("empty middle name") << PersonFields{"JOHN", "", "SMITH"} << 27 << 3;
        QTest::newRow("blank middle name") << PersonFields{"JOHN", "   ", "SMITH"} << 27 << 3;
        QTest::newRow("before birth") << PersonFields{"JOHN", "", "SMITH"} << -4 << 0;
    }
    void essenceOfTheThreeNames()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, age);
        QFETCH(int, essence);
        QCOMPARE(essenceNumber(fields, age), essence);
    }

    void reading()
    {
        NumerologyState state;
        const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};
        // The age is 2026 less 1999, 27, even though the November birthday has not come yet.
        const auto reading = Essence(john, state, QDate(2026, 1, 1)); // age 27: H 8, M 4
        QCOMPARE(reading->caption, QStringLiteral("Essence"));
        QCOMPARE(reading->text[0].text, QStringLiteral("Your Essence Number is: 3\r\n\r\n"));
        QCOMPARE(reading->text[2].text,
                 paragraph({"essence", "Essence", "interpretation", "3"}) + "\r\n\r\n");
        // value() checks that no label was written, without adding one to the map.
        QCOMPARE(state.labels.value("lblEssence"), QString());
        // Born after this year: 0, with a paragraph of its own.
        const auto unborn = Essence({"JOHN", "", "SMITH", "May", "5", "2030"}, state, {2026, 1, 1});
        QCOMPARE(unborn->text[0].text, QStringLiteral("Your Essence Number is: 0\r\n\r\n"));
        // A value of 0 still gets a full paragraph, so this checks only that it is long.
        QVERIFY(unborn->text[2].text.size() > 100);
    }
};

QTEST_APPLESS_MAIN(TestEssence)
#include "tst_essence.moc"
