/*
 * Turns a computed chart into bytes for the command line. JSON is built here, while pdf and the
 * picture formats are handed to the chart page code. The JSON nests the person, today's date and
 * age, the core and other numbers with each working step, the timeline bands, and the letter
 * counts and planes. Small helpers build each part from the bottom up, and json() puts them
 * together into one indented document.
 */
#include "cli/chart_output.h"

#include "document/chart_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString kindName(WorkingStep::Kind kind)
{
    // The enum value indexes this array directly, so the names must keep the order of
    // WorkingStep::Kind.
    static const char* const names[] = {"digits", "sum", "difference", "join"};
    return QLatin1String(names[kind]);
}

QJsonObject numberJson(const ChartNumber& number)
{
    QJsonArray steps;
    for (const WorkingStep& step : number.working) {
        QJsonArray terms;
        for (const WorkingTerm& term : step.terms)
            terms.append(QJsonObject{{"label", term.label}, {"value", term.value}});
        steps.append(
            QJsonObject{{"kind", kindName(step.kind)}, {"terms", terms}, {"result", step.result}});
    }
    // working holds the steps as one line of text, while steps keeps each step's kind, labelled
    // terms and result separately.
    QJsonObject object{{"id", number.id},
                       {"title", number.title},
                       {"value", number.value},
                       {"working", workingLine(number.working)},
                       {"steps", steps}};
    // keynote and from appear only when non-empty, so a reader of the JSON must treat both as
    // optional.
    if (!number.keynote.isEmpty())
        object.insert("keynote", number.keynote);
    if (!number.method.isEmpty())
        object.insert("from", number.method);
    return object;
}

QJsonArray numbersJson(const QList<ChartNumber>& numbers)
{
    QJsonArray array;
    for (const ChartNumber& number : numbers)
        array.append(numberJson(number));
    return array;
}

// A template so it takes whatever container pinnacles, challenges and periods each use, provided
// it yields ChartBand.
template <typename Bands> QJsonArray bandsJson(const Bands& bands)
{
    QJsonArray array;
    // A negative to is written as JSON null; a band from 36 with to -1 becomes "from": 36, "to":
    // null.
    for (const ChartBand& band : bands)
        array.append(QJsonObject{{"from", band.from},
                                 {"to", band.to < 0 ? QJsonValue() : QJsonValue(band.to)},
                                 {"number", band.number}});
    return array;
}

QJsonArray intsJson(const QList<int>& values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonObject lettersJson(const Chart& chart)
{
    QJsonObject counts;
    // Keys run from "1" to "9" and letters is indexed by the digit itself, so index 0 is never
    // read here.
    for (int value = 1; value <= 9; ++value)
        counts.insert(QString::number(value), chart.letters[value]);
    QJsonArray planes;
    for (const PlaneShare& plane : chart.planes.planes)
        planes.append(QJsonObject{{"name", plane.name},
                                  {"letters", plane.letters},
                                  {"percent", plane.percent},
                                  {"rating", plane.rating}});
    // The single hidden passion letter is converted to a QString so that it is written as a JSON
    // string.
    return {{"counts", counts},
            {"karmicLessons", intsJson(chart.lessons)},
            {"hiddenPassion", chart.hiddenPassion},
            {"hiddenPassionLetter", QString(chart.hiddenPassionLetter)},
            {"characters", chart.planes.characters},
            {"planes", planes},
            {"dominantPlane", chart.planes.dominant}};
}

QByteArray json(const Chart& chart)
{
    const PersonFields& p = chart.person;
    const QJsonObject person{{"first", p.firstName}, {"middle", p.middleName}, {"last", p.lastName},
                             {"day", p.day},         {"month", p.month},       {"year", p.year}};
    const QJsonObject timeline{{"pinnacles", bandsJson(chart.pinnacles)},
                               {"challenges", bandsJson(chart.challenges)},
                               {"periods", bandsJson(chart.periods)},
                               {"essence", intsJson(chart.essence)}};
    // today is written in ISO form, for example 2027-03-05.
    return QJsonDocument(QJsonObject{{"person", person},
                                     {"today", chart.today.toString(Qt::ISODate)},
                                     {"age", chart.age},
                                     {"core", numbersJson(chart.core)},
                                     {"others", numbersJson(chart.others)},
                                     {"timeline", timeline},
                                     {"letters", lettersJson(chart)},
                                     {"recurring", QJsonArray::fromStringList(chart.recurring)},
                                     {"twice", QJsonArray::fromStringList(chart.twice)}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

const QStringList& chartFormats()
{
    static const QStringList formats{"pdf", "png", "svg", "json"};
    return formats;
}

// Formats are matched exactly; anything that is neither json nor pdf, png and svg included, goes
// to chartPicture with the format name.
QByteArray formatChart(const QString& format, const Chart& chart)
{
    if (format == u"json")
        return json(chart);
    if (format == u"pdf")
        return chartPdf(chart, chartTitle(chart));
    return chartPicture(chart, format);
}
