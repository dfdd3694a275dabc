/*
 * Computes three numbers that combine other inputs. Maturity silently reruns Life Path and Destiny
 * to refresh their labels, joins the two label texts as digits and reduces them once. Balance sums
 * the letter values of the three initials. Rational Thought adds the reduced birth day to the
 * letter total of the first name. Each notes its arithmetic in the working trail and writes its
 * label, and each has a texts function that lists every paragraph key its reading may ask for.
 */
#include "numerology/numbers/combinations.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"
#include "numerology/numbers/date_numbers.h"
#include "numerology/numbers/name_numbers.h"
#include "numerology/working.h"

namespace {

const QString group = QStringLiteral("combinations");

QString text(const QString& number, const QString& part, int value)
{
    return paragraph({group, number, part, QString::number(value)});
}

// The values whose Maturity reading adds sentences on many and on few such digits.
const QList<int>& maturityDigitValues()
{
    static const QList<int> values{1, 2, 3, 4, 5, 7, 8, 9};
    return values;
}

// A value outside the list, such as 6 or anything from 10 up, gets the bare interpretation. A
// listed value adds the many and few sentences on lines of their own, and 3 alone also adds a
// closing sentence.
QString maturityInterpretation(int number)
{
    QString interpretation = text("Maturity", "interpretation", number);
    if (!maturityDigitValues().contains(number))
        return interpretation;
    interpretation +=
        lineBreak + text("Maturity", "many", number) + lineBreak + text("Maturity", "few", number);
    if (number == 3)
        interpretation += lineBreak + text("Maturity", "closing", 3);
    return interpretation;
}

// The first character of the untouched box text, a blank counting as no initial.
int initialValue(const QString& name)
{
    // The box text is not trimmed, so only a capital A to Z in the first position scores; a
    // leading blank or a lower-case letter adds 0.
    return name.isEmpty() ? 0 : LetterValue(name.left(1));
}

} // namespace

std::optional<Reading> Maturity(const PersonFields& fields, NumerologyState& state, QDate today)
{
    {
        // The pause keeps the steps of Life Path and Destiny out of the working trail, and
        // CalculateOnly stops them from building readings. The flag is reset inside the block so
        // that later numbers produce readings again.
        const WorkingPause theirOwnWorking;
        state.CalculateOnly = true;
        LifePath(fields, state, today);
        Destiny(fields, state, today);
        state.CalculateOnly = false;
    }
    // If either stored number is 0, a black notice asking for both numbers takes the place of the
    // reading.
    if (state.LifePathNumber == 0 || state.DestinyNumber == 0)
        return Reading{{}, {{maturityNotice, false, colors::black}}, true};
    const QString lifePath = state.labels.value(QStringLiteral("lblLifePath")).trimmed();
    const QString destiny = state.labels.value(QStringLiteral("lblDestiny")).trimmed();
    // The label texts are joined, not added: Life Path 7 and Destiny 11 give "711", and one
    // reduction step turns that into 9.
    const QString digits = lifePath + destiny;
    noteStep(WorkingStep::Join,
             {{QStringLiteral("Life Path"), lifePath.toInt()},
              {QStringLiteral("Destiny"), destiny.toInt()}},
             digits.toInt());
    const int number = ReduceDigitsOnce(digits);
    state.labels[QStringLiteral("lblMaturity")] = QString::number(number);
    return numberReading(QStringLiteral("Maturity Number"),
                         QStringLiteral("Your Maturity Number is: ") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode),
                         paragraph({group, "Maturity", "explanation", {}}),
                         maturityInterpretation(number));
}

std::optional<Reading> Balance(const PersonFields& fields, NumerologyState& state, QDate)
{
    QList<WorkingTerm> initials;
    int sum = 0;
    // Each initial is the first character of the untrimmed box, e.g. A(1)+B(2)+C(3)=6. Only
    // initials worth more than 0 go into the working trail, though every one is added to the sum.
    for (const QString& name : {fields.firstName, fields.middleName, fields.lastName}) {
        const int value = initialValue(name);
        sum += value;
        if (value > 0)
            initials.append({name.left(1), value});
    }
    noteStep(WorkingStep::Sum, initials, sum);
    const int number = ReduceDigits(QString::number(sum));
    state.labels[QStringLiteral("lblBalanceNumber")] = QString::number(number);
    return numberReading(QStringLiteral("Balance Number"),
                         QStringLiteral("Your Balance Number is: ") + QString::number(number),
                         headingBreaks(state.ComprehensiveMode),
                         paragraph({group, "Balance", "explanation", {}}),
                         text("Balance", "interpretation", number));
}

std::optional<Reading> RationalThought(const PersonFields& fields, NumerologyState& state, QDate)
{
    // The day is reduced as text, while the letters of the trimmed first name are summed without
    // reduction. The total is then reduced with masters kept, so day 5 and a name value of 17 give
    // 22, which stays.
    const WorkingTerm day = workedTerm("day", [&] { return ReduceDigits(fields.day.trimmed()); });
    const WorkingTerm firstName{fields.firstName.trimmed(), NameValue(fields.firstName.trimmed())};
    int number = day.value + firstName.value;
    noteStep(WorkingStep::Sum, {day, firstName}, number);
    ReduceNumber(number);
    const QString interpretation = text("RationalThought", "interpretation", number);
    // Unlike the Maturity and Balance labels, this label holds the number followed by its full
    // interpretation text.
    state.labels[QStringLiteral("lblRationalThoughtNumber")] =
        QString::number(number) + QLatin1Char(' ') + interpretation;
    Reading reading =
        numberReading(QStringLiteral("Rational Thought Number"),
                      QStringLiteral("Your Rational Thought Number is: ") + QString::number(number),
                      headingBreaks(state.ComprehensiveMode),
                      paragraph({group, "RationalThought", "explanation", {}}), interpretation);
    // Only the heading of this reading is bold.
    for (qsizetype i = 1; i < reading.text.size(); ++i)
        reading.text[i].bold = false;
    return reading;
}

QList<TextKey> maturityTexts()
{
    QList<TextKey> keys{{group, "Maturity", "explanation", {}},
                        {group, "Maturity", "closing", QStringLiteral("3")}};
    return keys + valueKeys(group, "Maturity", "interpretation", reducedValues()) +
           valueKeys(group, "Maturity", "many", maturityDigitValues()) +
           valueKeys(group, "Maturity", "few", maturityDigitValues());
}

QList<TextKey> balanceTexts()
{
    return QList<TextKey>{{group, "Balance", "explanation", {}}} +
           valueKeys(group, "Balance", "interpretation", {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

QList<TextKey> rationalThoughtTexts()
{
    return QList<TextKey>{{group, "RationalThought", "explanation", {}}} +
           valueKeys(group, "RationalThought", "interpretation", reducedValues());
}
