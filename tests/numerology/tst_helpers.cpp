/*
 * Table-driven tests of the letter, name, month and reduction helpers: the value of every letter
 * and month, the inputs that count as 0, and sums that must stay exact.
 */
#include "numerology/helpers.h"

#include <QTest>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void letterValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        const char* rows[] = {"AJS", "BKT", "CLU", "DMV", "ENW", "FOX", "GPY", "HQZ", "IR"};
        for (int v = 1; v <= 9; ++v)
            for (const char* c = rows[v - 1]; *c; ++c)
                QTest::addRow("%c", *c) << QString(QChar(*c)) << v;
        // Only a single upper-case letter from A to Z has a value; anything else gives 0.
        QTest::newRow("small a") << "a" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("two letters") << "AB" << 0;
        QTest::newRow("digit") << "7" << 0;
        QTest::newRow("blank") << " " << 0;
        QTest::newRow("accented") << "\u00C9" << 0;
    }
    void letterValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(LetterValue(text), value);
    }

    void nameValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // J 1, O 6, H 8 and N 5 make 20; S 1, M 4, I 9, T 2 and H 8 make 24; the blank adds
        // nothing.
        QTest::newRow("JOHN SMITH") << "JOHN SMITH" << 44;
        QTest::newRow("small letters count 0") << "john" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("mixed") << "O'NEIL-Ã9" << 6 + 5 + 5 + 9 + 3;
    }
    void nameValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(NameValue(text), value);
    }

    // A box can hold 32767 characters; the sum must not wrap or go negative.
    void nameValueOfTheLongestNameStaysExact()
    {
        // 32767 times 9 is 294903, more than a 16-bit integer holds; its digits sum to 27, which
        // reduces to 9.
        const QString longest(32767, QChar(u'I'));
        QCOMPARE(NameValue(longest), 32767 * 9);
        // A named int is needed because ReduceNumber writes its result back into its argument.
        int total = NameValue(longest);
        QCOMPARE(ReduceNumber(total), 9);
    }

    void monthValue_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("value");
        const char* names[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
        // October, November and December reduce to 1, 2 and 3, so November's 11 is not kept as a
        // master.
        const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
        for (int m = 0; m < 12; ++m) {
            QTest::newRow(names[m]) << names[m] << values[m];
            QTest::addRow("number %d", m + 1) << QString::number(m + 1) << values[m];
        }
        // Names must match case exactly, and numbers must lie between 1 and 12 without a leading
        // zero.
        QTest::newRow("october in small letters") << "october" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("13") << "13" << 0;
        QTest::newRow("leading zero") << "09" << 0;
    }
    void monthValue()
    {
        QFETCH(QString, month);
        QFETCH(int, value);
        QCOMPARE(MonthValue(month), value);
    }

    void reduceNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::newRow("11 kept") << 11 << 11;
        QTest::newRow("22 kept") << 22 << 22;
        // Only 11 and 22 are kept as masters; 33 reduces to 6.
        QTest::newRow("33 is no master") << 33 << 6;
        QTest::newRow("29") << 29 << 11;
        QTest::newRow("38") << 38 << 11;
        QTest::newRow("47") << 47 << 11;
        QTest::newRow("48") << 48 << 3;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("119") << 119 << 11;
        QTest::newRow("499") << 499 << 22;
        QTest::newRow("589") << 589 << 22;
        // Unlike 29, which sums to 11 and keeps it, 2999 sums to 29 and then to 11, yet still ends
        // at 2.
        QTest::newRow("2999: master from step 4 is not kept") << 2999 << 2;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("32767") << 32767 << 7;
    }
    void reduceNumber()
    {
        QFETCH(int, n);
        QFETCH(int, result);
        int argument = n;
        QCOMPARE(ReduceNumber(argument), result);
        QCOMPARE(argument, result);
    }

    void reduceDigits_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("once");
        // A digit string of 11 or 22 is summed rather than kept, giving 2 and 4.
        QTest::newRow("11") << "11" << 2 << 2;
        QTest::newRow("22") << "22" << 4 << 4;
        QTest::newRow("29") << "29" << 11 << 11;
        // The digits of 1999 sum to 28; one more step gives 10 for ReduceDigitsOnce, while
        // ReduceDigits goes on to 1.
        QTest::newRow("1999") << "1999" << 1 << 10;
        QTest::newRow("2999") << "2999" << 2 << 11;
        QTest::newRow("2009") << "2009" << 11 << 11;
        QTest::newRow("1993") << "1993" << 22 << 22;
        QTest::newRow("19") << "19" << 1 << 1;
        QTest::newRow("199: sum 19") << "199" << 1 << 10;
        QTest::newRow("1980") << "1980" << 9 << 9;
        QTest::newRow("empty") << "" << 0 << 0;
        // 32767 nines sum to 294903, whose digits sum to 27 for the single step and reduce to 9 in
        // full.
        QTest::newRow("long run of nines") << QString(32767, QChar(u'9')) << 9 << 27;
    }
    void reduceDigits()
    {
        QFETCH(QString, digits);
        QFETCH(int, full);
        QFETCH(int, once);
        QCOMPARE(ReduceDigits(digits), full);
        QCOMPARE(ReduceDigitsOnce(digits), once);
    }
};

QTEST_APPLESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
