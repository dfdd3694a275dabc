#include "numerology/chart.h"
#include "numerology/compatibility.h"
#include "numerology/forecast.h"
#include "numerology/numbers.h"
#include "numerology/numbers/bridges.h"
#include "numerology/working.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Words so common, or so much the vocabulary of every reading, that sharing them says
// nothing: function words, everyday verbs, nouns and adjectives, and the names of the numbers
// ("h p" and "l e" are the bridges' initials).
const QSet<QString>& commonWords()
{
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral(
                "a an the and or but nor so yet if then than that this these those there here i "
                "you your yours yourself we our us they them their he she him her his it its one "
                "ones is are was were be been being am do does did done have has had having will "
                "would shall should can could may might must of in on at to for from by with "
                "about into onto over under up down out off as through after before between "
                "without within around not no all any some each every more most much many other "
                "others such own same too very just also only even still both either what which "
                "who whom whose when where why how while because until though although me my "
                "mine number numbers life path destiny soul urge inner dreams birthday challenge "
                "challenges personal year years month months day days period periods maturity "
                "essence plane planes pinnacle pinnacles hidden passion karmic lesson lessons "
                "debt debts balance subconscious self bridge rational thought master middle "
                "later early earlier h p l e 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 "
                "20 21 22 23 24 25 26 27 28 29 30 31 people person time times way ways thing "
                "things world feel feels feeling make makes take takes give gives get gets go "
                "goes come comes see sees know knows let lets keep keeps help helps need needs "
                "want wants like likes new good great deal sense little long real whether mean "
                "means meant step steps suit suits well trust trusts judgement judgment first "
                "last next nobody anybody everybody somebody anyone everyone someone nothing "
                "anything everything something else truly true matter matters serve serves ask "
                "asks asked learn learns learned learning work works working home family heart "
                "hearts mind minds rather often always never sometimes usually perhaps maybe "
                "quite really simply easily naturally again already almost enough away back "
                "together alone say says said tell tells told find finds found think thinks try "
                "tries use uses put puts bring brings brought become becomes became stay stays "
                "leave leaves left turn turns show shows start starts begin begins run runs hold "
                "holds look looks seem seems call calls part place side end kind sort lot best "
                "better worse right wrong able sure whole certain hard easy big small large old "
                "young high low full open free clear close deep short far near two three four "
                "five six seven eight nine ten eleven twelve twenty few several today now soon "
                "once twice instead however letter letters name names vowel vowels consonant "
                "consonants date birth born chart ")
                .split(' ', Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    }();
    return words;
}

// The words of a paragraph in lower case, apostrophes dropped ("friend's" is "friends"),
// everything that is not a letter or a digit separating words.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression separator("[^a-z0-9]+");
    return text.toLower().remove('\'').split(separator, Qt::SkipEmptyParts);
}

// Every run of at least three consecutive words both paragraphs hold, each as long as it goes.
QList<QStringList> sharedRuns(const QStringList& a, const QStringList& b)
{
    QList<QStringList> runs;
    QList<int> previous(b.size() + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<int> current(b.size() + 1, 0);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            if (a[i - 1] != b[j - 1])
                continue;
            const int length = current[j] = previous[j - 1] + 1;
            const bool ends = i == a.size() || j == b.size() || a[i] != b[j];
            if (length >= 3 && ends)
                runs.append(a.mid(i - length, length));
        }
        previous = current;
    }
    return runs;
}

// Every paragraph the readings can ask for, then the forecast's line for each kind of day.
QList<TextKey> readingTextKeys()
{
    QList<TextKey> keys;
    for (const NumberEntry& number : numberEntries())
        keys += number.texts();
    return keys + personalDayLineTexts();
}

// Those and the compatibility reading's texts.
QList<TextKey> allTextKeys()
{
    return readingTextKeys() + compatibilityTexts();
}

// Phrases that, repeated, make a reading sound like a template.
const QStringList stockPhrases{
    "you may",          "you might",        "you may feel",  "you may find",      "the one who",
    "asks you to",      "invites you to",   "you tend to",   "you are likely to", "it is time to",
    "a time to",        "allow yourself",   "remember that", "make sure",         "try to",
    "do not be afraid", "at the same time", "the key is",    "the secret is",     "this number",
};

} // namespace

