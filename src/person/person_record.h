#pragma once

#include <QString>

// The person as the entry window's six fields hold it.
struct PersonFields {
    QString firstName;
    QString middleName;
    QString lastName;
    QString month;
    QString day;
    QString year;

    PersonFields trimmed() const;
    bool operator==(const PersonFields&) const = default;
};

// The person accepted by the last Next, trimmed; what Save writes.
PersonFields& PersonRecord();
