/*
 * Works out what is in effect for a person on chosen days and checks the ranges asked for.
 * forecastFor takes the person's age in the day's year and finds the Pinnacle in effect, using the
 * same index for the Challenge. It adds the personal numbers, the Essence and the Life Path
 * period, and forecastRange repeats this for each day. forecastRangeProblem vets a range before it
 * is run, and the Personal Day lines pick one of three texts by the Personal Month.
 */
#include "numerology/forecast.h"

#include "numerology/numbers.h"
#include "numerology/numbers/cycles.h"
#include "numerology/numbers/essence.h"
#include "numerology/numbers/personal_numbers.h"

namespace {

const QString group = QStringLiteral("forecast");

} // namespace

DayForecast forecastFor(const PersonFields& fields, QDate date)
{
    const int age = ageInYear(fields, date.year());
    const FourNumbers pinnacles = pinnacleNumbers(fields);
    // Pinnacles and Challenges are paired by position, so one index picks both.
    const int index = pinnacleInEffect(pinnacles, age);
    return {date,
            personalYear(fields, date),
            personalMonth(fields, date),
            personalDay(fields, date),
            essenceNumber(fields, age),
            index,
            pinnacles[index],
            challengeNumbers(fields)[index],
            lifePathPeriods(fields, date.year()).current};
}

QList<DayForecast> forecastRange(const PersonFields& fields, QDate first, QDate last)
{
    QList<DayForecast> days;
    // Both ends are included, hence the one extra day.
    days.reserve(first.daysTo(last) + 1);
    for (QDate date = first; date <= last; date = date.addDays(1))
        days.append(forecastFor(fields, date));
    return days;
}

QDate firstForecastDay(const PersonFields& fields)
{
    return QDate(fields.year.trimmed().toInt(), 1, 1);
}

QDate lastForecastDay()
{
    return QDate(2100, 12, 31);
}

// The checks run in order: an invalid date is reported before a reversed range, and a reversed
// range before the bounds and the span. The span rule rejects a last day ten or more years after
// the first, so a range starting on the first of January may end no later than the last day of
// December nine years on.
std::optional<QString> forecastRangeProblem(const PersonFields& fields, QDate first, QDate last)
{
    if (!first.isValid() || !last.isValid())
        return QStringLiteral("Please give the forecast's dates as YYYY-MM-DD.");
    if (last < first)
        return QStringLiteral("The forecast's range ends before it begins.");
    if (first < firstForecastDay(fields) || last > lastForecastDay())
        return QStringLiteral("A forecast covers days from %1 to %2.")
            .arg(firstForecastDay(fields).toString(Qt::ISODate),
                 lastForecastDay().toString(Qt::ISODate));
    if (last >= first.addYears(10))
        return QStringLiteral("A forecast covers at most ten years at a time.");
    return std::nullopt;
}

namespace {

// Each kind of day has a line for each third of the Personal Months: 1, 4 and 7 take
// the first, 2, 5 and 8 the second, 3, 6 and 9 the third.
constexpr int dayLineVariants = 3;

TextKey dayLineKey(int personalDay, int variant)
{
    return {group, QStringLiteral("PersonalDay"), QStringLiteral("day"),
            QStringLiteral("%1-%2").arg(personalDay).arg(variant)};
}

} // namespace

QString personalDayLine(int personalDay, int personalMonth)
{
    // Personal Months 1, 4 and 7 give variant 1; 2, 5 and 8 give variant 2; 3, 6 and 9 give
    // variant 3. A month below 1 counts as 1, and larger values wrap the same way, so 11 gives 2.
    const int variant = (qMax(personalMonth, 1) - 1) % dayLineVariants + 1;
    return paragraph(dayLineKey(personalDay, variant));
}

// Nine days by three variants gives the 27 keys personalDayLine can ask for.
QList<TextKey> personalDayLineTexts()
{
    QList<TextKey> keys;
    for (int day = 1; day <= 9; ++day)
        for (int variant = 1; variant <= dayLineVariants; ++variant)
            keys.append(dayLineKey(day, variant));
    return keys;
}
