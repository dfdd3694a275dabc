/*
 * Holds the one table of numbers, which ties each command-line id and reading-window button to the
 * function that computes the number and to the list of paragraph keys its reading may ask for.
 * Callers can look an entry up by either key. The table is a function-local static, so it is built
 * once on first use, and the pointers the lookups return stay valid for the rest of the run.
 */
#include "numerology/numbers.h"

#include "numerology/numbers/bridges.h"
#include "numerology/numbers/combinations.h"
#include "numerology/numbers/cycles.h"
#include "numerology/numbers/date_numbers.h"
#include "numerology/numbers/essence.h"
#include "numerology/numbers/lessons_and_debts.h"
#include "numerology/numbers/name_numbers.h"
#include "numerology/numbers/personal_numbers.h"
#include "numerology/numbers/planes.h"

const QList<NumberEntry>& numberEntries()
{
    // In the order the Comprehensive Reading runs them: Personal Day before Personal
    // Month; the Marriage Vibration button has no number.
    static const QList<NumberEntry> entries{
        {"life-path", "cmdLifePath", LifePath, lifePathTexts},
        {"destiny", "cmdDestiny", Destiny, destinyTexts},
        {"soul-urge", "cmdSoulUrge", SoulUrge, soulUrgeTexts},
        {"inner-dreams", "cmdInnerDreams", InnerDreams, innerDreamsTexts},
        {"birthday", "cmdBirthDay", Birthday, birthdayTexts},
        {"challenges", "cmdChallenge", Challenges, challengeTexts},
        {"personal-year", "cmdPersonal", PersonalYear, personalYearTexts},
        {"personal-day", "cmdPersonalDay", PersonalDay, personalDayTexts},
        {"personal-month", "cmdPersonalMonth", PersonalMonth, personalMonthTexts},
        {"life-path-periods", "cmdLifePathPeriods", LifePathPeriods, lifePathPeriodTexts},
        {"maturity", "cmdMaturityNumber", Maturity, maturityTexts},
        {"essence", "cmdEssence", Essence, essenceTexts},
        {"planes", "cmdPersonalAspects", Planes, planeTexts},
        {"pinnacles", "cmdPinnaclePhases", Pinnacles, pinnacleTexts},
        {"hidden-passion", "cmdHiddenPassionNumber", HiddenPassion, hiddenPassionTexts},
        {"karmic-lessons", "cmdKarmicLessonsNumber", KarmicLessons, karmicLessonsTexts},
        {"balance", "cmdBalanceNumber", Balance, balanceTexts},
        {"karmic-debt", "cmdKarmicDebtNumbers", KarmicDebt, karmicDebtTexts},
        {"subconscious-self", "cmdSubconsciousSelfNumber", SubconsciousSelf, subconsciousSelfTexts},
        {"le-bridge", "cmdLEBidgeNumber", LEBridge, leBridgeTexts},
        {"hp-bridge", "cmdHPBridgeNumber", HPBridge, hpBridgeTexts},
        {"rational-thought", "cmdRationalThoughtNumber", RationalThought, rationalThoughtTexts},
    };
    return entries;
}

// Linear search by id that returns nullptr when nothing matches, so callers must check before
// calling run; if ids repeated, the first in table order would win.
const NumberEntry* findNumber(const QString& id)
{
    for (const NumberEntry& entry : numberEntries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// The same search keyed on the button's object name, e.g. "cmdLifePath" finds the Life Path entry;
// a button with no entry gives nullptr.
const NumberEntry* numberOfButton(const QString& button)
{
    for (const NumberEntry& entry : numberEntries())
        if (entry.button == button)
            return &entry;
    return nullptr;
}

// toInt gives 0 for a year box that is not numeric, so an empty year makes the age equal to the
// year itself; birth 1990 in 2024 gives 34, whatever the birth month.
int ageInYear(const PersonFields& fields, int year)
{
    return year - fields.year.trimmed().toInt();
}
