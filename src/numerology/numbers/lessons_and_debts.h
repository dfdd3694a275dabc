#pragma once

#include "numerology/numbers.h"

// What the letters of the whole name hold and lack, and the debts the unreduced totals
// carry from earlier lives.
std::optional<Reading> HiddenPassion(const PersonFields& fields, NumerologyState& state,
                                     QDate today);
std::optional<Reading> KarmicLessons(const PersonFields& fields, NumerologyState& state,
                                     QDate today);
std::optional<Reading> SubconsciousSelf(const PersonFields& fields, NumerologyState& state,
                                        QDate today);
std::optional<Reading> KarmicDebt(const PersonFields& fields, NumerologyState& state, QDate today);

inline const QString notValidForThisName =
    QStringLiteral("This number is not valid for this name.");

QList<TextKey> hiddenPassionTexts();
QList<TextKey> karmicLessonsTexts();
QList<TextKey> subconsciousSelfTexts();
QList<TextKey> karmicDebtTexts();
