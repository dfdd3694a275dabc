#pragma once

#include "numerology/numbers.h"
#include "reading/reading_delivery.h"

// "Name: " and the three names, "Date of Birth: " and the date, as the boxes hold them.
QString comprehensiveHeader(const PersonFields& fields);

// Runs every number in turn, as clicks in the table's order would.
void RunAllReadings(const PersonFields& fields, NumerologyState& state, QDate today,
                    ReadingWindows& windows);

// The whole document in frmSaveDocument's text box: the header at the caret in the box's
// own format, three line breaks, every reading, two closing line breaks. The readings are
// collected, not shown; only the Maturity notice opens a window of its own.
void ComprehensiveReading(const PersonFields& fields, NumerologyState& state, QDate today,
                          ReadingWindows& windows);
