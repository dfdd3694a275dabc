/*
 * Produces a person's day-by-day forecast for the command line as text, CSV, JSON or PDF pages,
 * and parses the FROM[..TO] argument. formatForecast checks the format, then checks the range
 * against the person. It then either computes one DayForecast per day and writes the rows, or, for
 * PDF, turns the range into a count of whole calendar months. CSV and JSON take their field names
 * from one column list whose order follows numbersOf.
 */
#include "cli/forecast_output.h"

#include "document/forecast_document.h"
#include "numerology/forecast.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The date comes first, then one name per value in the order numbersOf returns them; csv and json
// both rely on that pairing.
const QStringList columns{"date",    "personal_year", "personal_month", "personal_day",
                          "essence", "pinnacle",      "challenge",      "period"};

QList<int> numbersOf(const DayForecast& day)
{
    return {day.personalYear, day.personalMonth, day.personalDay, day.essence,
            day.pinnacle,     day.challenge,     day.period};
}

QByteArray csv(const QList<DayForecast>& days)
{
    QByteArray bytes = columns.join(',').toUtf8() + '\n';
    for (const DayForecast& day : days) {
        bytes += day.date.toString(Qt::ISODate).toUtf8();
        for (const int number : numbersOf(day))
            bytes += ',' + QByteArray::number(number);
        bytes += '\n';
    }
    return bytes;
}

QByteArray json(const QList<DayForecast>& days)
{
    QJsonArray rows;
    for (const DayForecast& day : days) {
        QJsonObject row{{columns[0], day.date.toString(Qt::ISODate)}};
        const QList<int> numbers = numbersOf(day);
        for (qsizetype i = 0; i < numbers.size(); ++i)
            row.insert(columns[i + 1], numbers[i]);
        rows.append(row);
    }
    // A top-level array of row objects in Qt's default indented layout.
    return QJsonDocument(rows).toJson();
}

QByteArray text(const QList<DayForecast>& days)
{
    QByteArray bytes;
    for (const DayForecast& day : days)
        bytes += QStringLiteral("%1  Personal Year %2  Personal Month %3  Personal Day %4  "
                                "Essence %5  Pinnacle %6  Challenge %7  Life Path period %8\n")
                     .arg(day.date.toString(Qt::ISODate))
                     .arg(day.personalYear)
                     .arg(day.personalMonth)
                     .arg(day.personalDay)
                     .arg(day.essence)
                     .arg(day.pinnacle)
                     .arg(day.challenge)
                     .arg(day.period)
                     .toUtf8();
    return bytes;
}

// A calendar covers whole months: a single date stands for its month, a range must run
// from the first of a month to the last day of the same or a later month, a year at most.
std::optional<int> calendarMonths(const ForecastRequest& range)
{
    // A single date counts as one month, even when it falls in the middle of that month.
    if (range.first == range.last)
        return 1;
    // Example: 2027-11-01..2028-02-29 gives (2028 - 2027) * 12 + 2 - 11 + 1 = 4 months.
    const int months = (range.last.year() - range.first.year()) * 12 + range.last.month() -
                       range.first.month() + 1;
    // The day after last is the 1st only when last is the final day of its month, which handles
    // month lengths and leap years; more than 12 months is refused.
    if (range.first.day() != 1 || range.last.addDays(1).day() != 1 || months > 12)
        return std::nullopt;
    return months;
}

} // namespace

QDate isoDate(const QString& text)
{
    // Qt's ISO reading passes over what follows the date ("2020-01-01xyz").
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

ForecastRequest parseForecastRange(const QString& text)
{
    // With more than one "..", the second end is set to an invalid date instead of being read; an
    // unreadable first end is invalid too.
    const QStringList ends = text.split(QStringLiteral(".."));
    const QDate first = isoDate(ends.first());
    if (ends.size() == 1)
        return {first, first};
    return {first, ends.size() == 2 ? isoDate(ends[1]) : QDate()};
}

const QStringList& forecastFormats()
{
    static const QStringList formats{"text", "json", "csv", "pdf"};
    return formats;
}

ForecastOutput formatForecast(const QString& format, const PersonFields& fields,
                              const ForecastRequest& range)
{
    // The format is checked before the range, so a bad format is reported even when the range is
    // also bad.
    if (!forecastFormats().contains(format))
        return {{}, QStringLiteral("A forecast comes as text, json, csv or pdf, not ") + format};
    if (const auto problem = forecastRangeProblem(fields, range.first, range.last))
        return {{}, *problem};
    if (format != u"pdf") {
        const QList<DayForecast> days = forecastRange(fields, range.first, range.last);
        // Any format other than pdf that gets this far is text, because unknown formats were
        // already refused.
        return {format == u"csv" ? csv(days) : format == u"json" ? json(days) : text(days), {}};
    }
    const auto months = calendarMonths(range);
    if (!months)
        return {{},
                QStringLiteral("A PDF forecast shows whole months, one to twelve: a single date "
                               "for its month, or from the first of a month to the last day of "
                               "a month, as 2027-01-01..2027-12-31.")};
    return {forecastPdf(fields, range.first, *months), {}};
}
