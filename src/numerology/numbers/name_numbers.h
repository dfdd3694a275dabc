#pragma once

#include "numerology/numbers.h"

// The numbers of the name: every letter, the vowels, the consonants.
std::optional<Reading> Destiny(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> SoulUrge(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> InnerDreams(const PersonFields& fields, NumerologyState& state, QDate today);

// First, middle and last name, each trimmed, joined with nothing between them.
QString FullName(const PersonFields& fields);

QList<TextKey> destinyTexts();
QList<TextKey> soulUrgeTexts();
QList<TextKey> innerDreamsTexts();
