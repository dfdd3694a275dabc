/*
 * Computes the Personal Year, Month and Day from the birth day and month in the fields and the
 * date that is passed in. Each date part is reduced on its own inside workedTerm, so the working
 * shows its chain. Then the terms are summed, the sum is noted and reduced, and withoutMaster has
 * the last word. Only PersonalYear writes a label into the state; all three take the comprehensive
 * flag for their heading breaks.
 */
#include "numerology/numbers/personal_numbers.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/working.h"

namespace {

const QString group = QStringLiteral("personal_numbers");
// The values the three interpretations are listed for.
const QList<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};

int reducedNumber(int n)
{
    // Goes through the decimal text so ReduceDigits can work on, and note, the digits.
    return ReduceDigits(QString::number(n));
}

// Adds up the terms, noting the sum, and reduces it.
int reducedSum(const QList<WorkingTerm>& terms)
{
    // The plain sum is noted before it is reduced, so the working shows the addition and then the
    // reduction as its own steps.
    int sum = 0;
    for (const WorkingTerm& term : terms)
        sum += term.value;
    noteStep(WorkingStep::Sum, terms, sum);
    return reducedNumber(sum);
}

WorkingTerm reducedTerm(const char* label, int n)
{
    // Inside workedTerm, the steps of the reduction become the term's chain; an empty label shows
    // the chain alone.
    return workedTerm(QLatin1String(label), [n] { return reducedNumber(n); });
}

// The birth day and month as Personal Month and Day take them.
QList<WorkingTerm> birthDayAndMonth(const PersonFields& fields)
{
    const QString month = fields.month.trimmed();
    // The day is reduced from its trimmed text; the month keeps MonthValue's value as it is, with
    // no chain.
    return {workedTerm("day", [&] { return ReduceDigits(fields.day.trimmed()); }),
            {month, MonthValue(month)}};
}

Reading personalReading(const QString& number, const QString& caption, const QString& heading,
                        int value, const NumerologyState& state)
{
    return numberReading(
        caption, heading + QString::number(value), headingBreaks(state.ComprehensiveMode),
        paragraph({group, number, QStringLiteral("explanation"), {}}),
        paragraph({group, number, QStringLiteral("interpretation"), QString::number(value)}));
}

} // namespace

int personalYear(const PersonFields& fields, QDate today)
{
    // The Personal Year reduces the birth date with single steps of its own.
    const WorkingTerm day = workedTerm("day", [&] { return digitStep(digitSum(fields.day)); });
    const WorkingTerm month{fields.month.trimmed(), monthNameValue(fields.month)};
    // Noted here because digitStep below records its step only if it notes one itself; the sum of
    // day and month has to be shown first.
    noteStep(WorkingStep::Sum, {day, month}, day.value + month.value);
    const int birth = digitStep(day.value + month.value);
    // The birth term has a plain value and no chain, so the working shows only the stepped number.
    return withoutMaster(reducedSum({reducedTerm("", today.year()), {"birth", birth}}));
}

int personalMonth(const PersonFields& fields, QDate today)
{
    // Terms in the order birth day, birth month, current month, current year; the order only
    // changes how the working reads.
    return withoutMaster(reducedSum(
        birthDayAndMonth(fields) +
        QList<WorkingTerm>{reducedTerm("month", today.month()), reducedTerm("", today.year())}));
}

int personalDay(const PersonFields& fields, QDate today)
{
    // Same as the Personal Month with today's day added before the month.
    return withoutMaster(reducedSum(birthDayAndMonth(fields) +
                                    QList<WorkingTerm>{reducedTerm("today", today.day()),
                                                       reducedTerm("month", today.month()),
                                                       reducedTerm("", today.year())}));
}

std::optional<Reading> PersonalYear(const PersonFields& fields, NumerologyState& state, QDate today)
{
    const int year = personalYear(fields, today);
    const QString heading = QStringLiteral("Your Personal Year is: ");
    // This label holds the heading as well as the number, unlike the labels the name numbers
    // write.
    state.labels[QStringLiteral("lblPersonal")] = heading + QString::number(year);
    return personalReading("PersonalYear", QStringLiteral("Personal Year"), heading, year, state);
}

std::optional<Reading> PersonalMonth(const PersonFields& fields, NumerologyState& state,
                                     QDate today)
{
    // No label is written for the Personal Month or Day.
    return personalReading("PersonalMonth", QStringLiteral("Personal Month"),
                           QStringLiteral("Your Personal Month Number is: "),
                           personalMonth(fields, today), state);
}

std::optional<Reading> PersonalDay(const PersonFields& fields, NumerologyState& state, QDate today)
{
    return personalReading("PersonalDay", QStringLiteral("Personal Day"),
                           QStringLiteral("Your Personal Day is:"), personalDay(fields, today),
                           state);
}

QList<TextKey> personalYearTexts()
{
    return QList<TextKey>{{group, "PersonalYear", "explanation", {}}} +
           valueKeys(group, "PersonalYear", "interpretation", digits);
}

QList<TextKey> personalMonthTexts()
{
    return QList<TextKey>{{group, "PersonalMonth", "explanation", {}}} +
           valueKeys(group, "PersonalMonth", "interpretation", digits);
}

QList<TextKey> personalDayTexts()
{
    return QList<TextKey>{{group, "PersonalDay", "explanation", {}}} +
           valueKeys(group, "PersonalDay", "interpretation", digits);
}
