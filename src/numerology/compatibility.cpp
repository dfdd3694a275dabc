/*
 * Compares two people's core numbers pair by pair and turns the comparison into text.
 * compatibilityOf builds a chart for each person and reads five values from each chart's core
 * list: Life Path, Destiny, Soul Urge, Inner Dreams and Maturity. It rates every pair through the
 * family table and fetches each pair's paragraphs from the compatibility texts. It then tallies
 * the ratings, collects the values both people hold, and weighs a balance over the four pairs
 * after the Life Path; the Life Path rating and that balance together pick the closing paragraph.
 * compatibilityTexts lists every key the reading can ask for, and the functions at the end format
 * a finished Compatibility.
 */
#include "numerology/compatibility.h"

#include "numerology/chart.h"
#include "numerology/helpers.h"

#include <QLocale>
#include <algorithm>

namespace {

const QString group = QStringLiteral("compatibility");

// The ratings of the pairs of values 1 to 9: N natural match (one family: 1-5-7, 2-4-8,
// 3-6-9), C compatible, U neutral, X challenging.
constexpr const char* ratingTable[9] = {
    //  1 2 3 4 5 6 7 8 9
    "NCCXNUNXU", // 1
    "CNUNUCCNC", // 2
    "CUNXCNUUN", // 3
    "XNXNXCCNU", // 4
    "NUCXNXNCU", // 5
    "UCNCXNXCN", // 6
    "NCUCNXNXC", // 7
    "XNUNCCXNX", // 8
    "UCNUUNCXN", // 9
};

struct CoreRow {
    const char* id;
    const char* title;
    const char* texts; // the number's name in the texts
};

// The order here is the order of the pairs in the reading. Life Path must stay first, since
// balanceOf skips index 0 and compatibilityOf takes the closing's rating from pairs.front().
constexpr CoreRow rows[] = {
    {"life-path", "Life Path", "LifePath"}, {"destiny", "Destiny", "Destiny"},
    {"soul-urge", "Soul Urge", "SoulUrge"}, {"inner-dreams", "Inner Dreams", "InnerDreams"},
    {"maturity", "Maturity", "Maturity"},
};

// Both arrays are indexed by int(PairRating) and int(Balance), so they must follow the enums'
// order. They also spell the text keys of the rating paragraphs and of the closings.
const char* const ratingKeys[] = {"natural", "compatible", "neutral", "challenging"};
const char* const balanceKeys[] = {"harmonious", "mixed", "strained"};

// Both values go to their roots and the smaller comes first, so the key matches one of the Life
// Path pairs compatibilityTexts lists: 11 and 7 become 2 and 7, giving "2-7", the same key as 7
// and 11.
QString pairKey(int first, int second)
{
    const int a = withoutMaster(first), b = withoutMaster(second);
    return QStringLiteral("%1-%2").arg(qMin(a, b)).arg(qMax(a, b));
}

QString text(const QString& number, const QString& part, const QString& value = {})
{
    return paragraph({group, number, part, value});
}

// Finds the number by its command-line id. An id not in the chart, or a value that is not a plain
// integer such as "none", yields 0, which pairRating rates as neutral.
int coreValue(const Chart& chart, const char* id)
{
    for (const ChartNumber& number : chart.core)
        if (number.id == QLatin1String(id))
            return number.value.toInt();
    return 0;
}

// The Life Path paragraph is chosen by the two roots, every other number's by its rating; the
// explanation depends on the number alone. masters is left empty here for the caller to fill.
PairReading pairOf(const CoreRow& row, int first, int second)
{
    PairReading pair{row.id, row.title, first, second, pairRating(first, second), {}, {}, {}};
    const QString number = QLatin1String(row.texts);
    pair.explanation = text(number, QStringLiteral("explanation"));
    pair.paragraph = number == u"LifePath"
                         ? text(number, QStringLiteral("pair"), pairKey(first, second))
                         : text(number, QLatin1String(ratingKeys[int(pair.rating)]));
    // The Life Path texts have a pair of their own for two equal numbers; the others add
    // what one number twice means.
    if (first == second && number != u"LifePath")
        pair.paragraph += QLatin1Char(' ') + text(number, QStringLiteral("same"));
    return pair;
}

// What to call each of the two: their first names, or their whole names when those agree.
std::pair<QString, QString> callNames(const Compatibility& c)
{
    if (c.first.firstName == c.second.firstName)
        return {displayName(c.first), displayName(c.second)};
    return {c.first.firstName, c.second.firstName};
}

// A master is shown with the root it is rated as: 22 gives "22 (read as 4)", 7 gives "7".
QString shownValue(int value)
{
    return value == 11 || value == 22
               ? QStringLiteral("%1 (read as %2)").arg(value).arg(withoutMaster(value))
               : QString::number(value);
}

// A sentence for each master number of the pair, naming whose it is.
QStringList mastersOf(const PairReading& pair, const Compatibility& c)
{
    const auto [one, other] = callNames(c);
    QStringList sentences;
    for (const auto& [value, holder] : {std::pair{pair.first, one}, std::pair{pair.second, other}})
        if (value == 11 || value == 22)
            sentences << QStringLiteral("%1's %2 is %3. ").arg(holder, pair.title).arg(value) +
                             text("Master", QString::number(value));
    return sentences;
}

// Index 0, the Life Path pair, is left out and the other four decide. For example, Natural,
// Compatible, Neutral and Natural give good = 3 with no challenging pair, so Harmonious. One
// Challenging with three Natural gives Mixed, and two Challenging give Strained whatever the rest
// are.
Balance balanceOf(const QList<PairReading>& pairs)
{
    std::array<int, 4> counts{};
    for (qsizetype i = 1; i < pairs.size(); ++i)
        ++counts[int(pairs[i].rating)];
    const int challenging = counts[int(PairRating::Challenging)];
    if (challenging >= 2)
        return Balance::Strained;
    const int good = counts[int(PairRating::Natural)] + counts[int(PairRating::Compatible)];
    return challenging == 0 && good >= 3 ? Balance::Harmonious : Balance::Mixed;
}

} // namespace

