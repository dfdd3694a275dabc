/*
 * Computes the two bridge numbers as the reduced distance between numbers that other buttons have
 * already stored in the state, and renders them through the common five-piece reading. Each bridge
 * notes its subtraction in the working trail and writes its label. Each also lists the paragraph
 * keys it can ask for: one explanation, and an interpretation for each of 0 to 9.
 */
#include "numerology/numbers/bridges.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/working.h"

namespace {

const QString group = QStringLiteral("bridges");

// A bridge reduces a difference of at most 22 (22 and 0), so 0 to 9.
const QList<int> bridgeValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The label is written before the reading is built, so it updates whatever the caller then does
// with the reading.
Reading bridgeReading(const QString& name, const QString& bridge, const QString& label, int number,
                      NumerologyState& state)
{
    state.labels[label] = QString::number(number);
    return numberReading(
        name, QStringLiteral("Your %1 is: ").arg(name) + QString::number(number),
        headingBreaks(state.ComprehensiveMode),
        paragraph({group, bridge, QStringLiteral("explanation"), {}}),
        paragraph({group, bridge, QStringLiteral("interpretation"), QString::number(number)}));
}

QList<TextKey> bridgeTexts(const QString& bridge)
{
    return QList<TextKey>{{group, bridge, "explanation", {}}} +
           valueKeys(group, bridge, "interpretation", bridgeValues);
}

} // namespace

// qAbs makes the order of the pair irrelevant: Destiny 3 with Life Path 8 gives 5, and so do 8
// with 3. The raw distance goes into the working trail, and only then is it reduced as digits.
int bridgeNumber(const WorkingTerm& first, const WorkingTerm& second)
{
    const int distance = qAbs(first.value - second.value);
    noteStep(WorkingStep::Difference, {first, second}, distance);
    return ReduceDigits(QString::number(distance));
}

// Ignores the fields and the date and uses whatever Destiny and Life Path the state holds, so
// those buttons must have run first.
std::optional<Reading> LEBridge(const PersonFields&, NumerologyState& state, QDate)
{
    return bridgeReading(QStringLiteral("L/E Bridge Number"), QStringLiteral("LEBridge"),
                         QStringLiteral("lblLEBridgeNumber"),
                         bridgeNumber({QStringLiteral("Destiny"), state.DestinyNumber},
                                      {QStringLiteral("Life Path"), state.LifePathNumber}),
                         state);
}

std::optional<Reading> HPBridge(const PersonFields&, NumerologyState& state, QDate)
{
    return bridgeReading(QStringLiteral("H/P Bridge Number"), QStringLiteral("HPBridge"),
                         QStringLiteral("lblHPBridgeNumber"),
                         bridgeNumber({QStringLiteral("Soul Urge"), state.SoulUrgeNumber},
                                      {QStringLiteral("Inner Dreams"), state.InnerDreamsNumber}),
                         state);
}

QList<TextKey> leBridgeTexts()
{
    return bridgeTexts(QStringLiteral("LEBridge"));
}

QList<TextKey> hpBridgeTexts()
{
    return bridgeTexts(QStringLiteral("HPBridge"));
}
