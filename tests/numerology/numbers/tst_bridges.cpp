/*
 * Checks the two bridge readings, LEBridge and HPBridge, which get empty person fields and an
 * empty date and so work only from numbers already stored in a NumerologyState. init gives each
 * slot and each data row a fresh state. The data-driven slot stores a pair of numbers, calls both
 * bridges, and compares each one's label, caption and first three text pieces (value line,
 * explanation, interpretation) with paragraphs looked up through paragraph().
 */
#include "numerology/numbers/bridges.h"

#include <QTest>

namespace {

// Builds the expected interpretation from the key path bridges, bridge name, interpretation,
// value.
QString interpretation(const QString& bridge, int value)
{
    return paragraph({"bridges", bridge, "interpretation", QString::number(value)});
}

} // namespace

class TestBridges : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    void init() { state = NumerologyState{}; }

    // The distance of the two stored numbers, its digits reduced; order does not matter.
    void bridgeOfTwoNumbers_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("bridge");
        QTest::newRow("11 and 2: 9") << 11 << 2 << 9;
        // A distance of 11 is reduced to 2 here, and in the last row 22 is reduced to 4, so these
        // bridges keep neither master number.
        QTest::newRow("22 and 11: 11 gives 2") << 22 << 11 << 2;
        QTest::newRow("3 and 8: 5") << 3 << 8 << 5;
        // 22 less 3 is 19, then 1 and 9 make 10 and 1 and 0 make 1.
        QTest::newRow("22 and 3: 19 gives 1") << 22 << 3 << 1;
        QTest::newRow("nothing computed: 0") << 0 << 0 << 0;
        QTest::newRow("22 and 0: 4") << 22 << 0 << 4;
    }
    void bridgeOfTwoNumbers()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, bridge);
        // Destiny and Inner Dreams get one value and Life Path and Soul Urge the other, so both
        // bridges see the same pair whichever numbers each reads, and both must give the same
        // result.
        state.DestinyNumber = first;
        state.LifePathNumber = second;
        state.SoulUrgeNumber = second;
        state.InnerDreamsNumber = first;
        const auto le = LEBridge({}, state, {});
        const auto hp = HPBridge({}, state, {});
        QCOMPARE(state.labels["lblLEBridgeNumber"], QString::number(bridge));
        QCOMPARE(state.labels["lblHPBridgeNumber"], QString::number(bridge));
        QCOMPARE(le->caption, QStringLiteral("L/E Bridge Number"));
        QCOMPARE(hp->caption, QStringLiteral("H/P Bridge Number"));
        QCOMPARE(le->text[0].text,
                 "Your L/E Bridge Number is: " + QString::number(bridge) + "\r\n\r\n");
        QCOMPARE(hp->text[0].text,
                 "Your H/P Bridge Number is: " + QString::number(bridge) + "\r\n\r\n");
        QCOMPARE(le->text[2].text, interpretation("LEBridge", bridge) + "\r\n\r\n");
        QCOMPARE(hp->text[2].text, interpretation("HPBridge", bridge) + "\r\n\r\n");
        // Every value a bridge can take has words of its own, 9 included.
        QVERIFY(!interpretation("LEBridge", bridge).isEmpty());
        QVERIFY(!interpretation("HPBridge", bridge).isEmpty());
    }

    void explanations()
    {
        const auto le = LEBridge({}, state, {});
        const auto hp = HPBridge({}, state, {});
        QCOMPARE(le->text[1].text,
                 paragraph({"bridges", "LEBridge", "explanation", {}}) + "\r\n\r\n");
        QCOMPARE(hp->text[1].text,
                 paragraph({"bridges", "HPBridge", "explanation", {}}) + "\r\n\r\n");
        // The H/P explanation must be its own text and must not contain the Soul Urge explanation.
        QVERIFY(hp->text[1].text != le->text[1].text);
        QVERIFY(
            !hp->text[1].text.contains(paragraph({"name_numbers", "SoulUrge", "explanation", {}})));
        // Each bridge speaks of its own two numbers, at every value.
        for (int value = 0; value <= 9; ++value)
            QVERIFY2(interpretation("HPBridge", value) != interpretation("LEBridge", value),
                     qPrintable(QString::number(value)));
    }
};

QTEST_APPLESS_MAIN(TestBridges)
#include "tst_bridges.moc"
