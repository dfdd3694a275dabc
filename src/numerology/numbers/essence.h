#pragma once

#include "numerology/numbers.h"

// The Essence of this calendar year: the letters of the names in transit at the age.
std::optional<Reading> Essence(const PersonFields& fields, NumerologyState& state, QDate today);

// The value of the letter of a name part in transit at an age. The letters, repeated as
// often as needed, each cover as many years as their value, the first from age 0; a
// name part without a counted letter, or an age below 0, has none and gives 0.
int transitValue(const QString& namePart, int age);
int essenceNumber(const PersonFields& fields, int age);

QList<TextKey> essenceTexts();
