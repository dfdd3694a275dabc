/*
 * Builds the Chart a person's chart page is drawn from. chartOf first runs every numbering entry
 * in comprehensive mode against one NumerologyState, keeping each entry's recorded steps. It then
 * reads the core numbers out of the state's labels and adds the Pinnacle, Challenge and period
 * bands, the Essence for each age, and the letter counts, Karmic Lessons and Hidden Passion
 * details. The remaining numbers come next, and last the values shared by several lasting numbers.
 * The steps must run in that order: others reads the age and letter details, and addRecurring
 * reads both the core and other numbers.
 */
#include "numerology/chart.h"

#include "numerology/numbers.h"
#include "numerology/numbers/cycles.h"
#include "numerology/numbers/essence.h"
#include "numerology/numbers/lessons_and_debts.h"
#include "numerology/numbers/name_numbers.h"
#include "numerology/numbers/personal_numbers.h"

#include <QHash>
#include <QLocale>

namespace {

const QString group = QStringLiteral("keynotes");

// One core number: its chart id and title, its name in the keynotes, the state label holding its
// value, and how it is worked out.
struct CoreRow {
    const char* id;
    const char* title;
    const char* keynotes; // the number's name in the keynotes
    const char* label;    // where its own reading leaves the value
    const char* method;
};

// Six core numbers in display order. Birthday and Maturity show no method.
constexpr CoreRow coreRows[] = {
    {"life-path", "Life Path", "LifePath", "lblLifePath", "birth date"},
    {"destiny", "Destiny", "Destiny", "lblDestiny", "all letters"},
    {"soul-urge", "Soul Urge", "SoulUrge", "lblSoulUrge", "vowels"},
    {"inner-dreams", "Inner Dreams", "InnerDreams", "lblInnerDreams", "consonants"},
    {"birthday", "Birthday", "Birthday", "lblBirthDay", ""},
    {"maturity", "Maturity", "Maturity", "lblMaturity", ""},
};

// The numbers a person keeps for life, among which a value may recur.
const QStringList lasting{"life-path",      "destiny",           "soul-urge", "inner-dreams",
                          "birthday",       "maturity",          "balance",   "rational-thought",
                          "hidden-passion", "subconscious-self", "le-bridge", "hp-bridge"};

// Runs every number as the Comprehensive Reading does, each with its working noted.
QHash<QString, Working> runAll(const PersonFields& fields, NumerologyState& state, QDate today)
{
    // A fresh recorder is made for each entry, and its steps are stored under that entry's id once
    // the entry has run.
    QHash<QString, Working> workings;
    for (const NumberEntry& entry : numberEntries()) {
        WorkingRecorder recorder;
        entry.run(fields, state, today);
        workings.insert(entry.id, recorder.steps);
    }
    return workings;
}

// The cycles' steps and the letters' counts say nothing a chart draws better.
const QStringList stepless{"challenges",     "life-path-periods", "essence",
                           "planes",         "pinnacles",         "hidden-passion",
                           "karmic-lessons", "subconscious-self"};

// Keeps the first space-separated word after trimming: "  12 x" gives "12".
QString firstWord(const QString& text)
{
    return text.trimmed().section(QLatin1Char(' '), 0, 0);
}

// One Join step for each source of the debt, showing its title and total.
Working debtWorking(const KarmicDebtFound& found)
{
    Working working;
    for (const KarmicDebtSource& source : found.sources)
        working.append({WorkingStep::Join, {{source.title, source.total}}, source.total});
    return working;
}

// Values joined by commas, such as "2, 5", or "none" when the list is empty.
QString listed(const QList<int>& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

// Builds the other numbers from state labels and the chart's age, lesson and Hidden Passion
// fields, then attaches each one's steps. Karmic Debt gets its own steps and the ids in stepless
// get none. The rest get the steps runAll recorded under their id, or an empty list if there are
// none.
QList<ChartNumber> others(const PersonFields& fields, const NumerologyState& state, QDate today,
                          const Chart& chart, const QHash<QString, Working>& workings)
{
    const auto label = [&](const char* name) { return state.labels.value(name).trimmed(); };
    const KarmicDebtFound debt = karmicDebtOf(state);
    const auto row = [](const char* id, const QString& title, const QString& value,
                        const QString& method = {}) {
        return ChartNumber{QLatin1String(id), title, value, {}, method, {}};
    };
    const QList<ChartNumber> rows{
        row("balance", "Balance", label("lblBalanceNumber"), "initials"),
        row("rational-thought", "Rational Thought", firstWord(label("lblRationalThoughtNumber"))),
        row("hidden-passion", "Hidden Passion", label("lblHiddenPassionNumber"),
            QStringLiteral("letter %1, %2 times")
                .arg(chart.hiddenPassionLetter)
                .arg(chart.hiddenPassionCount)),
        row("subconscious-self", "Subconscious Self", label("lblSubconsciousSelfNumber"),
            "values 1\u20139 your letters hold"),
        row("karmic-lessons", "Karmic Lessons", listed(chart.lessons), "values no letter holds"),
        row("karmic-debt", "Karmic Debt", debt.debt ? QString::number(debt.debt) : "none"),
        row("le-bridge", "L/E Bridge", label("lblLEBridgeNumber")),
        row("hp-bridge", "H/P Bridge", label("lblHPBridgeNumber")),
        row("essence", "Essence " + QString::number(today.year()),
            QString::number(essenceNumber(fields, chart.age))),
        row("personal-year", "Personal Year", QString::number(personalYear(fields, today))),
        row("personal-month", "Personal Month", QString::number(personalMonth(fields, today))),
        row("personal-day", "Personal Day", QString::number(personalDay(fields, today))),
    };
    QList<ChartNumber> numbers;
    for (ChartNumber number : rows) {
        number.working = number.id == u"karmic-debt"    ? debtWorking(debt)
                         : stepless.contains(number.id) ? Working{}
                                                        : workings.value(number.id);
        numbers.append(number);
    }
    return numbers;
}

// Pairs the i-th number with the i-th age span.
template <size_t N>
std::array<ChartBand, N> bands(const std::array<int, N>& numbers,
                               const std::array<std::pair<int, int>, N>& ages)
{
    std::array<ChartBand, N> result;
    for (size_t i = 0; i < N; ++i)
        result[i] = {ages[i].first, ages[i].second, numbers[i]};
    return result;
}

void addCycles(Chart& chart, const PersonFields& fields)
{
    const FourNumbers pinnacles = pinnacleNumbers(fields);
    std::array<std::pair<int, int>, 4> pinnacleSpans;
    // Each Pinnacle's ages depend on its index and its number. The Challenges reuse the same
    // spans.
    for (int i = 0; i < 4; ++i) {
        const PinnacleAges ages = pinnacleAges(i, pinnacles[i]);
        pinnacleSpans[i] = {ages.first, ages.last};
    }
    chart.pinnacles = bands(pinnacles, pinnacleSpans);
    chart.challenges = bands(challengeNumbers(fields), pinnacleSpans);
    const LifePathPeriodsOf periods = lifePathPeriods(fields, chart.today.year());
    // Three consecutive periods. With lastAges of 27 and 54 they run 0–27, 28–54 and 55 onward;
    // the -1 end marks the last one as open-ended.
    chart.periods = bands(periods.numbers, {{{0, periods.lastAges[0]},
                                             {periods.lastAges[0] + 1, periods.lastAges[1]},
                                             {periods.lastAges[1] + 1, -1}}});
    // One Essence value for each age from 0 to chartLastAge, indexed by age.
    for (int age = 0; age <= chartLastAge; ++age)
        chart.essence.append(essenceNumber(fields, age));
}

void addLetters(Chart& chart, const PersonFields& fields, const NumerologyState& state)
{
    // Letter counts are indexed by value. Each value from 1 to 9 with no letter becomes a Karmic
    // Lesson.
    chart.letters = letterValueCounts(fields);
    for (int value = 1; value <= 9; ++value)
        if (chart.letters[value] == 0)
            chart.lessons.append(value);
    chart.hiddenPassion = state.labels.value("lblHiddenPassionNumber").toInt();
    chart.hiddenPassionLetter = hiddenPassionLetter(fields);
    const QString name = FullName(fields);
    // The letter's count in the full name. The ties are the other characters of the name with
    // exactly that count, each added once.
    chart.hiddenPassionCount = int(name.count(chart.hiddenPassionLetter));
    for (QChar c : name)
        if (c != chart.hiddenPassionLetter && !chart.hiddenPassionTies.contains(c) &&
            name.count(c) == chart.hiddenPassionCount)
            chart.hiddenPassionTies += c;
    chart.planes = planesOf(FullName(fields));
}

// The lasting numbers that share each value, by value.
QMap<int, QStringList> holders(const Chart& chart)
{
    // Groups the titles of lasting numbers by value, core numbers first. Values that are not
    // positive integers, such as "none", are skipped.
    QMap<int, QStringList> holders;
    for (const QList<ChartNumber>* list : {&chart.core, &chart.others})
        for (const ChartNumber& number : *list)
            if (lasting.contains(number.id) && number.value.toInt() > 0)
                holders[number.value.toInt()] << number.title;
    return holders;
}

void addRecurring(Chart& chart)
{
    // A British English list, so three holders read "A, B and C".
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QMap<int, QStringList> all = holders(chart);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QString list = british.createSeparatedList(*it);
        // A value held three or more times goes to recurring, and one held twice goes to twice. A
        // value held once is not reported.
        if (it->size() >= 3)
            chart.recurring << QStringLiteral("%1 appears as your %2").arg(it.key()).arg(list);
        else if (it->size() == 2)
            chart.twice << QStringLiteral("%1 as your %2").arg(it.key()).arg(list);
    }
}

} // namespace

