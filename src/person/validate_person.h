#pragma once

#include "person/person_record.h"

#include <QString>
#include <optional>

enum class PersonField { None, FirstName, LastName, Day, Month, Year };

struct PersonProblem {
    QString message;
    PersonField focus; // where the cursor goes after the message
};

// The entry window's checks in their order; the date checks use the list positions
// (from 0) of the selected day and month, as the lists hold them.
std::optional<PersonProblem> checkPerson(const PersonFields& fields, int dayIndex, int monthIndex);
