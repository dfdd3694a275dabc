/*
 * Computes the Essence number for the age in the current year. Each trimmed name part is read as a
 * cycle of its letters, each letter lasting as many years as its value. The letters in force in
 * the three parts are summed and the sum is reduced as digits. The reading uses the common
 * five-piece layout and writes no label.
 */
#include "numerology/numbers/essence.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"

namespace {

const QString group = QStringLiteral("essence");

} // namespace

// Example: "ABC" totals 6, so at age 4 the year in the pass is 4. A uses 1 and leaves 3, B uses 2
// and leaves 1, and C's 3 is more than 1, so the result is 3. At age 6 the pass starts again at A.
// A part with no scoring letters gives 0.
int transitValue(const QString& namePart, int age)
{
    const int cycle = NameValue(namePart);
    if (cycle == 0 || age < 0)
        return 0;
    // Whole passes through the name change nothing: at an age that is a multiple of the
    // name's total, its first letter begins again.
    int yearInPass = age % cycle;
    for (qsizetype i = 0; i < namePart.size(); ++i) {
        const int value = LetterValue(namePart.sliced(i, 1));
        if (yearInPass < value)
            return value;
        yearInPass -= value;
    }
    return 0; // not reached: the letters cover the whole pass
}

int essenceNumber(const PersonFields& fields, int age)
{
    const int sum = transitValue(fields.firstName.trimmed(), age) +
                    transitValue(fields.middleName.trimmed(), age) +
                    transitValue(fields.lastName.trimmed(), age);
    return ReduceDigits(QString::number(sum));
}

std::optional<Reading> Essence(const PersonFields& fields, NumerologyState& state, QDate today)
{
    const int number = essenceNumber(fields, ageInYear(fields, today.year()));
    return numberReading(QStringLiteral("Essence"),
                         QStringLiteral("Your Essence Number is: ") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode),
                         paragraph({group, "Essence", "explanation", {}}),
                         paragraph({group, "Essence", "interpretation", QString::number(number)}));
}

QList<TextKey> essenceTexts()
{
    return QList<TextKey>{{group, "Essence", "explanation", {}}} +
           valueKeys(group, "Essence", "interpretation", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}