QString keynote(const QString& number, int value)
{
    // The keynote paragraph for a number's value, with no further part.
    return paragraph({group, number, QString::number(value), {}});
}

QList<TextKey> keynoteTexts()
{
    QList<TextKey> keys;
    for (const CoreRow& row : coreRows) {
        // Birthday keynotes cover every day from 1 to 31. The other numbers use the reduced
        // values.
        QList<int> values = reducedValues();
        if (row.keynotes == std::string_view("Birthday")) {
            values.clear();
            for (int day = 1; day <= 31; ++day)
                values.append(day);
        }
        for (int value : std::as_const(values))
            keys.append({group, row.keynotes, QString::number(value), {}});
    }
    return keys;
}

Chart chartOf(const PersonFields& fields, QDate today)
{
    // The state's labels are reset and comprehensive mode is set before anything runs, so every
    // entry writes into the same fresh set of labels.
    NumerologyState state;
    state.resetLabels();
    state.ComprehensiveMode = true;
    const QHash<QString, Working> workings = runAll(fields, state, today);

    Chart chart;
    chart.person = fields.trimmed();
    chart.today = today;
    chart.age = ageInYear(fields, today.year());
    for (const CoreRow& row : coreRows) {
        // The label's text is trimmed to give the value. Its integer, 0 if it is not numeric,
        // selects the keynote.
        const QString value = state.labels.value(row.label).trimmed();
        chart.core.append({row.id, row.title, value, keynote(row.keynotes, value.toInt()),
                           QLatin1String(row.method), workings.value(row.id)});
    }
    // The cycles and letters must be filled before others, which reads chart.age, the lessons and
    // the Hidden Passion letter and count.
    addCycles(chart, fields);
    addLetters(chart, fields, state);
    chart.others = others(fields, state, today, chart, workings);
    addRecurring(chart);
    return chart;
}