// Both values are rated by their roots, so 11 and 7 are looked up as 2 and 7, in
// ratingTable[1][6]. A root outside 1 to 9, such as the 0 of a missing number, is Neutral.
PairRating pairRating(int first, int second)
{
    const int a = withoutMaster(first), b = withoutMaster(second);
    if (a < 1 || a > 9 || b < 1 || b > 9)
        return PairRating::Neutral;
    switch (ratingTable[a - 1][b - 1]) {
    case 'N':
        return PairRating::Natural;
    case 'C':
        return PairRating::Compatible;
    case 'X':
        return PairRating::Challenging;
    default:
        return PairRating::Neutral;
    }
}

QString ratingName(PairRating rating)
{
    // The names are in the order of PairRating, because the rating's integer value indexes them.
    static const char* const names[] = {"natural match", "compatible", "neutral", "challenging"};
    return QLatin1String(names[int(rating)]);
}

Compatibility compatibilityOf(const PersonFields& first, const PersonFields& second, QDate today)
{
    const Chart one = chartOf(first, today), other = chartOf(second, today);
    // result holds the trimmed fields before the loop because mastersOf reads the names from it.
    // The fourth initializer zeroes counts before the loop increments them.
    Compatibility result{first.trimmed(), second.trimmed(), {}, {}, Balance::Mixed, {}, {}};
    QList<int> firstValues, secondValues;
    for (const CoreRow& row : rows) {
        PairReading pair = pairOf(row, coreValue(one, row.id), coreValue(other, row.id));
        pair.masters = mastersOf(pair, result);
        ++result.counts[int(pair.rating)];
        firstValues << pair.first;
        secondValues << pair.second;
        result.pairs << pair;
    }
    // Values are compared as they stand, so an 11 on one side and a 2 on the other are not shared.
    // Zeros from missing numbers are skipped, and each value enters once.
    for (int value : std::as_const(firstValues))
        if (value > 0 && secondValues.contains(value) && !result.shared.contains(value))
            result.shared << value;
    std::sort(result.shared.begin(), result.shared.end());
    result.balance = balanceOf(result.pairs);
    // The closing key joins the Life Path pair's rating with the balance, for example
    // "natural/harmonious".
    result.closing = text(
        QStringLiteral("Closing"),
        QStringLiteral("%1/%2").arg(QLatin1String(ratingKeys[int(result.pairs.front().rating)]),
                                    QLatin1String(balanceKeys[int(result.balance)])));
    return result;
}

