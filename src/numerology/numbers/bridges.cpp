#include "numerology/numbers/bridges.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"

namespace {

const QString group = QStringLiteral("bridges");

// The H/P Bridge has words of its own up to 5; from 6 on both bridges say the same.
constexpr int ownHPValues = 5;

QString interpretation(const QString& bridge, int value)
{
    const QString number = bridge == u"HPBridge" && value > ownHPValues ? "LEBridge" : bridge;
    return paragraph({group, number, QStringLiteral("interpretation"), QString::number(value)});
}

Reading bridgeReading(const QString& name, const QString& bridge, const QString& label,
                      const TextKey& explanation, int number, NumerologyState& state)
{
    state.labels[label] = QString::number(number);
    return numberReading(name, QStringLiteral("Your %1 is: ").arg(name) + QString::number(number),
                         headingBreaks(state.ComprehensiveMode), paragraph(explanation),
                         interpretation(bridge, number));
}

} // namespace

int bridgeNumber(int first, int second)
{
    return ReduceDigits(QString::number(qAbs(first - second)));
}

std::optional<Reading> LEBridge(const PersonFields&, NumerologyState& state, QDate)
{
    return bridgeReading(QStringLiteral("L/E Bridge Number"), QStringLiteral("LEBridge"),
                         QStringLiteral("lblLEBridgeNumber"),
                         {group, "LEBridge", "explanation", {}},
                         bridgeNumber(state.DestinyNumber, state.LifePathNumber), state);
}

std::optional<Reading> HPBridge(const PersonFields&, NumerologyState& state, QDate)
{
    // The same explanation as the Heart's Desire reading: it is the gap that one closes.
    return bridgeReading(QStringLiteral("H/P Bridge Number"), QStringLiteral("HPBridge"),
                         QStringLiteral("lblHPBridgeNumber"),
                         {"name_numbers", "SoulUrge", "explanation", {}},
                         bridgeNumber(state.SoulUrgeNumber, state.InnerDreamsNumber), state);
}

QList<TextKey> leBridgeTexts()
{
    return QList<TextKey>{{group, "LEBridge", "explanation", {}}} +
           valueKeys(group, "LEBridge", "interpretation", {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

QList<TextKey> hpBridgeTexts()
{
    return valueKeys(group, "HPBridge", "interpretation", {0, 1, 2, 3, 4, 5});
}