// Every paragraph any reading can ask for is there, written out, and said only once.
class TestReadingTexts : public QObject {
    Q_OBJECT
private slots:
    void everyParagraphIsPresentAndDistinct()
    {
        QSet<QString> seen;
        int count = 0;
        for (const TextKey& key : allTextKeys()) {
            const QString text = paragraph(key);
            const QString where = QStringList{key.group, key.number, key.part, key.value}.join('/');
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable("missing: " + where));
            const qsizetype words =
                text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
            // The Maturity reading's added sentences, the forecast's day lines and the
            // compatibility reading's notes on what a pair compares and on masters are
            // sentences, not paragraphs.
            const bool sentence = QStringList{"many", "few", "closing", "day"}.contains(key.part) ||
                                  key.number == u"Master" ||
                                  (key.group == u"compatibility" &&
                                   (key.part == u"explanation" || key.part == u"same"));
            QVERIFY2(words >= (sentence ? 12 : 40),
                     qPrintable("too short to be a reading: " + where));
            QVERIFY2(!text.contains('\n') && !text.contains('\r'), qPrintable(where));
            QVERIFY2(!seen.contains(text), qPrintable("said twice: " + where));
            seen.insert(text);
            ++count;
        }
        QVERIFY(count >= 11 + 31 + 22 + 11 + 11 + 51 + 33 + 22 + 36 + 30 + 11 + 5 + 27 + 88);
    }

    // A Comprehensive Reading shows one paragraph after another, so no two of its paragraphs may
    // share a sentence or a picture. A run of words both hold is a shared picture when it
    // has two distinctive (not common) words, as "volunteer at a shelter"; when it has a
    // distinctive word that no third paragraph uses, as "on Friday, it"; or when it is seven
    // words or longer and not made only of common words, as a shared sentence is.
    void noTwoParagraphsShareWords()
    {
        QStringList where;
        QList<QStringList> words;
        QHash<QString, int> paragraphsWith;
        for (const TextKey& key : readingTextKeys()) {
            where.append(QStringList{key.group, key.number, key.part, key.value}.join('/'));
            words.append(wordsOf(paragraph(key)));
            for (const QString& word : QSet<QString>(words.last().begin(), words.last().end()))
                ++paragraphsWith[word];
        }
        // Only pairs that hold the same three words in a row can share a run.
        QHash<QString, QList<qsizetype>> holders;
        for (qsizetype p = 0; p < words.size(); ++p)
            for (qsizetype i = 0; i + 3 <= words[p].size(); ++i) {
                QList<qsizetype>& list = holders[words[p].mid(i, 3).join(' ')];
                if (list.isEmpty() || list.last() != p)
                    list.append(p);
            }
        QSet<QPair<qsizetype, qsizetype>> pairs;
        for (const QList<qsizetype>& list : std::as_const(holders))
            for (qsizetype x = 0; x < list.size(); ++x)
                for (qsizetype y = x + 1; y < list.size(); ++y)
                    pairs.insert({list[x], list[y]});
        QList<QPair<qsizetype, qsizetype>> ordered(pairs.begin(), pairs.end());
        std::sort(ordered.begin(), ordered.end());

        QStringList shared;
        for (const auto& [a, b] : ordered) {
            for (const QStringList& run : sharedRuns(words[a], words[b])) {
                QStringList distinctive;
                for (const QString& word : run)
                    if (!commonWords().contains(word))
                        distinctive.append(word);
                const bool rare =
                    std::any_of(distinctive.begin(), distinctive.end(), [&](const QString& word) {
                        return paragraphsWith.value(word) == 2;
                    });
                if (distinctive.size() >= 2 || rare || (run.size() >= 7 && !distinctive.isEmpty()))
                    shared.append(where[a] + " and " + where[b] + " share \"" + run.join(' ') +
                                  '"');
            }
        }
        // Every shared run is listed, as the failure message itself would be cut short.
        for (const QString& line : std::as_const(shared))
            qWarning().noquote() << line;
        QVERIFY2(
            shared.isEmpty(),
            qPrintable(QString::number(shared.size()) +
                       " shared runs of words, each listed above; the first: " + shared.value(0)));
    }

    // However ordinary its words, a run of six that two paragraphs hold is a repeated
    // sentence to the reader of a Comprehensive Reading.
    void noTwoParagraphsShareSixWords()
    {
        QHash<QString, QString> firstHolder;
        QStringList shared;
        for (const TextKey& key : allTextKeys()) {
            const QString where = QStringList{key.group, key.number, key.part, key.value}.join('/');
            const QStringList words = wordsOf(paragraph(key));
            QSet<QString> own;
            for (qsizetype i = 0; i + 6 <= words.size(); ++i)
                own.insert(words.mid(i, 6).join(' '));
            for (const QString& run : std::as_const(own)) {
                const QString holder = firstHolder.value(run);
                if (holder.isEmpty())
                    firstHolder.insert(run, where);
                else
                    shared.append(holder + " and " + where + " share \"" + run + '"');
            }
        }
        for (const QString& line : std::as_const(shared))
            qWarning().noquote() << line;
        QVERIFY2(shared.isEmpty(), qPrintable(QString::number(shared.size()) +
                                              " six-word runs held twice, each listed above"));
    }

    // A stock phrase may stand in at most one paragraph in ten.
    void stockPhrasesAreRare_data()
    {
        QTest::addColumn<QString>("phrase");
        for (const QString& phrase : stockPhrases)
            QTest::newRow(qPrintable(phrase)) << phrase;
    }
    void stockPhrasesAreRare()
    {
        QFETCH(QString, phrase);
        const QRegularExpression pattern("\\b" + QRegularExpression::escape(phrase) + "\\b",
                                         QRegularExpression::CaseInsensitiveOption);
        const QList<TextKey> keys = allTextKeys();
        QStringList holders;
        for (const TextKey& key : keys)
            if (pattern.match(paragraph(key)).hasMatch())
                holders.append(QStringList{key.group, key.number, key.part, key.value}.join('/'));
        QVERIFY2(holders.size() <= keys.size() / 10,
                 qPrintable(QString::number(holders.size()) + " paragraphs of " +
                            QString::number(keys.size()) + ": " + holders.join(", ")));
    }

    // Whatever two numbers a bridge spans (0 when one is not computed, masters kept), and
    // whatever month a day falls in, the reading has words for it.
    void everyReachableValueHasText()
    {
        QList<int> core{0};
        core += reducedValues();
        for (int first : std::as_const(core))
            for (int second : std::as_const(core)) {
                const QString bridge = QString::number(bridgeNumber({{}, first}, {{}, second}));
                for (const QString number : {"LEBridge", "HPBridge"})
                    QVERIFY2(!paragraph({"bridges", number, "interpretation", bridge}).isEmpty(),
                             qPrintable(number + ' ' + bridge));
            }
        for (int month : reducedValues())
            for (int day = 1; day <= 9; ++day)
                QVERIFY2(!personalDayLine(day, month).isEmpty(),
                         qPrintable(QStringLiteral("day %1 of month %2").arg(day).arg(month)));
    }

    // A chart prints one line beside each core number: each value of each number has its
    // own, short enough for the line.
    void everyCoreValueHasItsOwnKeynote()
    {
        QSet<QString> seen;
        const QList<TextKey> keys = keynoteTexts();
        QCOMPARE(keys.size(), 5 * 11 + 31);
        for (const TextKey& key : keys) {
            const QString text = paragraph(key);
            const QString where = key.number + ' ' + key.part;
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable("missing: " + where));
            QVERIFY2(text.split(' ', Qt::SkipEmptyParts).size() <= 12, qPrintable(where));
            QVERIFY2(!text.contains('\n') && !text.endsWith('.'), qPrintable(where));
            QVERIFY2(!seen.contains(text.toLower()), qPrintable("said twice: " + where));
            seen.insert(text.toLower());
        }
    }
};

QTEST_APPLESS_MAIN(TestReadingTexts)
#include "tst_reading_texts.moc"
