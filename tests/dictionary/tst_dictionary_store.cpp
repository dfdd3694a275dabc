/*
 * Checks how dictionary files are read through the store's functions and its connection class.
 * Keys come back in row order, lookups match keys exactly, and unreadable or wrongly locked files
 * read as empty. Each read shows the file as it is at that moment. Before each test, init builds a
 * fresh TestEnvironment and writes a five-row dictionary, and cleanup drops the environment
 * afterwards. The last tests check case-blind prefix and substring search over a KeyList, the web
 * search URL and the built-in search page.
 */
#include "dictionary/keyword_search.h"
#include "dictionary/search_page.h"
#include "platform/settings.h"
#include "support/dictionary_fixture.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

class TestDictionaryStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // One temporary folder lasts as long as the test object, so init rewrites the same file before
    // each test instead of making a new one.
    QTemporaryDir dir;
    QString path;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        path = dir.filePath("numerology.dll");
        // The rows hold "Abc" twice and a key that differs from it only in case. This lets the
        // tests below tell a first match from a later one and an exact match from a case-blind
        // one.
        QVERIFY(makeDictionary(path, {{"Zeta", "qrc:/z"},
                                      {"Abc", "qrc:/a1"},
                                      {"abc", "qrc:/a2"},
                                      {"Abc", "qrc:/a3"},
                                      {"Life Path", "https://x.example/lp"}}));
    }
    void cleanup() { env.reset(); }

    void keysComeInDeliveryOrder()
    {
        // Duplicates and case variants all come back, in the order they were written, neither
        // sorted nor merged.
        QCOMPARE(dictionaryKeys(path), (QStringList{"Zeta", "Abc", "abc", "Abc", "Life Path"}));
    }

    void keysBeyondAsciiReadAsStored()
    {
        const QString other = dir.filePath("accents.dll");
        QVERIFY(makeDictionary(other, {{"\u00c4rger", "qrc:/1"},
                                       {"plain", "qrc:/2"},
                                       {"\u0152uvre \u0394", "qrc:/3"},
                                       {"caf\u00e9", "qrc:/4"}}));
        const QStringList stored{"\u00c4rger", "plain", "\u0152uvre \u0394", "caf\u00e9"};
        QCOMPARE(dictionaryKeys(other), stored);
        const KeyList keys = *dictionaryKeyList(other);
        // A lower-case search finds the upper-case stored key, so case folding also covers letters
        // beyond ASCII.
        QCOMPARE(substringMatches(keys, "\u00e4r").toList(), QStringList{"\u00c4rger"});
        QCOMPARE(substringMatches(keys, "\u0153uvre \u03b4").toList(),
                 QStringList{"\u0152uvre \u0394"});
        // SearchText drops the leading blank, and the upper-case É still matches the stored é as a
        // prefix.
        QCOMPARE(prefixMatches(keys, SearchText(" CAF\u00c9")).toList(), QStringList{"caf\u00e9"});
    }

    void lookupTakesTheFirstExactKey()
    {
        // "Abc" is at rows two and four, and the lookup returns row two's link. "abc" gets its own
        // link, so lookup is exact and case-sensitive.
        QCOMPARE(dictionaryLink(path, "Abc"), std::optional<QString>("qrc:/a1"));
        QCOMPARE(dictionaryLink(path, "abc"), std::optional<QString>("qrc:/a2"));
        QCOMPARE(dictionaryLink(path, "ABC"), std::nullopt);
        // A trailing blank is not trimmed for lookups, unlike the search box text.
        QCOMPARE(dictionaryLink(path, "Life Path "), std::nullopt);
    }

    void rowsWithoutAKeyAreLeftOut()
    {
        auto connection = DictionaryConnection::OpenConnection(path, true);
        // With the keyless row the file has seven rows, yet six keys are expected: five from init
        // plus "Last". So the row with a NULL key is skipped, and the rows after it are still
        // read.
        QVERIFY(connection->exec("INSERT INTO numerology VALUES ('numerology', NULL, 'qrc:/n')"));
        QVERIFY(connection->appendRow({"numerology", "Last", "qrc:/l"}));
        connection.reset();
        QCOMPARE(dictionaryKeys(path).size(), 6);
        QCOMPARE(dictionaryKeys(path).last(), QStringLiteral("Last"));
    }

    void unreadableFilesReadAsEmpty()
    {
        // A missing file and a file of 4096 'x' bytes both give an empty key list. The connection
        // factory returns nothing for the file that is not a database.
        QCOMPARE(dictionaryKeys(dir.filePath("missing.dll")), QStringList{});
        QFile plain(dir.filePath("plain.dll"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(QByteArray(4096, 'x'));
        plain.close();
        QCOMPARE(dictionaryKeys(plain.fileName()), QStringList{});
        QVERIFY(!DictionaryConnection::OpenConnection(plain.fileName()));
        // Another password than the file's.
        platform::userSettings()->setValue("Deployment/DictionaryPassword", "not the password");
        // Both the open and the lookup fail once the setting changes, so the password setting is
        // read when the file is opened, not fixed when the test began.
        QVERIFY(!DictionaryConnection::OpenConnection(path));
        QCOMPARE(dictionaryLink(path, "Zeta"), std::nullopt);
    }

    // The kept list never hides a change: an added row, a replaced or a removed file.
    void everyReadSeesTheFileAsItIsNow()
    {
        // Each step below changes the file on disk between two reads of the same path, and the
        // next read must show that change.
        QCOMPARE(dictionaryKeys(path).size(), 5);
        QVERIFY(DictionaryConnection::OpenConnection(path, true)
                    ->appendRow({"numerology", "Omega", "qrc:/o"}));
        QCOMPARE(dictionaryKeys(path).last(), QStringLiteral("Omega"));
        QVERIFY(makeDictionary(path, {{"Other", "qrc:/other"}, {"Zulu", "qrc:/z"}}));
        QCOMPARE(dictionaryKeys(path), (QStringList{"Other", "Zulu"}));
        QVERIFY(QFile::remove(path));
        // After removal the key list is nullopt rather than an empty list, so a missing file can
        // be told apart from an empty one.
        QCOMPARE(dictionaryKeyList(path), std::nullopt);
        QVERIFY(makeDictionary(path, {{"Back", "qrc:/b"}}));
        QCOMPARE(dictionaryKeys(path), QStringList{"Back"});
    }

    // A read while another program writes waits for the write instead of failing.
    void readWaitsForAWriteToEnd()
    {
        // The writer holds an exclusive lock while it adds a row, and the other thread commits
        // after 300 ms. A result of six keys ending with "Written" shows that the read on this
        // thread waited for the commit.
        auto writer = DictionaryConnection::OpenConnection(path, true);
        QVERIFY(writer->exec("BEGIN EXCLUSIVE"));
        QVERIFY(writer->appendRow({"numerology", "Written", "qrc:/w"}));
        std::thread committer([&writer] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            writer->exec("COMMIT");
        });
        const QStringList keys = dictionaryKeys(path);
        // The join comes after the read so that the commit happens while the read is waiting.
        // Joining first would leave nothing to wait for.
        committer.join();
        QCOMPARE(keys.size(), 6);
        QCOMPARE(keys.last(), QStringLiteral("Written"));
    }

    void emptyTableIsReadableButEmpty()
    {
        const QString emptyPath = dir.filePath("empty.dll");
        QVERIFY(makeDictionary(emptyPath, {}));
        // A file with an empty table opens, and keys() returns an engaged optional that is empty,
        // unlike the nullopt given for a removed file.
        const auto connection = DictionaryConnection::OpenConnection(emptyPath);
        QVERIFY(connection);
        const auto keys = connection->keys();
        QVERIFY(keys && keys->isEmpty());
    }

    // The shipped file opens in the database's own shell with the product's password.
    void shippedDictionaryOpensInTheShellWithThePassword()
    {
        // An environment variable gives the path. The test fails rather than skips when the
        // variable is unset or the file is absent, because an empty path does not exist.
        const QString shipped = qEnvironmentVariable("ZORVANE_DICTIONARY");
        QVERIFY(QFile::exists(shipped));
        QProcess shell;
        shell.start("sqlcipher", {shipped});
        // The count keeps only rows whose three columns are all stored as text, and at least 150
        // such rows are required.
        shell.write("PRAGMA key='K7Wmz2Qx9Lb4Tn8Rv5';\n"
                    "SELECT count(*) FROM numerology WHERE typeof(Names) = 'text' "
                    "AND typeof(Key) = 'text' AND typeof(link) = 'text';\n");
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished());
        QVERIFY(shell.readAllStandardOutput().trimmed().toInt() >= 150);

        // Without the key statement the same query prints nothing, and the shell reports that the
        // file is not a database.
        QProcess locked;
        locked.start("sqlcipher", {shipped});
        locked.write("SELECT count(*) FROM numerology;\n");
        locked.closeWriteChannel();
        QVERIFY(locked.waitForFinished());
        QVERIFY(locked.readAllStandardOutput().trimmed().isEmpty());
        QVERIFY(locked.readAllStandardError().contains("not a database"));
    }

    void webSearchKeepsTheTextOneQuery()
    {
        // Blanks, '&', '/', '#' and the non-ASCII letter are all percent-encoded, and the outer
        // blanks are kept. The whole box text therefore stays one q value instead of splitting
        // into more parameters, a path or a fragment.
        QCOMPARE(webSearchUrl(" Pi & Day/\u00fc#1 ").toString(QUrl::FullyEncoded),
                 QStringLiteral(
                     "https://search.zorvane.example/search?q=%20Pi%20%26%20Day%2F%C3%BC%231%20"));
    }

    void builtInSearchPageSendsItsForm()
    {
        const QString page = builtInSearchPage();
        QVERIFY(page.contains("<form method=\"get\" "
                              "action=\"https://search.zorvane.example/custom\" target=\"_top\">"));
        QVERIFY(page.contains("name=\"q\" size=\"31\" maxlength=\"255\""));
        QVERIFY(page.contains("name=\"sa\" value=\"Search\""));
        QVERIFY(page.contains("name=\"client\" value=\"pub-2026121200002200\""));
        QCOMPARE(page.count("<!-- Search Google -->"), 2);
    }

    // Each row gives the box text, the keys a prefix search must return and the keys a substring
    // search must return. Both are in stored key order.
    void searchesMatchIgnoringCase_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("prefix");
        QTest::addColumn<QStringList>("substring");
        // This list must equal the KeyList built in searchesMatchIgnoringCase, because the
        // all-blank row expects it back whole as the prefix result.
        const QStringList keys{"Abc", "ABCD", "xabc", "5*5", "", "Life Path", "\u00c4rger"};
        QTest::newRow("ABC") << "ABC" << QStringList{"Abc", "ABCD"}
                             << QStringList{"Abc", "ABCD", "xabc"};
        QTest::newRow("abc, trimmed")
            << "  abc " << QStringList{"Abc", "ABCD"} << QStringList{"Abc", "ABCD", "xabc"};
        QTest::newRow("bc") << "bc" << QStringList{} << QStringList{"Abc", "ABCD", "xabc"};
        QTest::newRow("star is a character") << "*" << QStringList{} << QStringList{"5*5"};
        QTest::newRow("longer than every key")
            << "Life Path Number" << QStringList{} << QStringList{};
        // A blank inside the text is kept, so "e p" matches across the word break in "Life Path".
        QTest::newRow("blank inside") << "e p" << QStringList{} << QStringList{"Life Path"};
        // A box of blanks trims to empty. The prefix search then returns every key, the empty one
        // included, while the substring search leaves the empty key out.
        QTest::newRow("empty: every key")
            << "   " << keys
            << QStringList{"Abc", "ABCD", "xabc", "5*5", "Life Path", "\u00c4rger"};
        QTest::newRow("beyond ASCII")
            << "\u00e4R" << QStringList{"\u00c4rger"} << QStringList{"\u00c4rger"};
        // "RGER" matches "Ärger" only as a substring, since the key starts with Ä.
        QTest::newRow("beyond ASCII, inside")
            << "RGER" << QStringList{} << QStringList{"\u00c4rger"};
    }
    void searchesMatchIgnoringCase()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, prefix);
        QFETCH(QStringList, substring);
        const KeyList keys =
            KeyList::of({"Abc", "ABCD", "xabc", "5*5", "", "Life Path", "\u00c4rger"});
        QCOMPARE(prefixMatches(keys, SearchText(box)).toList(), prefix);
        QCOMPARE(substringMatches(keys, SearchText(box)).toList(), substring);
    }
};

QTEST_GUILESS_MAIN(TestDictionaryStore)
#include "tst_dictionary_store.moc"
