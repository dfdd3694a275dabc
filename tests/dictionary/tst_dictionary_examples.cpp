// The worked examples of the dictionary pages, recomputed through the numbers of the
// reading window. A page marks an example on the element that holds it:
//   data-example="life-path destiny le-bridge"  the numbers clicked, in order, on a fresh
//                                                window; the last one is the one stated
//   data-first, data-middle (optional), data-last, data-day, data-month, data-year
//   data-result                                  what the page says the last number is
#include "numerology/numbers.h"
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
constexpr qsizetype markedExamplesFloor = 99;

const QDate today(2026, 12, 12);

const QStringList requiredAttributes{"data-example", "data-first", "data-last",  "data-day",
                                     "data-month",   "data-year",  "data-result"};
const QStringList optionalAttributes{"data-middle"};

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
    };
    return labels;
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

// The person as the entry window's boxes and lists would hold it.
PersonFields personOf(const Attributes& a)
{
    return {a.value("data-first"), a.value("data-middle"), a.value("data-last"),
            a.value("data-month"), a.value("data-day"),    a.value("data-year")};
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

// The label of the number after running the numbers in order on a fresh window.
QString labelAfter(const QStringList& ids, const PersonFields& fields)
{
    NumerologyState state;
    state.resetLabels();
    for (const QString& id : ids)
        findNumber(id)->run(fields, state, today);
    return state.labels.value(labelOfNumber().value(ids.last()));
}

bool statesResult(const QString& label, const QString& result)
{
    return label.trimmed() == result || label.startsWith(result + QLatin1Char(' '));
}

// Whether the text says every part of the result as a number of its own.
bool textSays(const QString& text, const QString& result)
{
    for (const QString& part : result.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression word(QStringLiteral("(?<![0-9])") +
                                      QRegularExpression::escape(part) +
                                      QStringLiteral("(?![0-9])"));
        if (!text.contains(word))
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Example)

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
                         requiredAttributes.contains(name) || optionalAttributes.contains(name),
                     qPrintable("unknown attribute " + name));

        const QStringList ids = idsOf(attributes);
        QVERIFY(!ids.isEmpty());
        for (const QString& id : ids)
            QVERIFY2(findNumber(id) && labelOfNumber().contains(id),
                     qPrintable("a number this test does not know: " + id));

        const PersonFields fields = personOf(attributes);
        const QString problem = problemWithPerson(fields);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const QString result = attributes.value("data-result");
        QVERIFY2(!result.trimmed().isEmpty(), "empty data-result");
        QVERIFY2(
            textSays(example.text, result),
            qPrintable(QStringLiteral("the text does not say %1: %2").arg(result, example.text)));

        const QString label = labelAfter(ids, fields);
        QVERIFY2(statesResult(label, result),
                 qPrintable(QStringLiteral("the page says %1, the program shows \"%2\"")
                                .arg(result, label.left(40))));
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
        for (const QString& id : labelOfNumber().keys())
            QVERIFY2(stated.contains(id), qPrintable("no example for " + id));
    }
};

QTEST_APPLESS_MAIN(TestDictionaryExamples)
#include "tst_dictionary_examples.moc"
