#pragma once

#include "numerology/numbers.h"

// The numbers of the present for the person: of this year, this month and today. Each is
// worked out on its own from the birth day and month and today's date.
std::optional<Reading> PersonalYear(const PersonFields& fields, NumerologyState& state,
                                    QDate today);
std::optional<Reading> PersonalMonth(const PersonFields& fields, NumerologyState& state,
                                     QDate today);
std::optional<Reading> PersonalDay(const PersonFields& fields, NumerologyState& state, QDate today);

int personalYear(const PersonFields& fields, QDate today);
int personalMonth(const PersonFields& fields, QDate today);
int personalDay(const PersonFields& fields, QDate today);

QList<TextKey> personalYearTexts();
QList<TextKey> personalMonthTexts();
QList<TextKey> personalDayTexts();
