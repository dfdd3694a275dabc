#pragma once

#include <QString>

// The most characters a name box holds, as a text box has always held.
constexpr int nameFieldLimit = 32767;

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

// Text as the name boxes turn it while it is typed: small letters a to z become
// capitals, and Latin letters with marks become their base capitals (É and é become E,
// ß becomes SS, Ł becomes L, Æ becomes AE), so that every letter counts and a saved
// reading can hold it. Every other character stays.
QString asTyped(const QString& text);

// The names as a heading shows them: the non-blank ones, trimmed, a blank between.
QString displayName(const PersonFields& fields);

// The person accepted by the last Next, trimmed; what Save writes.
PersonFields& PersonRecord();
