/*
 * Declares the readings taken from the birth date and the lists of their paragraph keys.
 */
#pragma once

#include "numerology/numbers.h"

// The numbers of the birth date.
std::optional<Reading> LifePath(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> Birthday(const PersonFields& fields, NumerologyState& state, QDate today);

QList<TextKey> lifePathTexts();
QList<TextKey> birthdayTexts();
