#include "person/person_record.h"

PersonFields PersonFields::trimmed() const
{
    return {firstName.trimmed(), middleName.trimmed(), lastName.trimmed(),
            month.trimmed(),     day.trimmed(),        year.trimmed()};
}

PersonFields& PersonRecord()
{
    static PersonFields record;
    return record;
}

QString asTyped(const QString& text)
{
    QString typed = text;
    for (QChar& c : typed)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return typed;
}
