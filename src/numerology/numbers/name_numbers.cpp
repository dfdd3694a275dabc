/*
 * Works out the three name numbers from the trimmed first, middle and last names: Destiny from
 * every letter, Soul Urge from the vowels A, E, I, O and U (or Y when there are none of those),
 * and Inner Dreams from everything that is not one of those five. Each sums the parts through
 * partsSum, which also notes a working step. store then reduces the sum and writes the unreduced
 * total, the reduced number and the label into the shared state, where KarmicDebt later reads the
 * totals. Only Destiny skips its reading when the state asks for calculation only.
 */
#include "numerology/numbers/name_numbers.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/working.h"

namespace {

const QString group = QStringLiteral("name_numbers");

bool isVowel(QChar c)
{
    // Compares with capitals only, so a lower-case a is never a vowel here.
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// Only the reduced values 1 to 9, 11 and 22 have a paragraph; 0 gets an empty one.
QString interpretation(const QString& number, const QString& part, int value)
{
    // Values outside the reduced set, 0 included, are answered with empty text before any lookup.
    if (!reducedValues().contains(value))
        return {};
    return paragraph({group, number, part, QString::number(value)});
}

QString explanation(const QString& number)
{
    return paragraph({group, number, QStringLiteral("explanation"), {}});
}

QString destinyInterpretation(int value)
{
    // The positive part, then a note for 4 only, then the negative part; when there is no positive
    // paragraph the whole text is empty, with no stray break.
    const QString positive = interpretation("Destiny", "positive", value);
    if (positive.isEmpty())
        return {};
    QString text = positive + lineBreak;
    if (value == 4)
        text += paragraph({group, "Destiny", "note4", {}}) + lineBreak;
    return text + interpretation("Destiny", "negative", value);
}

bool anyLetter(QChar)
{
    // Lets every character through, leaving to letterSum which ones count.
    return true;
}

// The letters counted in each part of the name, trimmed, added up: the same as counting
// them in the whole name, and the working shows each part's share.
int partsSum(const PersonFields& fields, const std::function<bool(QChar)>& counted)
{
    QList<WorkingTerm> parts;
    int sum = 0;
    for (const QString& part :
         {fields.firstName.trimmed(), fields.middleName.trimmed(), fields.lastName.trimmed()})
        if (const int value = letterSum(part, counted)) {
            sum += value;
            parts.append({part, value});
        }
    noteStep(WorkingStep::Sum, parts, sum);
    return sum;
}

// Reduces the total, stores both and the label; returns the number.
int store(int total, int& storedTotal, int& storedNumber, QString& label)
{
    // The total is kept unreduced, because KarmicDebt tests the totals for 13, 14, 16 and 19,
    // which reduction would hide.
    storedTotal = total;
    int number = total;
    ReduceNumber(number);
    storedNumber = number;
    label = QString::number(number);
    return number;
}

} // namespace

QString FullName(const PersonFields& fields)
{
    // No separator between the parts, so readings that count characters of the whole name never
    // see the joins.
    return fields.firstName.trimmed() + fields.middleName.trimmed() + fields.lastName.trimmed();
}

std::optional<Reading> Destiny(const PersonFields& fields, NumerologyState& state, QDate)
{
    const int number = store(partsSum(fields, anyLetter), state.DestinyTotal, state.DestinyNumber,
                             state.labels[QStringLiteral("lblDestiny")]);
    // The state and the label are written before this check, so other numbers can use the Destiny
    // total even when no reading is wanted.
    if (state.CalculateOnly)
        return std::nullopt;
    return numberReading(QStringLiteral("Destiny / Expression Number"),
                         QStringLiteral("Your Destiny Number is: ") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode), explanation("Destiny"),
                         destinyInterpretation(number));
}

std::optional<Reading> SoulUrge(const PersonFields& fields, NumerologyState& state, QDate)
{
    int sum = partsSum(fields, isVowel);
    // Y is a vowel only in a name without any of the five.
    if (sum == 0)
        sum = partsSum(fields, [](QChar c) { return c == u'Y'; });
    // A name with neither the five vowels nor Y stores 0, and interpretation gives it empty text.
    const int number = store(sum, state.SoulUrgeTotal, state.SoulUrgeNumber,
                             state.labels[QStringLiteral("lblSoulUrge")]);
    return numberReading(QStringLiteral("Soul Urge Number"),
                         QStringLiteral("Your Soul Urge Number is:") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode), explanation("SoulUrge"),
                         interpretation("SoulUrge", "interpretation", number));
}

std::optional<Reading> InnerDreams(const PersonFields& fields, NumerologyState& state, QDate)
{
    // The exact complement of isVowel, so Y always counts here, even when Soul Urge takes it as a
    // vowel.
    const int sum = partsSum(fields, [](QChar c) { return !isVowel(c); });
    const int number = store(sum, state.InnerDreamsTotal, state.InnerDreamsNumber,
                             state.labels[QStringLiteral("lblInnerDreams")]);
    return numberReading(QStringLiteral("Inner Dream Number"),
                         QStringLiteral("Your InnerDream Number is: ") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode), explanation("InnerDreams"),
                         interpretation("InnerDreams", "interpretation", number));
}

QList<TextKey> destinyTexts()
{
    // note4 is listed along with the valued keys, since destinyInterpretation reads it for a
    // Destiny of 4.
    return QList<TextKey>{{group, "Destiny", "explanation", {}}, {group, "Destiny", "note4", {}}} +
           valueKeys(group, "Destiny", "positive", reducedValues()) +
           valueKeys(group, "Destiny", "negative", reducedValues());
}

QList<TextKey> soulUrgeTexts()
{
    return QList<TextKey>{{group, "SoulUrge", "explanation", {}}} +
           valueKeys(group, "SoulUrge", "interpretation", reducedValues());
}

QList<TextKey> innerDreamsTexts()
{
    return QList<TextKey>{{group, "InnerDreams", "explanation", {}}} +
           valueKeys(group, "InnerDreams", "interpretation", reducedValues());
}
