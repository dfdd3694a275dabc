/*
 * Builds HTML for forecast pages. A month page shows the numbers in effect on the month's first
 * day above a Monday-first calendar that gives each day its Personal Day. A day page has one
 * section for each number in effect, with its paragraph. renderForecastCalendar joins consecutive
 * month pages with page breaks, and forecastPdf lays them out as a PDF. Every number comes from
 * forecastFor for the date concerned.
 */
#include "document/forecast_document.h"

#include "document/pdf_export.h"
#include "document/reading_document.h"
#include "numerology/forecast.h"
#include "numerology/numbers/cycles.h"
#include "reading/reading_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace {

// An English locale keeps day and month names in English whatever the system's locale.
const QLocale english(QLocale::English);

// The heading is always written. The paragraph is added only when there is text, and both are
// HTML-escaped.
QString section(const QString& heading, const QString& text)
{
    QString html =
        QStringLiteral("<h3>%1</h3>").arg(coloredHtml(heading.toHtmlEscaped(), colors::darkCyan));
    if (!text.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
    return html;
}

// Looks up a paragraph by group, number name, part and value.
QString value(const QString& group, const QString& number, const QString& part, int of)
{
    return paragraph({group, number, part, QString::number(of)});
}

// A cell of 14% width, about a seventh of the row. The date is large and bold, with that day's
// Personal Day below it in dark red, calculated afresh for each cell.
QString dayCell(const PersonFields& fields, QDate date)
{
    return QStringLiteral("<td width=\"14%\" valign=\"top\"><span style=\"font-size:15pt; "
                          "font-weight:bold\">%1</span><br><br><span style=\"font-size:13pt\">"
                          "%2</span></td>")
        .arg(date.day())
        .arg(coloredHtml(QString::number(forecastFor(fields, date).personalDay), colors::darkRed));
}

// Weeks from Monday, as the Forecast window shows them.
QString calendarTable(const PersonFields& fields, QDate month)
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"10\" width=\"100%\"><tr>");
    // Qt numbers days from Monday as 1 to Sunday as 7, so the header row starts on Monday.
    for (int day = 1; day <= 7; ++day)
        html += QStringLiteral("<th>%1</th>").arg(english.dayName(day, QLocale::ShortFormat));
    html += QStringLiteral("</tr><tr>");
    const QDate first(month.year(), month.month(), 1);
    // Blank cells up to the first day: a month starting on a Wednesday (3) gets 2.
    html += QStringLiteral("<td></td>").repeated(first.dayOfWeek() - 1);
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
        // Each Monday after the first day closes the row and opens a new one.
        if (date.dayOfWeek() == 1 && date != first)
            html += QStringLiteral("</tr><tr>");
        html += dayCell(fields, date);
    }
    // Blank cells after the last day fill its week: a month ending on a Friday (5) gets 2, and one
    // ending on a Sunday gets none.
    html += QStringLiteral("<td></td>").repeated(7 - first.addMonths(1).addDays(-1).dayOfWeek());
    return html + QStringLiteral("</tr></table>");
}

} // namespace

QString forecastPersonName(const PersonFields& fields)
{
    return displayName(fields);
}

QString forecastMonthHtml(const PersonFields& fields, QDate month)
{
    // The summary shows the numbers as they stand on the first of the month.
    const DayForecast numbers = forecastFor(fields, QDate(month.year(), month.month(), 1));
    const QString heading = english.toString(month, QStringLiteral("MMMM yyyy")) +
                            QStringLiteral(" \u2014 ") + forecastPersonName(fields);
    const QString summary =
        QStringLiteral("Personal Year <b>%1</b> &nbsp;\u00b7&nbsp; Personal Month <b>%2</b> "
                       "&nbsp;\u00b7&nbsp; Essence <b>%3</b> &nbsp;\u00b7&nbsp; Pinnacle <b>%4</b> "
                       "&nbsp;\u00b7&nbsp; Challenge <b>%5</b> &nbsp;\u00b7&nbsp; Life Path "
                       "period <b>%6</b>")
            .arg(numbers.personalYear)
            .arg(numbers.personalMonth)
            .arg(numbers.essence)
            .arg(numbers.pinnacle)
            .arg(numbers.challenge)
            .arg(numbers.period);
    // The heading is escaped before colouring. The summary is passed in unescaped because it
    // carries its own bold tags.
    return QStringLiteral("<h2>%1</h2><p>%2</p>%3<p>%4</p>")
        .arg(coloredHtml(heading.toHtmlEscaped(), colors::darkCyan), summary,
             calendarTable(fields, month),
             coloredHtml(QStringLiteral("Under each day: its Personal Day."), colors::darkRed));
}

QString forecastDayHtml(const PersonFields& fields, QDate date)
{
    const DayForecast day = forecastFor(fields, date);
    const QString group = QStringLiteral("personal_numbers");
    const QString cycles = QStringLiteral("cycles");
    const QString interpretation = QStringLiteral("interpretation");
    // The period's title comes from periods.lines, picked by day.period counted from 1.
    const LifePathPeriodsOf periods = lifePathPeriods(fields, date.year());
    return QStringLiteral("<h2>%1</h2><p><i>%2</i></p>")
               .arg(coloredHtml(english.toString(date, QStringLiteral("dddd, d MMMM yyyy")),
                                colors::darkCyan),
                    personalDayLine(day.personalDay, day.personalMonth).toHtmlEscaped()) +
           section(QStringLiteral("Personal Year %1").arg(day.personalYear),
                   value(group, QStringLiteral("PersonalYear"), interpretation, day.personalYear)) +
           section(
               QStringLiteral("Personal Month %1").arg(day.personalMonth),
               value(group, QStringLiteral("PersonalMonth"), interpretation, day.personalMonth)) +
           section(QStringLiteral("Personal Day %1").arg(day.personalDay),
                   value(group, QStringLiteral("PersonalDay"), interpretation, day.personalDay)) +
           section(QStringLiteral("Essence %1").arg(day.essence),
                   value(QStringLiteral("essence"), QStringLiteral("Essence"), interpretation,
                         day.essence)) +
           section(pinnacleLine(day.pinnacleIndex, day.pinnacle).simplified(),
                   value(cycles, QStringLiteral("Pinnacles"), interpretation, day.pinnacle)) +
           section(challengeLine(day.pinnacleIndex, day.challenge),
                   value(cycles, QStringLiteral("Challenges"), interpretation, day.challenge)) +
           section(periods.lines[day.period - 1], value(cycles, QStringLiteral("LifePathPeriods"),
                                                        QStringLiteral("period"), day.period));
}

void renderForecastCalendar(const PersonFields& fields, QDate first, int months,
                            QTextDocument& document)
{
    QString html;
    // The first month stands alone. Each later one is wrapped in a div that breaks the page before
    // it, so each month starts a new page when printed.
    for (int i = 0; i < months; ++i) {
        const QString page = forecastMonthHtml(fields, first.addMonths(i));
        html += i == 0
                    ? page
                    : QStringLiteral("<div style=\"page-break-before: always\">%1</div>").arg(page);
    }
    document.setHtml(html);
}

QByteArray forecastPdf(const PersonFields& fields, QDate first, int months)
{
    QTextDocument document;
    renderForecastCalendar(fields, first, months, document);
    return documentPdf(document, QStringLiteral("Forecast for ") + forecastPersonName(fields));
}
