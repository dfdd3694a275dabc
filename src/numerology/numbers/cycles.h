#pragma once

#include "numerology/numbers.h"

#include <array>

// The cycles of a life read from the birth date: four Pinnacles with their ages, four
// Challenges, and three Life Path periods with the one in force this year.
std::optional<Reading> Pinnacles(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> Challenges(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> LifePathPeriods(const PersonFields& fields, NumerologyState& state,
                                       QDate today);

using FourNumbers = std::array<int, 4>;
FourNumbers pinnacleNumbers(const PersonFields& fields);
FourNumbers challengeNumbers(const PersonFields& fields);
// The line before a Pinnacle's paragraph: its ages, which follow from its own value.
QString pinnacleLine(int index, int value);

struct LifePathPeriodsOf {
    int lifePath;
    int current; // 1 to 3, 0 before birth
    std::array<QString, 3> lines;
};
LifePathPeriodsOf lifePathPeriods(const PersonFields& fields, int year);

QList<TextKey> pinnacleTexts();
QList<TextKey> challengeTexts();
QList<TextKey> lifePathPeriodTexts();
