/*
 * Draws a calendar whose cells show the date at top left and that day's Personal Day at bottom
 * right, computed for each cell by forecastFor from the stored fields. Dates are limited to the
 * forecast's range. setHighlight stores a number and repaints, and paintCell then fills the
 * matching days of the shown month with a light yellow.
 */
#include "reading_windows/forecast_calendar.h"

#include "numerology/forecast.h"
#include "reading/reading_text.h"

#include <QPainter>

namespace {

// The logo's warm yellow: days picked out stand apart from the selection's colour.
const QColor pickedOut(255, 236, 170);

} // namespace

ForecastCalendar::ForecastCalendar(const PersonFields& fields, QWidget* parent)
    : QCalendarWidget(parent)
    , fields(fields)
{
    setLocale(QLocale(QLocale::English));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
    // Days outside these bounds get no number in paintCell.
    setMinimumDate(firstForecastDay(fields));
    setMaximumDate(lastForecastDay());
    // Room under each date for its number.
    setMinimumSize(fontMetrics().height() * 26, fontMetrics().height() * 18);
    // Names a screen reader can speak for the calendar's own parts.
    const std::pair<const char*, const char*> names[] = {
        {"qt_calendar_calendarview", "Days of the month, each with its Personal Day"},
        {"qt_calendar_prevmonth", "Previous month"},
        {"qt_calendar_nextmonth", "Next month"},
        {"qt_calendar_monthbutton", "Month shown"},
        {"qt_calendar_yearbutton", "Year shown"}};
    // The parts are found by QCalendarWidget's internal object names; any name that is not found
    // is skipped.
    for (const auto& [part, name] : names)
        if (QWidget* widget = findChild<QWidget*>(QLatin1String(part)))
            widget->setAccessibleName(QLatin1String(name));
}

void ForecastCalendar::setHighlight(int personalDay)
{
    highlighted = personalDay;
    // updateCells repaints every cell, so the new number is picked out at once.
    updateCells();
}

void ForecastCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const bool inRange = date >= minimumDate() && date <= maximumDate();
    const bool selected = date == selectedDate();
    const bool inMonth = date.month() == monthShown();
    // Out-of-range days get 0, which the code below treats as no number.
    const int personalDay = inRange ? forecastFor(fields, date).personalDay : 0;
    painter->save();
    // The selection wins over picking, and days of the neighbouring months shown in the grid are
    // never picked.
    const bool picked = !selected && highlighted != 0 && personalDay == highlighted && inMonth;
    const QColor background = selected ? palette().color(QPalette::Highlight)
                              : picked ? pickedOut
                                       : palette().color(QPalette::Base);
    // The fill is inset by one pixel so the grid lines stay visible.
    painter->fillRect(rect.adjusted(1, 1, -1, -1), background);
    // The picked-out yellow is light in any palette: its ink is dark.
    const QColor ink = selected  ? palette().color(QPalette::HighlightedText)
                       : picked  ? QColor(Qt::black)
                       : inMonth ? palette().color(QPalette::Text)
                                 : palette().color(QPalette::Disabled, QPalette::Text);
    const QRect inside = rect.adjusted(4, 2, -4, -2);
    painter->setPen(ink);
    painter->drawText(inside, Qt::AlignLeft | Qt::AlignTop, QString::number(date.day()));
    if (personalDay != 0) {
        QFont bold = painter->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.15);
        painter->setFont(bold);
        // The readings' dark red, lightened where the desktop's page is dark.
        const QColor red =
            background.lightness() < 128 ? QColor(255, 120, 120) : QColor(QRgb(colors::darkRed));
        // Selected and out-of-month numbers take the date's ink instead of red.
        painter->setPen(selected || !inMonth ? ink : red);
        painter->drawText(inside, Qt::AlignRight | Qt::AlignBottom, QString::number(personalDay));
    }
    // Restores the pen and font changed above, so the painter returns to its state from before
    // this cell.
    painter->restore();
}
