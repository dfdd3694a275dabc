/*
 * Renders the compatibility reading of two people as text, JSON or PDF for the command line. Only
 * the JSON is built here. It holds both people, each pair reading with its heading and rating
 * name, the count per rating, the shared numbers and the closing text. Text and pdf come from the
 * compatibility document code.
 */
#include "cli/compatibility_output.h"

#include "document/compatibility_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject personJson(const PersonFields& p)
{
    return {{"first", p.firstName}, {"middle", p.middleName}, {"last", p.lastName},
            {"day", p.day},         {"month", p.month},       {"year", p.year}};
}

QByteArray json(const Compatibility& c)
{
    QJsonArray pairs;
    // The heading is worked out from the pair together with the whole reading rather than read
    // from the pair.
    for (const PairReading& pair : c.pairs)
        pairs.append(QJsonObject{{"id", pair.id},
                                 {"heading", pairHeading(pair, c)},
                                 {"title", pair.title},
                                 {"first", pair.first},
                                 {"second", pair.second},
                                 {"rating", ratingName(pair.rating)},
                                 {"explanation", pair.explanation},
                                 {"paragraph", pair.paragraph},
                                 {"masters", QJsonArray::fromStringList(pair.masters)}});
    QJsonObject counts;
    // Four ratings, 0 to 3, are taken; each rating's name keys the count held at the same position
    // in c.counts.
    for (int i = 0; i < 4; ++i)
        counts.insert(ratingName(PairRating(i)), c.counts[i]);
    QJsonArray shared;
    for (int value : c.shared)
        shared.append(value);
    return QJsonDocument(QJsonObject{{"first", personJson(c.first)},
                                     {"second", personJson(c.second)},
                                     {"pairs", pairs},
                                     {"counts", counts},
                                     {"shared", shared},
                                     {"closing", c.closing}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

const QStringList& compatibilityFormats()
{
    static const QStringList formats{"text", "json", "pdf"};
    return formats;
}

QByteArray formatCompatibility(const QString& format, const Compatibility& c)
{
    if (format == u"json")
        return json(c);
    if (format == u"pdf")
        return compatibilityPdf(c);
    // Any format other than json or pdf yields the text, encoded as UTF-8.
    return compatibilityText(c).toUtf8();
}
