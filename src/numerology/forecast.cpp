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

QString personalDayLine(int personalDay)
{
    return paragraph({group, QStringLiteral("PersonalDay"), QStringLiteral("day"),
                      QString::number(personalDay)});
}

QList<TextKey> personalDayLineTexts()
{
    return valueKeys(group, QStringLiteral("PersonalDay"), QStringLiteral("day"),
                     {1, 2, 3, 4, 5, 6, 7, 8, 9});
}
