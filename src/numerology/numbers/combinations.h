#pragma once

#include "numerology/numbers.h"

// Numbers that combine other inputs: Life Path with Destiny, the initials, the day of
// birth with the first name.
std::optional<Reading> Maturity(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> Balance(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> RationalThought(const PersonFields& fields, NumerologyState& state,
                                       QDate today);

inline const QString maturityNotice =
    QStringLiteral("Your Maturity Number is dependent on your LifePath Number and Destiny "
                   "Number. Please calculate these two figures first");

QList<TextKey> maturityTexts();
QList<TextKey> balanceTexts();
QList<TextKey> rationalThoughtTexts();
