/*
 * Builds four readings from the letters of the whole name and from totals that other readings
 * leave in the shared state. Hidden Passion takes the value of the most frequent character. Karmic
 * Lessons lists the values 1 to 9 that no letter carries, and Subconscious Self counts the values
 * that are present. Karmic Debt looks for 13, 14, 16 or 19 among the stored unreduced totals and
 * the birthday, so it only sees what the readings storing those fields have already written; they
 * start at 0. Each reading writes its result into a state label before building its text from the
 * lessons_and_debts paragraphs.
 */
#include "numerology/numbers/lessons_and_debts.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/numbers/name_numbers.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace {

const QString group = QStringLiteral("lessons_and_debts");
// The values a letter can carry; they pick both the missing values Karmic Lessons walks and the
// interpretation keys listed for Hidden Passion and Karmic Lessons.
const QList<int> letterValues{1, 2, 3, 4, 5, 6, 7, 8, 9};

// A paragraph chosen by value, such as the lesson for a missing 4.
QString text(const QString& number, const QString& part, int value)
{
    return paragraph({group, number, part, QString::number(value)});
}

// The explanation part has no value, so the key's value is left empty and the part is read as a
// single paragraph.
QString explanation(const QString& number)
{
    return paragraph({group, number, QStringLiteral("explanation"), {}});
}

// Which of the values 1 to 9 the capital letters of the whole name have.
std::array<bool, 10> presentValues(const PersonFields& fields)
{
    // letterValueCounts already clears index 0, so present[0] stays false and only 1 to 9 are
    // filled.
    const std::array<int, 10> counts = letterValueCounts(fields);
    std::array<bool, 10> present{};
    for (int value = 1; value <= 9; ++value)
        present[value] = counts[value] > 0;
    return present;
}

// The most frequent character of the text, any character at all; of equally frequent
// ones, the one that appears first. Counted once per character, not per pair, so a name
// as long as a name box can hold takes no time.
QChar mostFrequent(const QString& text)
{
    // Two passes: the first counts every character, the second walks the text in order and only
    // moves on a strictly higher count, so ties keep the earlier character. For "ANNA": A and N
    // both count 2, A is met first and kept. Empty text leaves best as a default QChar.
    QHash<QChar, qsizetype> counts;
    for (QChar c : text)
        ++counts[c];
    QChar best;
    qsizetype bestCount = 0;
    for (QChar c : text)
        if (counts.value(c) > bestCount) {
            best = c;
            bestCount = counts.value(c);
        }
    return best;
}

struct DebtSource {
    // A pointer to an int member of the state, so a single table drives the loop in karmicDebtOf
    // whatever field each source reads.
    int NumerologyState::*value;
    const char* name;
    const char* title;
};

// In the order they are looked at: a later debt replaces an earlier one.
constexpr DebtSource debtSources[] = {
    {&NumerologyState::LifePathTotal, "LifePath Number", "Life Path total"},
    {&NumerologyState::DestinyTotal, "Destiny Number", "Destiny total"},
    {&NumerologyState::SoulUrgeTotal, "SoulUrge Number", "Soul Urge total"},
    {&NumerologyState::InnerDreamsTotal, "InnerDream Number", "Inner Dreams total"},
    {&NumerologyState::BirthdayNumber, "BirthDay Number", "Birthday"},
};

bool isDebt(int value)
{
    // Only these four unreduced totals are debts; the texts listed in karmicDebtTexts cover
    // exactly these.
    return value == 13 || value == 14 || value == 16 || value == 19;
}

} // namespace

std::array<int, 10> letterValueCounts(const PersonFields& fields)
{
    std::array<int, 10> counts{};
    // Each character's value indexes the array directly, so LetterValue has to give 0 to 9 for
    // every character of the name.
    for (QChar c : FullName(fields))
        ++counts[LetterValue(QStringView(&c, 1))];
    // Whatever landed on 0 is dropped, leaving only counts for 1 to 9.
    counts[0] = 0;
    return counts;
}

KarmicDebtFound karmicDebtOf(const NumerologyState& state)
{
    KarmicDebtFound found;
    // Every source is looked at: each one carrying a debt is appended and overwrites debt, so the
    // last one wins. With a Life Path total of 13 and a birthday of 19, sources holds both and
    // debt is 19; with none, debt stays 0 and sources is empty.
    for (const auto& [value, name, title] : debtSources)
        if (isDebt(state.*value)) {
            found.debt = state.*value;
            found.sources.append({QLatin1String(name), QLatin1String(title), state.*value});
        }
    return found;
}

QChar hiddenPassionLetter(const PersonFields& fields)
{
    return mostFrequent(FullName(fields));
}

