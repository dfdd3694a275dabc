/*
 * Computes the cycles read from the birth date and lays out their readings. Four Pinnacles have
 * ages that shift with each Pinnacle's own value. Four Challenges are differences of the day,
 * month and year, each reduced without masters. Three Life Path periods come with the one in force
 * in a given year. Pinnacles and Challenges share one layout: a heading, an explanation, then a
 * dark red line and a paragraph for each number, ended by darkRedClosing. Only Challenges writes a
 * label.
 */
#include "numerology/numbers/cycles.h"

#include "numerology/helpers.h"
#include "numerology/number_reading.h"

#include <QHash>

namespace {

const QString group = QStringLiteral("cycles");
const QString twoBreaks = lineBreak.repeated(2);
const char* const ordinals[] = {"First", "Second", "Third", "Fourth"};

QString text(const QString& number, const QString& part, int value)
{
    return paragraph({group, number, part, QString::number(value)});
}

QString explanation(const QString& number)
{
    return paragraph({group, number, QStringLiteral("explanation"), {}});
}

ReadingPiece heading(const QString& text)
{
    return {text, true, colors::darkCyan};
}

ReadingPiece plain(const QString& text, quint32 color)
{
    return {text, false, color};
}

ReadingPiece redLine(const QString& text)
{
    return {text + twoBreaks, true, colors::darkRed};
}

// Each of the four numbers as a dark red line and its paragraph.
ReadingText linesAndParagraphs(const std::array<QString, 4>& lines,
                               const std::array<QString, 4>& paragraphs)
{
    // The pieces alternate line and paragraph, so number i sits at pieces 2i and 2i+1.
    ReadingText pieces;
    for (int i = 0; i < 4; ++i)
        pieces << redLine(lines[i]) << plain(paragraphs[i] + twoBreaks, colors::darkRed);
    return pieces;
}

// Challenges reduce with steps of their own: the day once, the year twice, never a master.
int challengeDay(const QString& day)
{
    // Day 29 has digit sum 11, and one step gives 2; day 9 stays 9.
    return digitStep(digitSum(day));
}

int challengeYear(const QString& year)
{
    // A year such as 1999 sums to 28; the two steps give 10 and then 1.
    return digitStep(digitStep(digitSum(year)));
}

struct PeriodRow {
    int firstEnd;
    int secondEnd;
};

// The last age of the first and of the second period, by the periods' own Life Path;
// 11 takes the ages of 1.
PeriodRow periodRow(int lifePath)
{
    // Ages by Life Path, e.g. Life Path 4 ends the first period at 23 and the second at 59. A Life
    // Path with no row, such as 22, gets a value-initialized row of zeros, so every age above 0
    // falls in period 3.
    static const QHash<int, PeriodRow> rows{{1, {26, 53}}, {2, {25, 52}}, {3, {24, 51}},
                                            {4, {23, 59}}, {5, {31, 58}}, {6, {30, 57}},
                                            {7, {29, 56}}, {8, {28, 55}}, {9, {27, 54}}};
    return rows.value(lifePath == 11 ? 1 : lifePath);
}

// A negative age, meaning a year before birth, gives 0. The ends are inclusive: with the row {26,
// 53}, age 26 is in period 1, 27 in period 2 and 54 in period 3.
int currentPeriod(const PeriodRow& row, int age)
{
    if (age < 0)
        return 0;
    return age <= row.firstEnd ? 1 : age <= row.secondEnd ? 2 : 3;
}

} // namespace

// The day and year enter as plain numbers and the month as its reduced value. Each sum keeps 11
// and 22, so month 5 with day 6 gives 11, which stays.
FourNumbers pinnacleNumbers(const PersonFields& fields)
{
    const int day = fields.day.trimmed().toInt();
    const int month = MonthValue(fields.month.trimmed());
    const int year = fields.year.trimmed().toInt();
    const auto reduced = [](int n) { return ReduceNumber(n); };
    const int first = reduced(month + day);
    const int second = reduced(day + year);
    return {first, second, reduced(first + second), reduced(month + year)};
}

