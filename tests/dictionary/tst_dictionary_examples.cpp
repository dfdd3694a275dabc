// The worked examples of the dictionary pages, recomputed through the numbers of the
// reading window. A page marks an example on the element that holds it:
//   data-example="life-path destiny le-bridge"  the numbers clicked, in order, on a fresh
//                                                window; the last one is the one stated
//   data-first, data-middle (optional), data-last, data-day, data-month, data-year
//   data-today (optional)                        the day of the clicks, as YYYY-MM-DD; the
//                                                test's own day when it is left out
//   data-result                                  what the page says the last number is
//   data-ages (optional)                         for pinnacles and life-path-periods: the
//                                                ages the page gives each phase
//
// What data-result holds depends on the last number:
//   life-path, birthday, destiny, soul-urge, inner-dreams, maturity, balance,
//   rational-thought, hidden-passion, karmic-lessons, subconscious-self, karmic-debt,
//   le-bridge, hp-bridge
//                      the number's label, whole or its first words: "14"
//   challenges         the four Challenges in order, as the label writes them: "2 3 1 5"
//   pinnacles          the four Pinnacles in order: "8 4 3 2"
//   life-path-periods  the values of the three periods in order: "3 5 8"; or a single
//                      number, the period in force in the year of the day (1, 2 or 3, 0
//                      before birth), as the reading's heading gives it: "2"
//   personal-year, personal-month, personal-day
//                      the number of the day's year, month or date: "9"
//   essence            the Essence of the day's calendar year: "5"
//   planes             the plane the reading says the name leans towards: "Mental"; one
//                      plane's percentage and rating: "Mental 60 Strong"; or all four as
//                      the label writes them, Mental, Physical, Emotional and Intuitive:
//                      "60 Strong 13 Weak 13 Weak 13 Average"
// data-ages gives, phase after phase, the first and last age as the reading's lines state
// them, and the first age alone for the last phase, which has no end:
// pinnacles "0-28 33-41 43-51 53", life-path-periods "0-29 30-56 57".
// A number of the present (the personal numbers, the Essence, the period in force) is
// worked out for the day of the clicks, and the text must say that day's year.
#include "numerology/compatibility.h"
#include "numerology/numbers.h"
#include "numerology/numbers/cycles.h"
#include "numerology/numbers/essence.h"
#include "numerology/numbers/name_numbers.h"
#include "numerology/numbers/personal_numbers.h"
#include "numerology/numbers/planes.h"
#include "person/date_lists.h"
#include "person/person_record.h"
#include "person/validate_person.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using Attributes = QMap<QString, QString>;

// The pages mark at least this many examples; fewer means marks were lost.
constexpr qsizetype markedExamplesFloor = 150;

// The day of the clicks when a mark gives none.
const QDate today(2026, 12, 12);

const QStringList requiredAttributes{"data-example", "data-first", "data-last",  "data-day",
                                     "data-month",   "data-year",  "data-result"};
const QStringList optionalAttributes{"data-middle", "data-today", "data-ages"};
// A compatibility example names a second person as well, and states the Life Path pair:
// "7 5 natural match", the first person's Life Path, the second's and their rating.
const QString compatibilityExample = QStringLiteral("compatibility");
const QStringList partnerAttributes{"data-partner-first", "data-partner-middle",
                                    "data-partner-last",  "data-partner-day",
                                    "data-partner-month", "data-partner-year"};

