#pragma once

#include "numerology/numbers.h"

#include <array>

// What the letters of the whole name hold and lack, and the debts the unreduced totals
// carry from earlier lives.
std::optional<Reading> HiddenPassion(const PersonFields& fields, NumerologyState& state,
                                     QDate today);
std::optional<Reading> KarmicLessons(const PersonFields& fields, NumerologyState& state,
                                     QDate today);
std::optional<Reading> SubconsciousSelf(const PersonFields& fields, NumerologyState& state,
                                        QDate today);
std::optional<Reading> KarmicDebt(const PersonFields& fields, NumerologyState& state, QDate today);

// The Hidden Passion's letter: the most frequent character of the whole name, of equally
// frequent ones the first.
QChar hiddenPassionLetter(const PersonFields& fields);

// How many capital letters of the whole name carry each value, 1 to 9 (index 0 is unused).
std::array<int, 10> letterValueCounts(const PersonFields& fields);

// The Karmic Debt the totals carry, and the numbers whose totals carry it, in the order
// they are looked at (the last one found is the debt); a debt of 0 when there is none.
struct KarmicDebtSource {
    QString number; // "LifePath Number", "Destiny Number" ...
    QString title;  // "Life Path total", "Destiny total" ... "Birthday"
    int total;
};
struct KarmicDebtFound {
    int debt = 0;
    QList<KarmicDebtSource> sources;
};
KarmicDebtFound karmicDebtOf(const NumerologyState& state);

inline const QString notValidForThisName =
    QStringLiteral("This number is not valid for this name.");

QList<TextKey> hiddenPassionTexts();
QList<TextKey> karmicLessonsTexts();
QList<TextKey> subconsciousSelfTexts();
QList<TextKey> karmicDebtTexts();