// This must list every key the functions above can request. That is five explanations, the 45
// unordered Life Path pairs of roots 1 to 9, the "same" text and one text per rating for each of
// the other four numbers, both master texts, and the twelve rating/balance closings.
QList<TextKey> compatibilityTexts()
{
    QList<TextKey> keys;
    for (const CoreRow& row : rows)
        keys.append({group, row.texts, QStringLiteral("explanation"), {}});
    for (int a = 1; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            keys.append({group, "LifePath", "pair", pairKey(a, b)});
    for (const CoreRow& row : rows)
        if (row.texts != std::string_view("LifePath"))
            for (const char* part : {"same", "natural", "compatible", "neutral", "challenging"})
                keys.append({group, row.texts, QLatin1String(part), {}});
    keys.append({group, "Master", "11", {}});
    keys.append({group, "Master", "22", {}});
    for (const char* rating : ratingKeys)
        for (const char* balance : balanceKeys)
            keys.append({group,
                         "Closing",
                         QStringLiteral("%1/%2").arg(QLatin1String(rating), QLatin1String(balance)),
                         {}});
    return keys;
}

QString pairHeading(const PairReading& pair, const Compatibility& c)
{
    const auto [one, other] = callNames(c);
    return QStringLiteral("%1: %2 %3 and %4 %5, %6")
        .arg(pair.title, one, shownValue(pair.first), other, shownValue(pair.second),
             ratingName(pair.rating));
}

// Only ratings that occur are named, each verb agreeing with its count, and the parts are joined
// as an English list. The fixed "five" matches the five entries of rows.
QString ratingCounts(const Compatibility& c)
{
    static const char* const plural[] = {"are natural matches", "are compatible", "are neutral",
                                         "are challenging"};
    static const char* const single[] = {"is a natural match", "is compatible", "is neutral",
                                         "is challenging"};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        if (c.counts[i] > 0)
            parts << QStringLiteral("%1 %2")
                         .arg(c.counts[i])
                         .arg(QLatin1String(c.counts[i] == 1 ? single[i] : plural[i]));
    return QStringLiteral("Of your five pairs, %1.")
        .arg(QLocale(QLocale::English, QLocale::UnitedKingdom).createSeparatedList(parts));
}

QString sharedNumbers(const Compatibility& c)
{
    if (c.shared.isEmpty())
        return QStringLiteral("You share none of these numbers.");
    QStringList values;
    for (int value : c.shared)
        values << QStringLiteral("the ") + QString::number(value);
    return QStringLiteral("You both hold %1 among these numbers: common ground in your charts.")
        .arg(QLocale(QLocale::English, QLocale::UnitedKingdom).createSeparatedList(values));
}

// The text is three header lines and a blank, then each pair's heading, explanation, paragraph and
// master sentences followed by a blank, then the overall picture. The joined text ends with a
// newline.
QString compatibilityText(const Compatibility& c)
{
    QStringList lines{QStringLiteral("Compatibility of %1 and %2")
                          .arg(displayName(c.first), displayName(c.second)),
                      QStringLiteral("%1, born %2 %3 %4")
                          .arg(displayName(c.first), c.first.day, c.first.month, c.first.year),
                      QStringLiteral("%1, born %2 %3 %4")
                          .arg(displayName(c.second), c.second.day, c.second.month, c.second.year),
                      QString()};
    for (const PairReading& pair : c.pairs) {
        lines << pairHeading(pair, c) << pair.explanation << pair.paragraph;
        lines += pair.masters;
        lines << QString();
    }
    lines << QStringLiteral("The overall picture") << ratingCounts(c) << sharedNumbers(c)
          << c.closing;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
