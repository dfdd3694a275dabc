#include "numerology/numbers.h"

#include "numerology/date_numbers.h"
#include "numerology/name_numbers.h"

const QList<NumberEntry>& numberEntries()
{
    static const QList<NumberEntry> entries{
        {"life-path", "cmdLifePath", LifePath, lifePathTexts},
        {"birthday", "cmdBirthDay", Birthday, birthdayTexts},
        {"destiny", "cmdDestiny", Destiny, destinyTexts},
        {"soul-urge", "cmdSoulUrge", SoulUrge, soulUrgeTexts},
        {"inner-dreams", "cmdInnerDreams", InnerDreams, innerDreamsTexts},
    };
    return entries;
}

const NumberEntry* findNumber(const QString& id)
{
    for (const NumberEntry& entry : numberEntries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const NumberEntry* numberOfButton(const QString& button)
{
    for (const NumberEntry& entry : numberEntries())
        if (entry.button == button)
            return &entry;
    return nullptr;
}
