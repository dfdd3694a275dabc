/*
 * Sorts the characters of the whole name into four planes by fixed letter sets. Each count becomes
 * a truncated percentage of all the characters and is rated against that plane's own bands.
 * planesOf gives the shares and the dominant plane to any caller; Planes turns them into a label
 * and a reading whose fixed sections print in dark red bold. planeRating rates a share by plane
 * name from the same table.
 */
#include "numerology/numbers/planes.h"

#include "numerology/number_reading.h"
#include "numerology/numbers/name_numbers.h"

#include <algorithm>

namespace {

const QString group = QStringLiteral("planes");
const QString twoBreaks = lineBreak.repeated(2);

struct Plane {
    const char* name;
    const char* letters;
    int averageFrom; // the first percentage that is "Average"
    int strongFrom;  // the first that is "Strong"
};

// Capital letters only, and each plane has its own bands: a Mental share of 30 is Average (26 to
// 32), while a Physical 30 is Strong (24 and up).
constexpr Plane planeTable[] = {
    {"Mental", "AGHJLNP", 26, 33},
    {"Physical", "DEMW", 18, 24},
    {"Emotional", "BIORSTXZ", 21, 35},
    {"Intuitive", "CFKQUVY", 12, 18},
};

QString rating(const Plane& plane, int percent)
{
    // Strong is checked first, so a share at or above strongFrom never falls into Average.
    return percent >= plane.strongFrom    ? QStringLiteral("Strong")
           : percent >= plane.averageFrom ? QStringLiteral("Average")
                                          : QStringLiteral("Weak");
}

} // namespace

QString planeRating(const QString& plane, int percent)
{
    // Matches the name exactly, case included; an unknown name gives empty text.
    for (const Plane& row : planeTable)
        if (plane == QLatin1String(row.name))
            return rating(row, percent);
    return {};
}

namespace {

// The plane whose share is greater than every other's, in table order; none on a tie.
QString dominantPlane(const QList<PlaneShare>& planes)
{
    for (const PlaneShare& plane : planes) {
        // Strictly greater than every other share, so a tie at the top gives no plane: Mental 30
        // and Emotional 30 leave dominant empty and the heading ends at "towards ".
        const bool above = std::all_of(planes.begin(), planes.end(), [&](const PlaneShare& other) {
            return &other == &plane || plane.percent > other.percent;
        });
        if (above)
            return plane.name;
    }
    return {};
}

QString text(const char* part)
{
    return paragraph({group, "Planes", QString::fromLatin1(part), {}});
}

ReadingPiece redBold(const QString& text)
{
    // Bold dark red, used for every fixed section below the summary.
    return {text, true, colors::darkRed};
}

} // namespace

PlanesOf planesOf(const QString& fullName)
{
    PlanesOf result;
    for (const Plane& plane : planeTable) {
        const QLatin1String letters(plane.letters);
        // Case-sensitive membership test; the divisor below is every character, so spaces or other
        // characters inside a part lower every share.
        const qint64 count = std::count_if(fullName.begin(), fullName.end(),
                                           [&](QChar c) { return letters.contains(c); });
        // Wide enough for any name; a name of no characters has no share anywhere.
        const int percent = fullName.isEmpty() ? 0 : int(count * 100 / fullName.size());
        result.planes.append({QString::fromLatin1(plane.name), percent, rating(plane, percent),
                              int(count), plane.averageFrom, plane.strongFrom});
    }
    result.dominant = dominantPlane(result.planes);
    result.characters = int(fullName.size());
    return result;
}

std::optional<Reading> Planes(const PersonFields& fields, NumerologyState& state, QDate)
{
    const PlanesOf planes = planesOf(FullName(fields));
    QStringList label, summary;
    for (const PlaneShare& plane : planes.planes) {
        // Percent and rating for each plane in table order, such as "100 Strong 0 Weak 0 Weak 0
        // Weak".
        label << QString::number(plane.percent) << plane.rating;
        summary << QStringLiteral("%1 Ability %2 - %3")
                       .arg(plane.name)
                       .arg(plane.percent)
                       .arg(plane.rating);
    }
    state.labels[QStringLiteral("lblPersonalAspects")] = label.join(QLatin1Char(' '));
    ReadingText pieces{{QStringLiteral("Your Planes of Expression is towards ") + planes.dominant +
                        twoBreaks + QStringLiteral("Your Personal Aspects: ") + lineBreak +
                        summary.join(QStringLiteral(" ") + lineBreak) + twoBreaks}};
    // The general words belong to the single reading only.
    if (!state.ComprehensiveMode)
        pieces << ReadingPiece{text("explanation") + twoBreaks};
    // The sections run Physical, Mental, Emotional, Intuitive, which is not the order of the
    // table.
    pieces << redBold(QStringLiteral("Plane of expression: Physical (body):") + lineBreak)
           << redBold(text("physical") + twoBreaks)
           << redBold(QStringLiteral("Planes of expression: Mental (mind): ") + lineBreak)
           << redBold(text("mental") + twoBreaks)
           << redBold(QStringLiteral("Plane of Expression: Emotional (heart): ") + lineBreak)
           << redBold(text("emotional") + twoBreaks)
           << redBold(QStringLiteral("Plane of Expression: Intuitive (spirit):") + lineBreak)
           << redBold(text("intuitive") + twoBreaks);
    return Reading{QStringLiteral("Personal Aspects"), pieces + darkRedClosing()};
}

QList<TextKey> planeTexts()
{
    QList<TextKey> keys;
    // The five paragraphs Planes reads, none of them chosen by value.
    for (const char* part : {"explanation", "physical", "mental", "emotional", "intuitive"})
        keys.append({group, "Planes", QString::fromLatin1(part), {}});
    return keys;
}
