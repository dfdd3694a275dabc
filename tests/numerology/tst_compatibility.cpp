/*
 * Checks the compatibility of two people. pairRating is checked over every pair of values,
 * including masters 11 and 22. compatibilityOf is then checked for its five pair readings (rating,
 * paragraph, master notes and heading) along with the rating counts, closing paragraph and shared
 * numbers. A last test ties each person's values to the headings of their own readings. Expected
 * paragraphs come from the same "compatibility" texts through text.
 */
#include "numerology/compatibility.h"
#include "support/own_readings.h"

#include <QTest>

namespace {

const QDate today{2026, 12, 13};
// The nine single digits and the masters 11 and 22.
const QList<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};

const PersonFields kate{"KATE", "LOUISE", "WOOD", "December", "19", "1983"};
const PersonFields johnPaul{"JOHN", "PAUL", "SMITH", "July", "16", "1962"};
const PersonFields anna{"ANNA", "MARIE", "LEE", "November", "29", "1977"};
const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};
const PersonFields mary{"MARY", "", "JONES", "April", "4", "1990"};
const PersonFields peter{"PETER", "", "BROWN", "March", "13", "1985"};
const PersonFields omar{"OMAR", "", "HADI", "June", "22", "1968"};

// Looks up a compatibility paragraph by number name, part and optional value, such as ("LifePath",
// "pair", "5-7").
QString text(const QString& number, const QString& part, const QString& value = {})
{
    return paragraph({"compatibility", number, part, value});
}

} // namespace

class TestCompatibility : public QObject {
    Q_OBJECT
private slots:
    // Every pair of values has one rating, whichever comes first; a master is rated as its
    // root, and the three families are natural matches within themselves.
    void ratingsAreSymmetricAndTotal()
    {
        for (int a : values)
            for (int b : values) {
                QCOMPARE(pairRating(a, b), pairRating(b, a));
                // So pairRating(11, 6) must equal pairRating(2, 6), which is Compatible.
                const int rootA = a == 11 ? 2 : a == 22 ? 4 : a;
                const int rootB = b == 11 ? 2 : b == 22 ? 4 : b;
                QCOMPARE(pairRating(a, b), pairRating(rootA, rootB));
            }
        for (const QList<int> family : {QList<int>{1, 5, 7}, {2, 4, 8}, {3, 6, 9}})
            for (int a : family)
                for (int b : family)
                    QCOMPARE(pairRating(a, b), PairRating::Natural);
        // One pair from each of the other three ratings, each pair crossing families.
        QCOMPARE(pairRating(4, 5), PairRating::Challenging);
        QCOMPARE(pairRating(2, 6), PairRating::Compatible);
        QCOMPARE(pairRating(1, 9), PairRating::Neutral);
    }

    void pairsOfPeople_data()
    {
        QTest::addColumn<PersonFields>("first");
        QTest::addColumn<PersonFields>("second");
        QTest::addColumn<QString>("ratings"); // N, C, U or X, pair by pair
        QTest::addColumn<QString>("lifePathPair");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QList<int>>("shared");
        // Pairs run Life Path, Destiny, Soul Urge, Inner Dreams, Maturity. Here the first three
        // are Natural, Inner Dreams is Neutral and Maturity is Compatible.
        QTest::newRow("close, a master Maturity") << kate << johnPaul << "NNNUC"
                                                  << "5-7"
                                                  << "natural/harmonious" << QList<int>{4, 5};
        QTest::newRow("two challenging pairs") << kate << mary << "CXCXU"
                                               << "7-9"
                                               << "compatible/strained" << QList<int>{};
        QTest::newRow("a master Inner Dreams") << anna << john << "NNNNU"
                                               << "1-5"
                                               << "natural/harmonious" << QList<int>{8};
        QTest::newRow("mixed") << peter << omar << "UUXUN"
                               << "3-7"
                               << "neutral/mixed" << QList<int>{4, 7};
    }
    void pairsOfPeople()
    {
        QFETCH(PersonFields, first);
        QFETCH(PersonFields, second);
        QFETCH(QString, ratings);
        QFETCH(QString, lifePathPair);
        QFETCH(QString, closing);
        QFETCH(QList<int>, shared);
        const Compatibility c = compatibilityOf(first, second, today);
        QCOMPARE(c.pairs.size(), 5);
        // Indexed by the rating's int value, so the enum runs Natural, Compatible, Neutral,
        // Challenging, as the rating words below do too.
        const QString letters = "NCUX";
        std::array<int, 4> counts{};
        for (int i = 0; i < 5; ++i) {
            const PairReading& pair = c.pairs[i];
            QCOMPARE(letters[int(pair.rating)], ratings[i]);
            ++counts[int(pair.rating)];
            QVERIFY(!pair.explanation.isEmpty());
            // The Life Path paragraph is keyed by the pair of values, such as "5-7". The others
            // are keyed by number and rating word.
            const QString expected =
                i == 0 ? text("LifePath", "pair", lifePathPair)
                       : text(QStringList{"", "Destiny", "SoulUrge", "InnerDreams", "Maturity"}[i],
                              QStringList{"natural", "compatible", "neutral",
                                          "challenging"}[int(pair.rating)]);
            // When both values match, outside the Life Path, the "same" paragraph follows after
            // one space.
            QCOMPARE(pair.paragraph, i > 0 && pair.first == pair.second
                                         ? expected + ' ' +
                                               text(QStringList{"", "Destiny", "SoulUrge",
                                                                "InnerDreams", "Maturity"}[i],
                                                    "same")
                                         : expected);
            // Guards against an empty lookup matching an empty paragraph.
            QVERIFY(!expected.isEmpty());
            for (int value : {pair.first, pair.second})
                if (value == 11 || value == 22) {
                    QCOMPARE(pair.masters.size(), 1);
                    QVERIFY(pair.masters[0].endsWith(text("Master", QString::number(value))));
                    QVERIFY(pairHeading(pair, c).contains(
                        QStringLiteral("%1 (read as %2)").arg(value).arg(value == 11 ? 2 : 4)));
                }
        }
        QCOMPARE(c.counts, counts);
        QCOMPARE(c.closing, text("Closing", closing));
        // c.shared is compared whole: 4 and 5 for kate and johnPaul, and none for kate and mary.
        QCOMPARE(c.shared, shared);
    }

    // Each person's values are those of their own readings.
    void valuesAreThoseOfTheReadings_data()
    {
        QTest::addColumn<PersonFields>("first");
        QTest::addColumn<PersonFields>("second");
        QTest::newRow("kate and john paul") << kate << johnPaul;
        QTest::newRow("anna and john") << anna << john;
    }
    void valuesAreThoseOfTheReadings()
    {
        QFETCH(PersonFields, first);
        QFETCH(PersonFields, second);
        const Compatibility c = compatibilityOf(first, second, today);
        const QHash<QString, QString> one = ownReadings(first, today);
        const QHash<QString, QString> other = ownReadings(second, today);
        // pair.id names a reading of each person, whose heading must hold exactly that one number.
        for (const PairReading& pair : c.pairs) {
            QCOMPARE(QList<int>{pair.first}, headingNumbers(one.value(pair.id)));
            QCOMPARE(QList<int>{pair.second}, headingNumbers(other.value(pair.id)));
        }
    }
};

// Makes a QCoreApplication, with no GUI, and runs all slots.
QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
