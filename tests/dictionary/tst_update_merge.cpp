/*
 * Tests mergeUpdate, which copies rows from an update file into the dictionary file. It returns an
 * UpdateResult holding an outcome, counts of added and skipped rows and a problem text. makeRows
 * builds files, row gives each key its link, and stored reads every row back in order. Each test
 * starts from the two-row dictionary that init writes. The cases cover new, known and repeated
 * keys, unusable update files, a locked or read-only dictionary, repeated updates and progress
 * over many rows.
 */
#include "dictionary/statement.h"
#include "dictionary/update_merge.h"
#include "platform/settings.h"
#include "support/dictionary_fixture.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <thread>

namespace {

using Rows = QList<DictionaryRow>;

// Deletes any old file so that create starts afresh, then writes all rows inside one transaction.
// It returns false at the first step that fails.
bool makeRows(const QString& path, const Rows& rows)
{
    QFile::remove(path);
    auto dictionary = DictionaryConnection::create(path);
    if (!dictionary || !dictionary->exec("BEGIN"))
        return false;
    for (const DictionaryRow& row : rows)
        if (!dictionary->appendRow(row))
            return false;
    return dictionary->exec("COMMIT");
}

// The link is "qrc:/" plus the key, so the expected link can be rebuilt from the key alone. names
// defaults to the lower-case value the merge accepts.
DictionaryRow row(const QString& key, const QString& names = "numerology")
{
    return {names, key, "qrc:/" + key};
}

// Collects every row in scan order, with the callback returning true to keep the scan going. The
// path must name a dictionary that opens, because the connection is used without a check.
Rows stored(const QString& path)
{
    Rows rows;
    DictionaryConnection::OpenConnection(path)->scanRows([&](const DictionaryRow& row) {
        rows.append(row);
        return true;
    });
    return rows;
}

} // namespace

