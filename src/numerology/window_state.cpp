/*
 * Holds the single NumerologyState that the reading window keeps for the whole run, and the design
 * captions its labels return to.
 */
#include "numerology/window_state.h"

void NumerologyState::resetLabels()
{
    // Cleared first, so labels that readings added beyond the design list are gone too, not just
    // overwritten.
    labels.clear();
    for (const auto& [name, caption] : labelDesignCaptions())
        labels.insert(name, caption);
}

NumerologyState& numerologyState()
{
    // A function-local static, created once on the first call with its labels already at their
    // captions; every later call returns the same object.
    static NumerologyState state = [] {
        NumerologyState s;
        s.resetLabels();
        return s;
    }();
    return state;
}

const QList<std::pair<QString, QString>>& labelDesignCaptions()
{
    // Kept as an ordered list for callers that need design order; the labels map itself sorts by
    // name.
    static const QList<std::pair<QString, QString>> captions{
        {"lblRationalThoughtNumber", "Rational Thought Number"},
        {"lblHPBridgeNumber", "H/P Bridge Number"},
        {"lblLEBridgeNumber", "L/E Bridge Number"},
        {"lblSubconsciousSelfNumber", "Subconscious Self Number"},
        {"lblKarmicLessonsNumber", "Karmic Lessons Number"},
        {"lblHiddenPassionNumber", "Hidden Passion Number"},
        {"lblPersonalAspects", "Personal Aspects"},
        {"lblPinnaclePhases", "Pinnacle Phase"},
        {"lblKarmicDebtNumbers", "Karmic Debt Numbers"},
        {"lblMarriageVibrationNumber", "Marriage Vibration Number"},
        {"lblBalanceNumber", "Balanc Number"},
        {"lblEssence", "Essence"},
        {"lblMaturity", "Maturity Number"},
        {"lblLifePathPeriods", "LifePath Periods"},
        {"lblPersonalDay", "Personal Day"},
        {"lblPersonalMonth", "Personal Month"},
        {"lblInnerDreams", "Inner Dreams"},
        {"lblBirthDay", "BirthDay Number"},
        {"lblChallenge", "Challenge Number"},
        {"lblDestiny", "Destiny Number"},
        {"lblSoulUrge", "Soul Urge Number"},
        {"lblLifePath", "LifePath Number"},
        {"lblPersonal", "Personal Year"},
    };
    return captions;
}
