#pragma once

#include "numerology/reading_texts.h"
#include "numerology/window_state.h"
#include "person/person_record.h"
#include "reading/reading_text.h"

#include <QDate>
#include <optional>

// A number: computes from the entry window's fields as they stand (untrimmed), stores
// into the state and its label, and returns its reading, or nothing when CalculateOnly
// keeps it silent.
using NumberFunction = std::optional<Reading> (*)(const PersonFields& fields,
                                                  NumerologyState& state, QDate today);

struct NumberEntry {
    QString id;     // as the command line names it
    QString button; // the reading window's button
    NumberFunction run;
    QList<TextKey> (*texts)(); // every paragraph its readings can ask for
};

// The age the numbers of a calendar year take: the year less the birth year, the same
// all year round.
int ageInYear(const PersonFields& fields, int year);

// Every number, in the order the Comprehensive Reading runs them.
const QList<NumberEntry>& numberEntries();
const NumberEntry* findNumber(const QString& id);
const NumberEntry* numberOfButton(const QString& button);