// The label each number writes its result to.
const QMap<QString, QString>& labelOfNumber()
{
    static const QMap<QString, QString> labels{
        {"life-path", "lblLifePath"},
        {"birthday", "lblBirthDay"},
        {"destiny", "lblDestiny"},
        {"soul-urge", "lblSoulUrge"},
        {"inner-dreams", "lblInnerDreams"},
        {"maturity", "lblMaturity"},
        {"balance", "lblBalanceNumber"},
        {"rational-thought", "lblRationalThoughtNumber"},
        {"hidden-passion", "lblHiddenPassionNumber"},
        {"karmic-lessons", "lblKarmicLessonsNumber"},
        {"subconscious-self", "lblSubconsciousSelfNumber"},
        {"karmic-debt", "lblKarmicDebtNumbers"},
        {"le-bridge", "lblLEBridgeNumber"},
        {"hp-bridge", "lblHPBridgeNumber"},
        {"challenges", "lblChallenge"},
        {"personal-year", "lblPersonal"},
        {"planes", "lblPersonalAspects"},
    };
    return labels;
}

// The numbers with a label that is not compared by its first words: the Personal Year's
// holds words before the number, the planes' a form data-result need not take, and every
// one of the four Challenges counts. resultOf reads them, whole.
const QStringList& numbersReadWhole()
{
    static const QStringList ids{"challenges", "personal-year", "planes"};
    return ids;
}

// The numbers that write no label at all.
const QStringList& numbersWithoutLabel()
{
    static const QStringList ids{"pinnacles", "life-path-periods", "personal-month", "personal-day",
                                 "essence"};
    return ids;
}

// Every number this test can compare, and the compatibility of two people.
QStringList knownNumbers()
{
    return labelOfNumber().keys() + numbersWithoutLabel() + QStringList{compatibilityExample};
}

// The numbers whose phases have ages a page can state.
const QStringList& numbersWithAges()
{
    static const QStringList ids{"pinnacles", "life-path-periods"};
    return ids;
}

struct Example {
    QString page;
    Attributes attributes;
    QString text;    // what the element says, tags removed
    QString problem; // a mark this test cannot read as written
};

QString pagesDir()
{
    return QStringLiteral(ZORVANE_PAGES_DIR);
}

QString withoutTags(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.remove(tag).simplified();
}

// Every element of the page whose start tag carries data-example, in page order.
QList<Example> examplesOfPage(const QString& page, const QString& html)
{
    static const QRegularExpression startTag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)(\\s[^>]*)>"));
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z][A-Za-z0-9-]*)\\s*=\\s*\"([^\"]*)\""));
    QList<Example> examples;
    for (const auto& tag : startTag.globalMatch(html)) {
        const QString attributeText = tag.captured(2);
        if (!attributeText.contains(QStringLiteral("data-example"), Qt::CaseInsensitive))
            continue;
        Example example{page, {}, {}, {}};
        if (attributeText.count(QStringLiteral("data-example")) != 1)
            example.problem = QStringLiteral("data-example more than once in one start tag");
        for (const auto& pair : attribute.globalMatch(attributeText))
            example.attributes.insert(pair.captured(1), pair.captured(2));
        // The element ends at the first closing tag of its name: examples sit on elements
        // that do not nest in themselves (a paragraph, a span inside one).
        const qsizetype contentStart = tag.capturedEnd(0);
        const qsizetype end =
            html.indexOf(QStringLiteral("</") + tag.captured(1) + QLatin1Char('>'), contentStart,
                         Qt::CaseInsensitive);
        example.text = withoutTags(html.mid(contentStart, end < 0 ? -1 : end - contentStart));
        examples.append(example);
    }
    // A mark written where the start tags above do not find it would go untested.
    if (html.count(QStringLiteral("data-example"), Qt::CaseInsensitive) != examples.size())
        examples.append({page, {}, {}, QStringLiteral("data-example outside a start tag")});
    return examples;
}

QList<Example> allExamples()
{
    QList<Example> examples;
    const QDir dir(pagesDir());
    for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        examples += examplesOfPage(page, QString::fromUtf8(file.readAll()));
    }
    return examples;
}

