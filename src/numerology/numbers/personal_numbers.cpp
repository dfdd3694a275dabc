#include "numerology/numbers/personal_numbers.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"

namespace {

const QString group = QStringLiteral("personal_numbers");
const QList<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};

int reducedNumber(int n)
{
    return ReduceDigits(QString::number(n));
}

// The birth day and month as Personal Month and Day take them.
int birthDayAndMonth(const PersonFields& fields)
{
    return ReduceDigits(fields.day.trimmed()) + MonthValue(fields.month.trimmed());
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
    const int day = digitStep(digitSum(fields.day));
    const int birth = digitStep(day + monthNameValue(fields.month));
    return withoutMaster(reducedNumber(reducedNumber(today.year()) + birth));
}

int personalMonth(const PersonFields& fields, QDate today)
{
    return withoutMaster(reducedNumber(birthDayAndMonth(fields) + reducedNumber(today.month()) +
                                       reducedNumber(today.year())));
}

int personalDay(const PersonFields& fields, QDate today)
{
    return withoutMaster(reducedNumber(birthDayAndMonth(fields) + reducedNumber(today.day()) +
                                       reducedNumber(today.month()) + reducedNumber(today.year())));
}

std::optional<Reading> PersonalYear(const PersonFields& fields, NumerologyState& state, QDate today)
{
    const int year = personalYear(fields, today);
    const QString heading = QStringLiteral("Your Personal Year is: ");
    state.labels[QStringLiteral("lblPersonal")] = heading + QString::number(year);
    return personalReading("PersonalYear", QStringLiteral("Personal Year"), heading, year, state);
}

std::optional<Reading> PersonalMonth(const PersonFields& fields, NumerologyState& state,
                                     QDate today)
{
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
