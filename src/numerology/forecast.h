#pragma once

#include "numerology/reading_texts.h"
#include "person/person_record.h"

#include <QDate>
#include <QList>
#include <optional>

// What is in effect for a person on a given day: the numbers the readings give, with that
// day in place of today.
struct DayForecast {
    QDate date;
    int personalYear = 0;
    int personalMonth = 0;
    int personalDay = 0;
    int essence = 0;
    int pinnacleIndex = 0; // 0 to 3: First to Fourth
    int pinnacle = 0;
    int challenge = 0; // the Challenge that runs with the Pinnacle
    int period = 0;    // the Life Path period, 1 to 3
    bool operator==(const DayForecast&) const = default;
};

DayForecast forecastFor(const PersonFields& fields, QDate date);
// Every day from first to last, both included.
QList<DayForecast> forecastRange(const PersonFields& fields, QDate first, QDate last);

// Forecasts reach from the first day of the birth year to the end of 2100, over at most
// ten years at a time.
QDate firstForecastDay(const PersonFields& fields);
QDate lastForecastDay();
// Why a range cannot be forecast, in words for the user; nothing when it can.
std::optional<QString> forecastRangeProblem(const PersonFields& fields, QDate first, QDate last);

// One sentence on a single day of each Personal Day number, 1 to 9, in the words of
// its Personal Month.
QString personalDayLine(int personalDay, int personalMonth);
QList<TextKey> personalDayLineTexts();