QStringList idsOf(const Attributes& attributes)
{
    return attributes.value(QStringLiteral("data-example"))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The person as the entry window's boxes and lists would hold it; with the prefix
// "data-partner-", the second person of a compatibility example.
PersonFields personOf(const Attributes& a, const QString& prefix = QStringLiteral("data-"))
{
    const auto value = [&](const char* name) { return a.value(prefix + QLatin1String(name)); };
    return {value("first"), value("middle"), value("last"),
            value("month"), value("day"),    value("year")};
}

// Why the entry window would not take this person, or nothing when it would.
QString problemWithPerson(const PersonFields& fields)
{
    for (const QString& name : {fields.firstName, fields.middleName, fields.lastName})
        if (asTyped(name) != name || name.trimmed() != name)
            return QStringLiteral("a name the name boxes do not hold as typed: \"%1\"").arg(name);
    const qsizetype dayIndex = dayTexts().indexOf(fields.day);
    const qsizetype monthIndex = monthNames().indexOf(fields.month);
    if (dayIndex < 0 || monthIndex < 0 || !yearTexts().contains(fields.year))
        return QStringLiteral("a date the lists do not offer: %1 %2 %3")
            .arg(fields.day, fields.month, fields.year);
    if (const auto problem = checkPerson(fields, int(dayIndex), int(monthIndex)))
        return problem->message;
    return {};
}

// The day of the clicks: data-today, or the test's own day. An invalid date when the mark
// gives one that is not a day of the calendar written as YYYY-MM-DD.
QDate dayOf(const Attributes& attributes)
{
    if (!attributes.contains(QStringLiteral("data-today")))
        return today;
    static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString text = attributes.value(QStringLiteral("data-today"));
    return isoDay.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// The state after running the numbers in order on a fresh window.
NumerologyState stateAfter(const QStringList& ids, const PersonFields& fields, QDate day)
{
    NumerologyState state;
    state.resetLabels();
    for (const QString& id : ids)
        findNumber(id)->run(fields, state, day);
    return state;
}

bool statesResult(const QString& label, const QString& result)
{
    return label.trimmed() == result || label.startsWith(result + QLatin1Char(' '));
}

QString joined(const FourNumbers& numbers)
{
    QStringList parts;
    for (const int number : numbers)
        parts << QString::number(number);
    return parts.join(QLatin1Char(' '));
}

QStringList partsOf(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The ages of a phase as its line in the reading gives them: "First Pinnacle from age
// 0-28 years is 8" gives "0-28", "Life Path Period 3 from age 57 on is 8" gives "57".
QString agesOfLine(const QString& line)
{
    static const QRegularExpression ages(QStringLiteral("\\bage (\\d+)(?: ?- ?(\\d+))?"));
    const QRegularExpressionMatch match = ages.match(line);
    if (!match.hasMatch())
        return QStringLiteral("(no ages in \"%1\")").arg(line);
    return match.captured(2).isEmpty() ? match.captured(1)
                                       : match.captured(1) + QLatin1Char('-') + match.captured(2);
}

// The value a phase line ends with: "... is 8" gives "8".
QString valueOfLine(const QString& line)
{
    return partsOf(line).value(partsOf(line).size() - 1);
}

// The ages of every phase of the number, as data-ages states them.
QString agesOf(const QString& id, const PersonFields& fields, QDate day)
{
    QStringList ages;
    if (id == u"pinnacles") {
        const FourNumbers numbers = pinnacleNumbers(fields);
        for (int i = 0; i < 4; ++i)
            ages << agesOfLine(pinnacleLine(i, numbers[i]));
    } else if (id == u"life-path-periods") {
        for (const QString& line : lifePathPeriods(fields, day.year()).lines)
            ages << agesOfLine(line);
    }
    return ages.join(QLatin1Char(' '));
}

// Whether the number the mark states is one of the present, worked out for the day.
bool dependsOnTheDay(const QString& id, const QString& result)
{
    static const QStringList ofTheDay{"personal-year", "personal-month", "personal-day", "essence"};
    return ofTheDay.contains(id) || (id == u"life-path-periods" && partsOf(result).size() == 1);
}

// The result of a number the test does not read from its label's start, in the form the
// stated result has (see the top of this file), after the clicks have left the state.
QString resultOf(const QString& id, const PersonFields& fields, const NumerologyState& state,
                 QDate day, const QString& stated)
{
    const qsizetype statedParts = partsOf(stated).size();
    if (id == u"challenges")
        return state.labels.value(QStringLiteral("lblChallenge"));
    if (id == u"pinnacles")
        return joined(pinnacleNumbers(fields));
    if (id == u"life-path-periods") {
        const LifePathPeriodsOf periods = lifePathPeriods(fields, day.year());
        if (statedParts == 1)
            return QString::number(periods.current);
        QStringList values;
        for (const QString& line : periods.lines)
            values << valueOfLine(line);
        return values.join(QLatin1Char(' '));
    }
    if (id == u"personal-year")
        return QString::number(personalYear(fields, day));
    if (id == u"personal-month")
        return QString::number(personalMonth(fields, day));
    if (id == u"personal-day")
        return QString::number(personalDay(fields, day));
    if (id == u"essence")
        return QString::number(essenceNumber(fields, day.year() - fields.year.trimmed().toInt()));
    if (id == u"planes") {
        const PlanesOf planes = planesOf(FullName(fields));
        if (statedParts == 1)
            return planes.dominant.isEmpty() ? QStringLiteral("(no plane above the others)")
                                             : planes.dominant;
        if (statedParts == 3) {
            for (const PlaneShare& plane : planes.planes)
                if (plane.name == partsOf(stated).first())
                    return QStringLiteral("%1 %2 %3")
                        .arg(plane.name)
                        .arg(plane.percent)
                        .arg(plane.rating);
            return QStringLiteral("(no plane named %1)").arg(partsOf(stated).first());
        }
        return state.labels.value(QStringLiteral("lblPersonalAspects"));
    }
    return {};
}

// The Life Path pair of a compatibility reading: "7 5 natural match".
QString lifePathPair(const PersonFields& first, const PersonFields& second, QDate day)
{
    const PairReading pair = compatibilityOf(first, second, day).pairs.front();
    return QStringLiteral("%1 %2 %3").arg(pair.first).arg(pair.second).arg(ratingName(pair.rating));
}

// What the program gives for the last number, in the form of the stated result, and
// whether the page states it.
std::pair<QString, bool> programResult(const QStringList& ids, const PersonFields& fields,
                                       QDate day, const QString& stated)
{
    const NumerologyState state = stateAfter(ids, fields, day);
    const QString& id = ids.last();
    if (labelOfNumber().contains(id) && !numbersReadWhole().contains(id)) {
        const QString label = state.labels.value(labelOfNumber().value(id));
        return {label, statesResult(label, stated)};
    }
    const QString result = resultOf(id, fields, state, day, stated);
    return {result, result == stated};
}

// Whether the text says every part of the result as a number of its own, or, for a part
// in letters ("Strong", "Mental"), as a word of its own in capitals or not.
bool textSays(const QString& text, const QString& result)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    for (const QString& part : result.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression word =
            number.match(part).hasMatch()
                ? QRegularExpression(QStringLiteral("(?<![0-9])") +
                                     QRegularExpression::escape(part) + QStringLiteral("(?![0-9])"))
                : QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(part) +
                                         QStringLiteral("\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
        if (!text.contains(word))
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Example)
Q_DECLARE_METATYPE(PersonFields)

class TestDictionaryExamples : public QObject {
    Q_OBJECT

private slots:
    // The test's own label list: each number it knows is one of the program's and writes
    // to the label named here, so a comparison below reads the number it means.
    void everyNumberWritesItsLabel_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString& id : labelOfNumber().keys())
            QTest::newRow(qPrintable(id)) << id;
    }
    void everyNumberWritesItsLabel()
    {
        QFETCH(QString, id);
        const NumberEntry* entry = findNumber(id);
        QVERIFY(entry);
        const PersonFields fields{"CLARA", "JEAN", "HUGHES", "March", "14", "1988"};
        NumerologyState state;
        state.resetLabels();
        const QString label = labelOfNumber().value(id);
        const QString caption = state.labels.value(label);
        QVERIFY2(!caption.isEmpty(), qPrintable(label));
        // Karmic Debt and the bridges read what the numbers before them stored.
        for (const QString& before : {"life-path", "destiny", "soul-urge", "inner-dreams"})
            if (before != id)
                findNumber(before)->run(fields, state, today);
        const QMap<QString, QString> others = [&] {
            auto labels = state.labels;
            labels.remove(label);
            return labels;
        }();
        entry->run(fields, state, today);
        QVERIFY2(state.labels.value(label) != caption, qPrintable(label));
        // Maturity computes the Life Path and the Destiny again, to the same labels.
        auto othersAfter = state.labels;
        othersAfter.remove(label);
        QCOMPARE(othersAfter, others);
    }

    // The numbers the test knows without a label leave every label as it was.
    void numberWithoutLabelWritesNone_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString& id : numbersWithoutLabel())
            QTest::newRow(qPrintable(id)) << id;
    }
    void numberWithoutLabelWritesNone()
    {
        QFETCH(QString, id);
        const NumberEntry* entry = findNumber(id);
        QVERIFY(entry);
        QVERIFY(!labelOfNumber().contains(id));
        const PersonFields fields{"CLARA", "JEAN", "HUGHES", "March", "14", "1988"};
        NumerologyState state;
        state.resetLabels();
        for (const QString& before : {"life-path", "destiny", "soul-urge", "inner-dreams"})
            findNumber(before)->run(fields, state, today);
        const QMap<QString, QString> labels = state.labels;
        QVERIFY(entry->run(fields, state, today));
        QCOMPARE(state.labels, labels);
    }

    // Every number of the program is one this test can compare.
    void everyNumberIsKnown()
    {
        for (const NumberEntry& entry : numberEntries())
            QVERIFY2(knownNumbers().contains(entry.id), qPrintable(entry.id));
    }

    // The results the test reads through the core's functions are the ones the reading
    // shows: its heading, its label, the lines of its phases.
    void resultIsWhatTheReadingShows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<QDate>("day");
        const QList<std::pair<QString, PersonFields>> people{
            {"CLARA JEAN HUGHES", {"CLARA", "JEAN", "HUGHES", "March", "14", "1988"}},
            {"MARIA LOPEZ", {"MARIA", "", "LOPEZ", "November", "29", "1999"}},
            {"KAI WOOD", {"KAI", "", "WOOD", "May", "2", "1990"}},
        };
        const QList<QDate> days{today, QDate(2025, 5, 21), QDate(1995, 2, 9)};
        for (const QString& id : numbersReadWhole() + numbersWithoutLabel())
            for (qsizetype i = 0; i < people.size(); ++i)
                QTest::newRow(qPrintable(id + QLatin1Char(' ') + people[i].first))
                    << id << people[i].second << days[i];
    }
    void resultIsWhatTheReadingShows()
    {
        QFETCH(QString, id);
        QFETCH(PersonFields, fields);
        QFETCH(QDate, day);
        NumerologyState state;
        state.resetLabels();
        const auto reading = findNumber(id)->run(fields, state, day);
        QVERIFY(reading && !reading->text.isEmpty());
        QString text;
        for (const ReadingPiece& piece : reading->text)
            text += piece.text;
        const QString heading = reading->text.first().text.trimmed();
        // The form of each result, as a page would state it.
        const QStringList forms{"1",      "1 2 3",         "1 2 3 4",
                                "Mental", "Mental 1 Weak", "1 Weak 2 Weak 3 Weak 4 Weak"};
        QStringList results;
        for (const QString& form : forms)
            results << resultOf(id, fields, state, day, form);
        if (id == u"pinnacles") {
            const FourNumbers numbers = pinnacleNumbers(fields);
            QCOMPARE(results[0], joined(numbers));
            const QStringList ages = partsOf(agesOf(id, fields, day));
            QCOMPARE(ages.size(), 4);
            for (int i = 0; i < 4; ++i) {
                QVERIFY(text.contains(pinnacleLine(i, numbers[i])));
                QVERIFY(pinnacleLine(i, numbers[i]).contains(QStringLiteral("age ") + ages[i]));
            }
        } else if (id == u"life-path-periods") {
            const LifePathPeriodsOf periods = lifePathPeriods(fields, day.year());
            QVERIFY(heading.endsWith(QStringLiteral(": ") + results[0]));
            const QStringList values = partsOf(results[1]);
            const QStringList ages = partsOf(agesOf(id, fields, day));
            QCOMPARE(values.size(), 3);
            QCOMPARE(ages.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QVERIFY(text.contains(periods.lines[i]));
                QVERIFY(periods.lines[i].endsWith(QStringLiteral(" is ") + values[i]));
            }
        } else if (id == u"challenges") {
            QCOMPARE(results[0], joined(challengeNumbers(fields)));
            QVERIFY(heading.endsWith(QStringLiteral(": ") + results[0]));
        } else if (id == u"planes") {
            const PlanesOf planes = planesOf(FullName(fields));
            QStringList label;
            for (const PlaneShare& plane : planes.planes) {
                label << QString::number(plane.percent) << plane.rating;
                QCOMPARE(resultOf(id, fields, state, day, plane.name + QStringLiteral(" 1 Weak")),
                         QStringLiteral("%1 %2 %3")
                             .arg(plane.name)
                             .arg(plane.percent)
                             .arg(plane.rating));
            }
            QCOMPARE(results[5], label.join(QLatin1Char(' ')));
            QVERIFY(
                heading.contains(QStringLiteral("towards ") + planes.dominant + QLatin1Char('\r')));
            if (!planes.dominant.isEmpty())
                QCOMPARE(results[3], planes.dominant);
        } else {
            // The personal numbers and the Essence: the heading ends with the number.
            static const QRegularExpression number(QStringLiteral("(?<![0-9])([0-9]+)$"));
            QCOMPARE(number.match(heading).captured(1), results[0]);
            if (id == u"personal-year")
                QCOMPARE(state.labels.value(QStringLiteral("lblPersonal")), heading);
        }
    }

    // Each marked example, recomputed; its page must state what the program computes.
    void exampleAgreesWithTheProgram_data()
    {
        QTest::addColumn<Example>("example");
        const QList<Example> examples = allExamples();
        if (examples.isEmpty())
            QTest::newRow("no page")
                << Example{{}, {}, {}, QStringLiteral("no page marks an example")};
        QHash<QString, int> perPage;
        for (const Example& example : examples) {
            const int index = ++perPage[example.page];
            QTest::newRow(qPrintable(QStringLiteral("%1 #%2").arg(example.page).arg(index)))
                << example;
        }
    }
    void exampleAgreesWithTheProgram()
    {
        QFETCH(Example, example);
        const Attributes& attributes = example.attributes;
        QVERIFY2(example.problem.isEmpty(), qPrintable(example.problem));
        for (const QString& name : requiredAttributes)
            QVERIFY2(attributes.contains(name), qPrintable("missing " + name));
        for (const QString& name : attributes.keys())
            QVERIFY2(!name.startsWith(QStringLiteral("data-")) ||
                         requiredAttributes.contains(name) || optionalAttributes.contains(name) ||
                         partnerAttributes.contains(name),
                     qPrintable("unknown attribute " + name));

        const QStringList ids = idsOf(attributes);
        QVERIFY(!ids.isEmpty());
        if (ids == QStringList{compatibilityExample}) {
            compatibilityExampleAgrees(example);
            return;
        }
        for (const QString& id : ids)
            QVERIFY2(findNumber(id) && knownNumbers().contains(id),
                     qPrintable("a number this test does not know: " + id));
        for (const QString& name : partnerAttributes)
            QVERIFY2(!attributes.contains(name),
                     qPrintable(name + " outside a compatibility example"));

        const PersonFields fields = personOf(attributes);
        const QString problem = problemWithPerson(fields);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const QDate day = dayOf(attributes);
        QVERIFY2(day.isValid(),
                 qPrintable("data-today is not a day as YYYY-MM-DD: " + attributes["data-today"]));

        const QString result = attributes.value("data-result");
        QVERIFY2(!result.trimmed().isEmpty(), "empty data-result");
        QVERIFY2(
            textSays(example.text, result),
            qPrintable(QStringLiteral("the text does not say %1: %2").arg(result, example.text)));
        if (dependsOnTheDay(ids.last(), result))
            QVERIFY2(textSays(example.text, QString::number(day.year())),
                     qPrintable(QStringLiteral("the text does not say the year %1: %2")
                                    .arg(day.year())
                                    .arg(example.text)));

        const auto [shown, agrees] = programResult(ids, fields, day, result);
        QVERIFY2(agrees, qPrintable(QStringLiteral("the page says %1, the program shows \"%2\"")
                                        .arg(result, shown.left(40))));

        if (attributes.contains(QStringLiteral("data-ages"))) {
            QVERIFY2(numbersWithAges().contains(ids.last()),
                     qPrintable("data-ages on a number without ages: " + ids.last()));
            const QString ages = attributes.value(QStringLiteral("data-ages"));
            QVERIFY2(
                textSays(example.text, QString(ages).replace(QLatin1Char('-'), QLatin1Char(' '))),
                qPrintable(QStringLiteral("the text does not say the ages %1: %2")
                               .arg(ages, example.text)));
            const QString programAges = agesOf(ids.last(), fields, day);
            QVERIFY2(ages == programAges,
                     qPrintable(QStringLiteral("the page gives the ages %1, the program %2")
                                    .arg(ages, programAges)));
        }
    }

    // Two people, both as the entry window takes them, and the Life Path pair the page
    // states, as the compatibility reading gives it.
    void compatibilityExampleAgrees(const Example& example)
    {
        const Attributes& attributes = example.attributes;
        const PersonFields first = personOf(attributes);
        const PersonFields second = personOf(attributes, QStringLiteral("data-partner-"));
        for (const PersonFields& person : {first, second}) {
            const QString problem = problemWithPerson(person);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        const QString result = attributes.value("data-result");
        QVERIFY2(
            textSays(example.text, result),
            qPrintable(QStringLiteral("the text does not say %1: %2").arg(result, example.text)));
        const QString shown = lifePathPair(first, second, dayOf(attributes));
        QVERIFY2(shown == result,
                 qPrintable(
                     QStringLiteral("the page says %1, the program shows %2").arg(result, shown)));
    }

    // The marks are there: enough of them, and every number has a worked example.
    void examplesAreMarked()
    {
        QVERIFY2(QDir(pagesDir()).exists(), qPrintable(pagesDir()));
        qsizetype marked = 0;
        QSet<QString> stated;
        for (const Example& example : allExamples())
            if (const QStringList ids = idsOf(example.attributes); !ids.isEmpty()) {
                ++marked;
                stated.insert(ids.last());
            }
        QVERIFY2(marked >= markedExamplesFloor, qPrintable(QString::number(marked)));
        for (const QString& id : knownNumbers())
            QVERIFY2(stated.contains(id), qPrintable("no example for " + id));
    }
};

QTEST_APPLESS_MAIN(TestDictionaryExamples)
#include "tst_dictionary_examples.moc"
