#include "person/person_record.h"

PersonFields PersonFields::trimmed() const {
    return {firstName.trimmed(), middleName.trimmed(), lastName.trimmed(),
            month.trimmed(),     day.trimmed(),        year.trimmed()};
}

PersonFields& PersonRecord() {
    static PersonFields record;
    return record;
}