// A master counts as its root, so 11 acts as 2. The value shifts every start and end: a Second
// Pinnacle of 9 spans 28 to 36, and a First Pinnacle of 3 spans 0 to 33.
PinnacleAges pinnacleAges(int index, int value)
{
    const int v = withoutMaster(value);
    static constexpr int starts[] = {0, 37, 46, 55};
    static constexpr int ends[] = {36, 45, 54};
    return {index == 0 ? 0 : starts[index] - v, index == 3 ? -1 : ends[index] - v};
}

// Example: a First Pinnacle of 9 ends at 27 and a Second of 1 begins at 36, so age 30 still gives
// index 0.
int pinnacleInEffect(const FourNumbers& numbers, int age)
{
    // Each Pinnacle's ages follow from its own value, so one may end before the next
    // begins: a Pinnacle stays in effect until the next one begins.
    int index = 0;
    for (int i = 1; i < 4; ++i)
        if (age >= pinnacleAges(i, numbers[i]).first)
            index = i;
    return index;
}

QString pinnacleLine(int index, int value)
{
    const PinnacleAges ages = pinnacleAges(index, value);
    QString line;
    switch (index) {
    case 0:
        line = QStringLiteral("First Pinnacle from age 0-%1 years is ").arg(ages.last);
        break;
    case 1:
        line = QStringLiteral("Second Pinnacle from age %1-%2 is ").arg(ages.first).arg(ages.last);
        break;
    case 2:
        // A Third Pinnacle of 4 has always had one blank more; one of 22 has not.
        line = QStringLiteral("Third Pinnacle from age %1-%2 is ").arg(ages.first).arg(ages.last) +
               (value == 4 ? QStringLiteral(" ") : QString());
        break;
    // Any index other than 0 to 2 is written as the Fourth.
    default:
        line = QStringLiteral("Fourth Pinnacle from age %1 & beyond is ").arg(ages.first);
    }
    return line + QString::number(value);
}

// Writes no label. A Third Pinnacle of 1 gets one extra break after its paragraph.
std::optional<Reading> Pinnacles(const PersonFields& fields, NumerologyState&, QDate)
{
    const FourNumbers numbers = pinnacleNumbers(fields);
    std::array<QString, 4> lines, paragraphs;
    for (int i = 0; i < 4; ++i) {
        lines[i] = pinnacleLine(i, numbers[i]);
        paragraphs[i] = text("Pinnacles", "interpretation", numbers[i]);
    }
    if (numbers[2] == 1)
        paragraphs[2] += lineBreak;
    return Reading{QStringLiteral("Pinnacle Phases") + lineBreak,
                   ReadingText{heading(QStringLiteral("Pinnacle Phases") + twoBreaks),
                               plain(explanation("Pinnacles") + twoBreaks, colors::darkCyan)} +
                       linesAndParagraphs(lines, paragraphs) + darkRedClosing()};
}

// The boxes are read untrimmed, and only English month names score, so a month typed as "5" gives
// 0 here even though the Pinnacles accept it. Example: day 29 gives 2, May gives 5 and 1999 gives
// 1, so the numbers are |5-2|=3, |1-2|=1, |3-1|=2 and |1-5|=4.
FourNumbers challengeNumbers(const PersonFields& fields)
{
    const int day = challengeDay(fields.day);
    const int month = monthNameValue(fields.month);
    const int year = challengeYear(fields.year);
    const int first = qAbs(month - day);
    const int second = qAbs(year - day);
    return {first, second, qAbs(first - second), qAbs(year - month)};
}

QString challengeLine(int index, int value)
{
    return QStringLiteral("%1 Challenge Number is %2")
        .arg(QLatin1String(ordinals[index]))
        .arg(value);
}

