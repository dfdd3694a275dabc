#pragma once

#include "person/person_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QTextDocument;

// A forecast as pages to read: a calendar page for each month, every day with its
// Personal Day, and the view of a single day with the paragraphs of what is in effect.

// The person's names as the page headings show them.
QString forecastPersonName(const PersonFields& fields);
// The calendar of the month of the given date, with the numbers of that month above it.
QString forecastMonthHtml(const PersonFields& fields, QDate month);
// The numbers in effect on the day, each with its paragraph.
QString forecastDayHtml(const PersonFields& fields, QDate date);
// Calendar pages, one a month, for the given number of months from the month of first.
void renderForecastCalendar(const PersonFields& fields, QDate first, int months,
                            QTextDocument& document);
QByteArray forecastPdf(const PersonFields& fields, QDate first, int months);
