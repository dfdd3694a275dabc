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
// The ages of a Pinnacle (index 0 to 3), which follow from its own value; the last age
// of the Fourth is -1, as it has none.
struct PinnacleAges {
    int first;
    int last;
};
PinnacleAges pinnacleAges(int index, int value);
// The line before a Pinnacle's paragraph: its ages.
QString pinnacleLine(int index, int value);
// The line before a Challenge's paragraph (index 0 to 3).
QString challengeLine(int index, int value);
// The Pinnacle (index) in effect at an age: the last one begun by then. The Challenge of
// the same index runs with it.
int pinnacleInEffect(const FourNumbers& numbers, int age);

struct LifePathPeriodsOf {
    int lifePath;
    int current;                 // 1 to 3, 0 before birth
    std::array<int, 3> numbers;  // of the three periods
    std::array<int, 2> lastAges; // of the first and the second
    std::array<QString, 3> lines;
};
LifePathPeriodsOf lifePathPeriods(const PersonFields& fields, int year);

QList<TextKey> pinnacleTexts();
QList<TextKey> challengeTexts();
QList<TextKey> lifePathPeriodTexts();
