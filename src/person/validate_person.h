#pragma once

#include "person/person_record.h"

#include <QString>
#include <optional>

enum class PersonField { None, FirstName, LastName, Day, Month, Year, MiddleName };

struct PersonProblem {
    QString message;
    PersonField focus; // where the cursor goes after the message
};

// The entry window's checks in their order; the date checks use the list positions
// (from 0) of the selected day and month, as the lists hold them. Last, a name must be
// written in Latin letters: a letter of another script counts for no number and cannot
// be saved.
std::optional<PersonProblem> checkPerson(const PersonFields& fields, int dayIndex, int monthIndex);