class TestUpdateMerge : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir dir;
    QString dictionary;
    QString update;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        dictionary = dir.filePath("numerology.dll");
        update = dir.filePath("update.dll");
        QVERIFY(makeRows(dictionary, {row("Abc"), row("Life Path")}));
    }
    void cleanup() { env.reset(); }

    // Each row gives the update's rows, the expected outcome as an int, the keys expected after
    // "Abc" and "Life Path" in that order, and the expected skip count.
    void mergesTheNewRows_data()
    {
        QTest::addColumn<Rows>("updateRows");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("skipped");
        QTest::newRow("all new") << Rows{row("One"), row("Two")} << int(UpdateResult::Updated)
                                 << QStringList{"One", "Two"} << 0;
        // A key already in the dictionary is skipped, and the rows after it are still merged.
        QTest::newRow("a known key in the middle")
            << Rows{row("One"), row("Abc"), row("Two")} << int(UpdateResult::Updated)
            << QStringList{"One", "Two"} << 1;
        // The second copy is skipped because the first was added earlier in the same merge. Keys
        // are therefore checked against rows added so far, not only against the old dictionary.
        QTest::newRow("a key twice: added once")
            << Rows{row("One"), row("One")} << int(UpdateResult::Updated) << QStringList{"One"}
            << 1;
        // Matching is case-sensitive, so "abc" and "LIFE PATH" differ from the stored keys and
        // both are added.
        QTest::newRow("another case is another key")
            << Rows{row("abc"), row("LIFE PATH")} << int(UpdateResult::Updated)
            << QStringList{"abc", "LIFE PATH"} << 0;
        // A row whose names value is "Numerology" gives WrongFile. The two rows before it stay
        // added and the row after it is not, so the merge stops at that row and keeps what came
        // earlier.
        QTest::newRow("third row marked Numerology: the two before stay")
            << Rows{row("One"), row("Two"), row("Three", "Numerology"), row("Four")}
            << int(UpdateResult::WrongFile) << QStringList{"One", "Two"} << 0;
        // An update with no rows gives NothingToUpdate rather than Updated with zero added.
        QTest::newRow("no rows") << Rows{} << int(UpdateResult::NothingToUpdate) << QStringList{}
                                 << 0;
    }
    void mergesTheNewRows()
    {
        QFETCH(Rows, updateRows);
        QFETCH(int, outcome);
        QFETCH(QStringList, added);
        QFETCH(int, skipped);
        QVERIFY(makeRows(update, updateRows));
        const UpdateResult result = mergeUpdate(update, dictionary);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.added, added.size());
        QCOMPARE(result.skipped, skipped);
        // The expected rows are the two from init followed by the added keys in update order.
        // Every stored row must carry the lower-case names value and its key's qrc link.
        Rows expected{row("Abc"), row("Life Path")};
        for (const QString& key : added)
            expected.append(row(key));
        const Rows now = stored(dictionary);
        QCOMPARE(now.size(), expected.size());
        for (qsizetype i = 0; i < now.size(); ++i) {
            QCOMPARE(now[i].key, expected[i].key);
            QCOMPARE(now[i].names, QStringLiteral("numerology"));
            QCOMPARE(now[i].link, expected[i].link);
        }
    }

    // Each row names how the update file is spoiled and a piece of text that the problem message
    // must contain.
    void whatIsNoUpdateAddsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not a dictionary") << "plain"
                                          << "is not a dictionary file";
        QTest::newRow("another password") << "password"
                                          << "or is locked with another password";
        QTest::newRow("no table") << "table"
                                  << "has no table numerology";
        QTest::newRow("missing") << "missing"
                                 << "There is no file ";
        QTest::newRow("no rows") << "empty"
                                 << "holds no terms";
        QTest::newRow("damaged part-way: nothing of it is kept") << "damaged"
                                                                 << "is damaged";
    }
    void whatIsNoUpdateAddsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        if (kind == "plain") {
            QFile file(update);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Key\tpage\nOne\tone.html\n");
        } else if (kind == "password") {
            // The update is written under a different password setting, and that setting is
            // removed before the merge opens it.
            platform::userSettings()->setValue("Deployment/DictionaryPassword", "another");
            QVERIFY(makeRows(update, {row("One")}));
            platform::userSettings()->remove("Deployment/DictionaryPassword");
        } else if (kind == "table") {
            QVERIFY(makeRows(update, {row("One")}));
            // Renaming the table leaves a file that opens but has no numerology table.
            QVERIFY(DictionaryConnection::OpenConnection(update, true)
                        ->exec("ALTER TABLE numerology RENAME TO other"));
        } else if (kind == "empty") {
            QVERIFY(makeRows(update, {}));
        } else if (kind == "damaged") {
            Rows rows;
            // Sixty rows of 3000 characters make a file well over 100 KB, so the damage lands
            // part-way through the rows. None of the rows may be added.
            for (int i = 0; i < 60; ++i)
                rows.append({"numerology", QString("Term %1").arg(i), QString(3000, 'x')});
            QVERIFY(makeRows(update, rows));
            QVERIFY(damagePartWay(update));
        } else {
            QFile::remove(update);
        }
        const UpdateResult result = mergeUpdate(update, dictionary);
        // Every spoiled case gives NothingToUpdate with nothing added, and the dictionary keeps
        // exactly its two keys.
        QCOMPARE(int(result.outcome), int(UpdateResult::NothingToUpdate));
        QCOMPARE(result.added, 0);
        QVERIFY2(result.problem.contains(cause), qPrintable(result.problem));
        QCOMPARE(dictionaryKeys(dictionary), (QStringList{"Abc", "Life Path"}));
    }

    // Keys that are not valid UTF-8 read alike as text; their bytes tell them apart.
    void keysAreComparedAsStoredBytes()
    {
        QVERIFY(makeRows(update, {}));
        // The first two keys are cast to TEXT from byte strings that are not valid UTF-8, while
        // the third is inserted as a blob.
        QVERIFY(DictionaryConnection::OpenConnection(update, true)
                    ->exec("INSERT INTO numerology VALUES "
                           "('numerology', CAST(X'41FF' AS TEXT), 'qrc:/1'),"
                           "('numerology', CAST(X'41FE' AS TEXT), 'qrc:/2'),"
                           "('numerology', X'416263', 'qrc:/3')"));
        // On the first merge the two cast keys are new. The third equals a stored key byte for
        // byte and is skipped.
        const UpdateResult first = mergeUpdate(update, dictionary);
        QCOMPARE(first.added, 2); // the third is "Abc", as bytes
        QCOMPARE(first.skipped, 1);
        // A second merge skips all three, so the two invalid keys were stored with their bytes
        // intact and are compared by bytes.
        const UpdateResult again = mergeUpdate(update, dictionary);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.skipped, 3);
        const auto db = DictionaryConnection::OpenConnection(dictionary);
        // Reading the keys as hex shows the stored bytes directly, in row order, with the new keys
        // after the two from init.
        dictionary::Statement keys(db->handle(),
                                   "SELECT group_concat(hex(Key), ',') FROM numerology");
        QVERIFY(keys.step());
        QCOMPARE(dictionary::columnText(keys.get(), 0),
                 QStringLiteral("416263,4C6966652050617468,41FF,41FE"));
    }

    // Another program's write held past the wait: said as busy, nothing written.
    void aDictionaryHeldByAnotherProgramIsBusy()
    {
        QVERIFY(makeRows(update, {row("One")}));
        // The busy wait is cut from 10000 to 100 and a callback counts each wait, so a held lock
        // runs the wait out quickly. Both are restored after the join so later tests get the
        // longer wait.
        setDictionaryBusyWait(100);
        int waits = 0;
        onDictionaryWait([&waits] { ++waits; });
        // locked tells this thread that the other thread's exclusive transaction has begun.
        // release lets that thread roll back only after the merge and the read below have both
        // given up.
        std::promise<void> locked, release;
        std::thread holder([&] {
            const auto other = DictionaryConnection::OpenConnection(dictionary, true);
            other->exec("BEGIN EXCLUSIVE");
            locked.set_value();
            release.get_future().wait();
            other->exec("ROLLBACK");
        });
        locked.get_future().wait();
        const UpdateResult result = mergeUpdate(update, dictionary);
        QString problem;
        // The plain read also meets the lock, so it too returns no list and reports the busy
        // message.
        const auto keys = dictionaryKeyList(dictionary, &problem);
        release.set_value();
        holder.join();
        setDictionaryBusyWait(10000);
        onDictionaryWait({});
        QCOMPARE(int(result.outcome), int(UpdateResult::NotWritten));
        QCOMPARE(result.problem, dictionaryBusyMessage);
        QVERIFY(!keys);
        QCOMPARE(problem, dictionaryBusyMessage);
        // Two waits are counted: one for the merge and one for the read.
        QCOMPARE(waits, 2);
        // Once the lock is gone and the wait restored, the same update adds its row, so the busy
        // attempt wrote nothing.
        QCOMPARE(mergeUpdate(update, dictionary).added, 1);
    }

    // A dictionary that cannot be written is named, in words.
    void aReadOnlyDictionaryIsNamed()
    {
        QVERIFY(makeRows(update, {row("One")}));
        UpdateResult result{UpdateResult::Updated};
        {
            // The merge runs inside this scope so that the ReadOnlyFolder is destroyed before the
            // checks. If the file system cannot lock the file, the test is skipped.
            ReadOnlyFolder file(dictionary);
            if (!file.isLocked())
                QSKIP("this file system cannot lock the file");
            result = mergeUpdate(update, dictionary);
        }
        QCOMPARE(int(result.outcome), int(UpdateResult::NotWritten));
        // The message shows the path with native separators, so on Windows it reads with
        // backslashes.
        QCOMPARE(result.problem, "The dictionary file " + QDir::toNativeSeparators(dictionary) +
                                     " cannot be written: it is read-only.");
    }

    // A second update finds the first one's rows already there.
    void twoUpdatesOneAfterAnother()
    {
        QVERIFY(makeRows(update, {row("One"), row("Two")}));
        // The first merge adds both rows. The second finds both and skips them, leaving four keys
        // in order.
        QCOMPARE(mergeUpdate(update, dictionary).added, 2);
        const UpdateResult again = mergeUpdate(update, dictionary);
        QCOMPARE(int(again.outcome), int(UpdateResult::Updated));
        QCOMPARE(again.added, 0);
        QCOMPARE(again.skipped, 2);
        QCOMPARE(dictionaryKeys(dictionary), (QStringList{"Abc", "Life Path", "One", "Two"}));
    }

    // Far beyond 32,768 rows, each looked up once.
    void aLargeUpdateReportsItsProgress()
    {
        Rows many;
        // 40,000 new keys plus "Abc" inserted at index 20000 make 40,001 update rows, one of them
        // skipped. The dictionary ends with 2 + 40,000 = 40,002 keys.
        for (int i = 0; i < 40000; ++i)
            many.append(row(QStringLiteral("Term %1").arg(i)));
        many.insert(20000, row("Abc"));
        QVERIFY(makeRows(update, many));
        QList<qint64> seen;
        // The callback gets rows done and the total. At least 40 reports are required, in
        // non-decreasing order, with the last equal to the total.
        const UpdateResult result = mergeUpdate(update, dictionary, [&](qint64 done, qint64 total) {
            QCOMPARE(total, 40001);
            seen.append(done);
        });
        QCOMPARE(result.added, 40000);
        QCOMPARE(result.skipped, 1);
        QVERIFY(seen.size() >= 40);
        QCOMPARE(seen.last(), 40001);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(dictionaryKeys(dictionary).size(), 40002);
    }
};

QTEST_APPLESS_MAIN(TestUpdateMerge)
#include "tst_update_merge.moc"
