#pragma once

#include "person/person_record.h"

#include <QCalendarWidget>

// A month of days, each with its Personal Day under its date; the days of one Personal
// Day number can be picked out together.
class ForecastCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    ForecastCalendar(const PersonFields& fields, QWidget* parent);
    // 1 to 9 picks out the days of that Personal Day; 0 none.
    void setHighlight(int personalDay);
    int highlight() const { return highlighted; }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    PersonFields fields;
    int highlighted = 0;
};
