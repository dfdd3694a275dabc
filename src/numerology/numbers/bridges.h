#pragma once

#include "numerology/numbers.h"

// The distance between two core numbers, as stored by their own buttons: Life Path and
// Expression, Heart's Desire and Personality.
std::optional<Reading> LEBridge(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> HPBridge(const PersonFields& fields, NumerologyState& state, QDate today);

struct WorkingTerm;
// The bridge of two numbers: their distance, its digits reduced.
int bridgeNumber(const WorkingTerm& first, const WorkingTerm& second);

QList<TextKey> leBridgeTexts();
QList<TextKey> hpBridgeTexts();
