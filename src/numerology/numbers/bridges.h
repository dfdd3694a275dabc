#pragma once

#include "numerology/numbers.h"

// The distance between two core numbers, as stored by their own buttons: Life Path and
// Expression, Heart's Desire and Personality.
std::optional<Reading> LEBridge(const PersonFields& fields, NumerologyState& state, QDate today);
std::optional<Reading> HPBridge(const PersonFields& fields, NumerologyState& state, QDate today);

// The bridge of two numbers: their distance, its digits reduced.
int bridgeNumber(int first, int second);

QList<TextKey> leBridgeTexts();
QList<TextKey> hpBridgeTexts();
