#include "numerology/numbers.h"

#include "numerology/bridges.h"
#include "numerology/combinations.h"
#include "numerology/cycles.h"
#include "numerology/date_numbers.h"
#include "numerology/essence.h"
#include "numerology/lessons_and_debts.h"
#include "numerology/name_numbers.h"
#include "numerology/personal_numbers.h"
#include "numerology/planes.h"

const QList<NumberEntry>& numberEntries()
{
    static const QList<NumberEntry> entries{
        {"life-path", "cmdLifePath", LifePath, lifePathTexts},
        {"birthday", "cmdBirthDay", Birthday, birthdayTexts},
        {"destiny", "cmdDestiny", Destiny, destinyTexts},
        {"soul-urge", "cmdSoulUrge", SoulUrge, soulUrgeTexts},
        {"inner-dreams", "cmdInnerDreams", InnerDreams, innerDreamsTexts},
        {"maturity", "cmdMaturityNumber", Maturity, maturityTexts},
        {"balance", "cmdBalanceNumber", Balance, balanceTexts},
        {"rational-thought", "cmdRationalThoughtNumber", RationalThought, rationalThoughtTexts},
        {"hidden-passion", "cmdHiddenPassionNumber", HiddenPassion, hiddenPassionTexts},
        {"karmic-lessons", "cmdKarmicLessonsNumber", KarmicLessons, karmicLessonsTexts},
        {"subconscious-self", "cmdSubconsciousSelfNumber", SubconsciousSelf, subconsciousSelfTexts},
        {"karmic-debt", "cmdKarmicDebtNumbers", KarmicDebt, karmicDebtTexts},
        {"le-bridge", "cmdLEBidgeNumber", LEBridge, leBridgeTexts},
        {"hp-bridge", "cmdHPBridgeNumber", HPBridge, hpBridgeTexts},
        {"pinnacles", "cmdPinnaclePhases", Pinnacles, pinnacleTexts},
        {"challenges", "cmdChallenge", Challenges, challengeTexts},
        {"life-path-periods", "cmdLifePathPeriods", LifePathPeriods, lifePathPeriodTexts},
        {"personal-year", "cmdPersonal", PersonalYear, personalYearTexts},
        {"personal-month", "cmdPersonalMonth", PersonalMonth, personalMonthTexts},
        {"personal-day", "cmdPersonalDay", PersonalDay, personalDayTexts},
        {"essence", "cmdEssence", Essence, essenceTexts},
        {"planes", "cmdPersonalAspects", Planes, planeTexts},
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
