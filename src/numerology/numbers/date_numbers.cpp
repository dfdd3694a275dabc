/*
 * Computes the numbers taken from the birth date. Life Path reduces the day and the year one step
 * each and adds the month's value; it keeps 11 or 22 only when the total itself is one of them. It
 * stores the number, the total and the label, and returns nothing under CalculateOnly so that
 * Maturity can rerun it silently. Birthday takes the day as typed.
 */
#include "numerology/numbers/date_numbers.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/working.h"

namespace {

const QString group = QStringLiteral("date_numbers");

// A total of 11 or 22 stays as it is. Otherwise 29 sums to 11 and steps to 2, so a master that
// only appears along the way is not kept.
int lifePathOfTotal(int total)
{
    if (total == 11 || total == 22)
        return total;
    return digitStep(digitSum(total));
}

} // namespace

std::optional<Reading> LifePath(const PersonFields& fields, NumerologyState& state, QDate)
{
    // Day and year each take one step of their own, no master kept (29 gives 2).
    const WorkingTerm day = workedTerm("day", [&] { return digitStep(digitSum(fields.day)); });
    // The term shows the trimmed month, but the score comes from the untouched text, and only
    // English month names score, so "5" gives 0.
    const WorkingTerm month{fields.month.trimmed(), monthNameValue(fields.month)};
    const WorkingTerm year = workedTerm("year", [&] { return digitStep(digitSum(fields.year)); });
    const int total = day.value + month.value + year.value;
    noteStep(WorkingStep::Sum, {day, month, year}, total);
    const int number = lifePathOfTotal(total);
    state.LifePathNumber = number;
    state.LifePathTotal = total;
    state.labels[QStringLiteral("lblLifePath")] = QString::number(number);
    // The state and the label are written before this check, which is what Maturity relies on.
    if (state.CalculateOnly)
        return std::nullopt;
    // Always two breaks after the heading, even in the Comprehensive Reading.
    return numberReading(QStringLiteral("LifePath Number"),
                         QStringLiteral("Your LifePath Number is: ") + QString::number(number), 2,
                         paragraph({group, "LifePath", "explanation", {}}),
                         paragraph({group, "LifePath", "interpretation", QString::number(number)}));
}

std::optional<Reading> Birthday(const PersonFields& fields, NumerologyState& state, QDate)
{
    const QString day = fields.day.trimmed();
    state.labels[QStringLiteral("lblBirthDay")] = day;
    // toInt gives 0 for a day that is not numeric, while the label keeps the trimmed text.
    state.BirthdayNumber = day.toInt();
    noteStep(WorkingStep::Join, {{QStringLiteral("day"), state.BirthdayNumber}},
             state.BirthdayNumber);
    const QString number = QString::number(state.BirthdayNumber);
    return numberReading(
        QStringLiteral("BirthDay Number"), QStringLiteral("Your BirthDay Number is: ") + number,
        headingBreaks(state.ComprehensiveMode), paragraph({group, "Birthday", "explanation", {}}),
        paragraph({group, "Birthday", "interpretation", number}));
}

QList<TextKey> lifePathTexts()
{
    return QList<TextKey>{{group, "LifePath", "explanation", {}}} +
           valueKeys(group, "LifePath", "interpretation", reducedValues());
}

QList<TextKey> birthdayTexts()
{
    QList<int> days;
    for (int day = 1; day <= 31; ++day)
        days.append(day);
    return QList<TextKey>{{group, "Birthday", "explanation", {}}} +
           valueKeys(group, "Birthday", "interpretation", days);
}