// The label and the heading both hold the four numbers joined by spaces, e.g. "3 1 2 4".
std::optional<Reading> Challenges(const PersonFields& fields, NumerologyState& state, QDate)
{
    const FourNumbers numbers = challengeNumbers(fields);
    QStringList summary;
    std::array<QString, 4> lines, paragraphs;
    for (int i = 0; i < 4; ++i) {
        summary << QString::number(numbers[i]);
        lines[i] = challengeLine(i, numbers[i]);
        paragraphs[i] = text("Challenges", "interpretation", numbers[i]);
    }
    state.labels[QStringLiteral("lblChallenge")] = summary.join(QLatin1Char(' '));
    return Reading{QStringLiteral("Challenge Number"),
                   ReadingText{heading(QStringLiteral("Your Challenge Numbers are: ") +
                                       summary.join(QLatin1Char(' ')) + twoBreaks),
                               plain(explanation("Challenges") + twoBreaks, colors::darkCyan)} +
                       linesAndParagraphs(lines, paragraphs) + darkRedClosing()};
}

// Each part is reduced as digits, and the Life Path is the reduced digits of their total. Month 5,
// day 2 and year 1 give 8, with ages 0-28, 29-55 and 56 on.
LifePathPeriodsOf lifePathPeriods(const PersonFields& fields, int year)
{
    const int month = MonthValue(fields.month.trimmed());
    const int day = ReduceDigits(fields.day.trimmed());
    const int birthYear = ReduceDigits(fields.year.trimmed());
    const int lifePath = ReduceDigits(QString::number(month + day + birthYear));
    const PeriodRow row = periodRow(lifePath);
    const int age = ageInYear(fields, year);
    return {
        lifePath,
        currentPeriod(row, age),
        {month, day, birthYear},
        {row.firstEnd, row.secondEnd},
        {QStringLiteral("Life Path Period 1 from age 0 - %1 is %2").arg(row.firstEnd).arg(month),
         QStringLiteral("Life Path Period 2 from age %1 - %2 is %3")
             .arg(row.firstEnd + 1)
             .arg(row.secondEnd)
             .arg(day),
         QStringLiteral("Life Path Period 3 from age %1 on is %2")
             .arg(row.secondEnd + 1)
             .arg(birthYear)}};
}

// The age comes from the current calendar year, so the period in force changes at New Year, not on
// the birthday.
std::optional<Reading> LifePathPeriods(const PersonFields& fields, NumerologyState& state,
                                       QDate today)
{
    const LifePathPeriodsOf periods = lifePathPeriods(fields, today.year());
    // The paragraph of a first period has always begun with a blank.
    const QString interpretation = (periods.lifePath == 1 ? QStringLiteral(" ") : QString()) +
                                   text("LifePathPeriods", "interpretation", periods.lifePath);
    ReadingText pieces{heading(QStringLiteral("Your Current LifePath Period Number is: ") +
                               QString::number(periods.current) +
                               lineBreak.repeated(headingBreaks(state.ComprehensiveMode))),
                       plain(explanation("LifePathPeriods") + twoBreaks, colors::darkCyan),
                       plain(interpretation + twoBreaks, colors::darkCyan)};
    // Each period's paragraph is keyed by its position, 1 to 3, not by the period's number.
    for (int i = 0; i < 3; ++i)
        pieces << redLine(periods.lines[i])
               << plain(text("LifePathPeriods", "period", i + 1) + twoBreaks, colors::darkRed);
    return Reading{QStringLiteral("LifePath Periods"), pieces + darkRedClosing()};
}

QList<TextKey> pinnacleTexts()
{
    return QList<TextKey>{{group, "Pinnacles", "explanation", {}}} +
           valueKeys(group, "Pinnacles", "interpretation", reducedValues());
}

QList<TextKey> challengeTexts()
{
    return QList<TextKey>{{group, "Challenges", "explanation", {}}} +
           valueKeys(group, "Challenges", "interpretation", {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

QList<TextKey> lifePathPeriodTexts()
{
    return QList<TextKey>{{group, "LifePathPeriods", "explanation", {}}} +
           valueKeys(group, "LifePathPeriods", "period", {1, 2, 3}) +
           valueKeys(group, "LifePathPeriods", "interpretation", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
}