std::optional<Reading> HiddenPassion(const PersonFields& fields, NumerologyState& state, QDate)
{
    const QChar best = hiddenPassionLetter(fields);
    // The letter's own value, whatever character was most frequent.
    const int number = LetterValue(QStringView(&best, 1));
    state.labels[QStringLiteral("lblHiddenPassionNumber")] = QString::number(number);
    return numberReading(QStringLiteral("Hidden Passion Number"),
                         QStringLiteral("Your Hidden Passion Number is:") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode), explanation("HiddenPassion"),
                         text("HiddenPassion", "interpretation", number));
}

std::optional<Reading> KarmicLessons(const PersonFields& fields, NumerologyState& state, QDate)
{
    const auto present = presentValues(fields);
    QString list;
    QString lessons;
    // Each missing value adds " n" to the label list and a block of its number and lesson. A name
    // whose letters carry only 1, 5 and 9 gives the list " 2 3 4 6 7 8"; when all nine are present
    // the list is empty and so is the lessons section.
    for (int value : letterValues)
        if (!present[value]) {
            list += QLatin1Char(' ') + QString::number(value);
            lessons += lineBreak + QString::number(value) + lineBreak +
                       text("KarmicLessons", "lesson", value);
        }
    state.labels[QStringLiteral("lblKarmicLessonsNumber")] = list;
    const QString breaks = lineBreak.repeated(2);
    // Built directly rather than through numberReading, because the body is a list of lessons and
    // not one interpretation.
    return Reading{QStringLiteral("Karmic Lesson Number"),
                   {{QStringLiteral("Your Karmic Lesson Number is: ") + list + breaks},
                    {explanation("KarmicLessons") + lineBreak},
                    {lessons + breaks},
                    {ReportFooter() + breaks},
                    {breaks}}};
}

std::optional<Reading> SubconsciousSelf(const PersonFields& fields, NumerologyState& state, QDate)
{
    const auto present = presentValues(fields);
    // Counts the values present among 1 to 9, so the number runs from 0 to 9.
    const int number = int(std::count(present.begin() + 1, present.end(), true));
    state.labels[QStringLiteral("lblSubconsciousSelfNumber")] = QString::number(number);
    return numberReading(
        QStringLiteral("Subconscious Self Number"),
        QStringLiteral("Your Subconscious Self Number is: ") + QString::number(number),
        headingBreaks(state.ComprehensiveMode), explanation("SubconsciousSelf"),
        number <= 2 ? notValidForThisName : text("SubconsciousSelf", "interpretation", number));
}

std::optional<Reading> KarmicDebt(const PersonFields&, NumerologyState& state, QDate)
{
    const KarmicDebtFound found = karmicDebtOf(state);
    const int debt = found.debt;
    QString sources;
    // One sentence per source, in table order; they go into the state, not into this reading.
    for (const KarmicDebtSource& source : found.sources)
        sources += QStringLiteral("Your Karmic Debt Number is %1 and it is present in %2.")
                       .arg(source.total)
                       .arg(source.number);
    // With no sources this falls back to the not-applicable sentence; the label then shows 0.
    state.KarmicDebtSources =
        sources.isEmpty() ? QStringLiteral("Your Karmic Debt Number is not applicable.") : sources;
    state.labels[QStringLiteral("lblKarmicDebtNumbers")] = QString::number(debt);
    return numberReading(QStringLiteral("Karmic Debt Numbers"),
                         QStringLiteral("Karmic Debt Number: ") + QString::number(debt),
                         headingBreaks(state.ComprehensiveMode), explanation("KarmicDebt"),
                         isDebt(debt) ? text("KarmicDebt", "interpretation", debt)
                                      : QStringLiteral("Not Applicable"));
}

QList<TextKey> hiddenPassionTexts()
{
    // The keys every value of Hidden Passion can ask for, plus the explanation.
    return QList<TextKey>{{group, "HiddenPassion", "explanation", {}}} +
           valueKeys(group, "HiddenPassion", "interpretation", letterValues);
}

QList<TextKey> karmicLessonsTexts()
{
    return QList<TextKey>{{group, "KarmicLessons", "explanation", {}}} +
           valueKeys(group, "KarmicLessons", "lesson", letterValues);
}

QList<TextKey> subconsciousSelfTexts()
{
    return QList<TextKey>{{group, "SubconsciousSelf", "explanation", {}}} +
           valueKeys(group, "SubconsciousSelf", "interpretation", {3, 4, 5, 6, 7, 8, 9});
}

QList<TextKey> karmicDebtTexts()
{
    // Only the four debt values have interpretations.
    return QList<TextKey>{{group, "KarmicDebt", "explanation", {}}} +
           valueKeys(group, "KarmicDebt", "interpretation", {13, 14, 16, 19});
}
