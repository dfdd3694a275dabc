/*
 * Tests the saved-reading file of a person record. savedReadingBytes and writeSavedReading must
 * give the same six encoded, CRLF-ended lines, and readSavedReading or parseSavedReading must give
 * the record back. Write tests check that an unstorable character, a full disk, a locked folder or
 * a missing folder each come back as a message and leave any old file untouched. Read tests check
 * short, long, LF-ended and unterminated input, refusal of anything but a regular file, and
 * cutting an over-long name to nameFieldLimit. Two smaller tests cover the extension check and
 * keepListedDate.
 */
#include "person/saved_reading.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Baseline record used by several tests. Its empty middle name shows up in johnBytes as a bare
// line break.
const PersonFields john{"JOHN", "", "SMITH", "November", "29", "1999"};
// Exact file contents expected for john. Each of the six fields is on its own line ending in CR
// LF, in the same order as the PersonFields initialiser.
const QByteArray johnBytes = "\x9F\xA4\x9D\xA3\r\n"
                             "\r\n"
                             "\xA8\xA2\x9E\xA9\x9D\r\n"
                             "\xA3\xC4\xCB\xBA\xC2\xB7\xBA\xC7\r\n"
                             "\x87\x8E\r\n"
                             "\x86\x8E\x8E\x8E\r\n";

// Raw bytes of a file, so tests compare what is on disk byte for byte rather than through the
// reader.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestSavedReading : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a record with the exact bytes it must encode to. The last row runs trimmed()
    // first, so its blank-only first name arrives empty and encodes as a bare line.
    void writesSixEncodedLines_data()
    {
        QTest::addColumn<PersonFields>("person");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("JOHN SMITH, empty middle name") << john << johnBytes;
        QTest::newRow("code page letters up to code 170")
            << PersonFields{"\u0160\u00aa", "", "LEE", "May", "5", "1980"}
            << QByteArray("\xDF\xFF\r\n\r\n\xA1\x9A\x9A\r\n\xA2\xB6\xCE\r\n\x8A\r\n"
                          "\x86\x8E\x8D\x85\r\n");
        QTest::newRow("blank-only first name stored as empty")
            << PersonFields{"  ", "", "LEE", "May", "5", "1980"}.trimmed()
            << QByteArray("\r\n\r\n\xA1\x9A\x9A\r\n\xA2\xB6\xCE\r\n\x8A\r\n\x86\x8E\x8D\x85\r\n");
    }
    // Three routes must agree: the in-memory encoding, the file written to disk, and the record
    // read back from that file.
    void writesSixEncodedLines()
    {
        QFETCH(PersonFields, person);
        QFETCH(QByteArray, bytes);
        QCOMPARE(savedReadingBytes(person), bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("person.num");
        // nullopt means the save succeeded; a failed save returns its message instead.
        QCOMPARE(writeSavedReading(path, person), std::nullopt);
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(readSavedReading(path), std::optional<PersonFields>(person));
    }

    // A character the file cannot hold would be dropped without a word: the save says
    // which and writes nothing, and an old file stays as it was.
    void refusesWhatTheFileCannotHold_data()
    {
        // The expected message names the field holding the character and quotes that character in
        // curly quotes.
        QTest::addColumn<PersonFields>("person");
        QTest::addColumn<QString>("problem");
        QTest::newRow("e acute, above code 170")
            << PersonFields{"\u00c9LODIE", "", "LEE", "May", "5", "1980"}
            << "The first name holds \u201C\u00c9\u201D, which a saved reading cannot keep. "
               "Nothing was saved.";
        QTest::newRow("u diaeresis") << PersonFields{"ANN", "", "M\u00dcLLER", "May", "5", "1980"}
                                     << "The last name holds \u201C\u00dc\u201D, which a saved "
                                        "reading cannot keep. Nothing was saved.";
        QTest::newRow("Greek, beyond the code page")
            << PersonFields{"ANN", "\u0394", "LEE", "May", "5", "1980"}
            << "The middle name holds \u201C\u0394\u201D, which a saved reading cannot keep. "
               "Nothing was saved.";
        // A character beyond the basic plane is two UTF-16 units in a QString, and the message
        // must quote it whole.
        QTest::newRow("beyond the basic plane")
            << PersonFields{"\U00020000", "", "LEE", "May", "5", "1980"}
            << "The first name holds \u201C\U00020000\u201D, which a saved reading cannot "
               "keep. Nothing was saved.";
    }
    // john is saved first so an old file exists. The refused save must return the message and
    // leave johnBytes as they were, and a refused save to a new path must create no file.
    void refusesWhatTheFileCannotHold()
    {
        QFETCH(PersonFields, person);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("person.num");
        QCOMPARE(writeSavedReading(path, john), std::nullopt);
        QCOMPARE(writeSavedReading(path, person), std::optional<QString>(problem));
        QCOMPARE(readAll(path), johnBytes);
        QCOMPARE(writeSavedReading(dir.filePath("new.num"), person),
                 std::optional<QString>(problem));
        QVERIFY(!QFileInfo::exists(dir.filePath("new.num")));
    }

    // Each row gives raw file bytes and the record the parser must make of them.
    void readsUpToSixLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PersonFields>("person");
        QTest::newRow("exact") << johnBytes << john;
        // Lines after the sixth are not read.
        QTest::newRow("more lines are ignored") << johnBytes + "\x96\r\n\x97\r\n" << john;
        // Cuts johnBytes at the first byte of its fifth line, leaving four lines, so day and year
        // come back empty rather than failing.
        QTest::newRow("short: missing lines are empty")
            << johnBytes.left(johnBytes.indexOf("\x87"))
            << PersonFields{"JOHN", "", "SMITH", "November", "", ""};
        // chopped(2) drops the final CR LF, and the last field must still be read whole.
        QTest::newRow("no final line break") << johnBytes.chopped(2) << john;
        QTest::newRow("LF line ends") << QByteArray(johnBytes).replace("\r\n", "\n") << john;
        // An empty file parses to an all-empty record; parseSavedReading returns a record, not an
        // optional.
        QTest::newRow("empty file") << QByteArray() << PersonFields{};
        // Bytes that were never written by the encoder are still decoded rather than rejected.
        // Only two lines exist, so the other four fields are empty.
        QTest::newRow("plain text") << QByteArray("hello\r\nworld\r\n")
                                    << PersonFields{"\x13\x10\x17\x17\x1a", "\"\x1a\x1d\x17\x0f"};
    }
    void readsUpToSixLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PersonFields, person);
        QCOMPARE(parseSavedReading(bytes), person);
    }

    // The check passes for a name ending in lower-case "num" even without a dot, as "johnnum"
    // shows. It fails for upper case and for an empty path.
    void onlyLowerCaseNumIsASavedReading()
    {
        QVERIFY(hasSavedReadingExtension("/home/a/john.num"));
        QVERIFY(hasSavedReadingExtension("/home/a/johnnum"));
        QVERIFY(!hasSavedReadingExtension("/home/a/JOHN.NUM"));
        QVERIFY(!hasSavedReadingExtension("/home/a/john.txt"));
        QVERIFY(!hasSavedReadingExtension(""));
    }

    // In these rows, a month, day or year text missing from the lists (Smarch, 32, 3000) gives way
    // to the shown entry's value. Listed texts and the empty day stay as read, and the names come
    // from the read record.
    void listsKeepTheirEntryForTextsNotListed()
    {
        const PersonFields shown{"", "", "", "March", "3", "1950"};
        QCOMPARE(keepListedDate({"A", "", "B", "Smarch", "32", "3000"}, shown),
                 (PersonFields{"A", "", "B", "March", "3", "1950"}));
        QCOMPARE(keepListedDate({"A", "", "B", "May", "", "1980"}, shown),
                 (PersonFields{"A", "", "B", "May", "", "1980"}));
    }

    // where picks the setup. reason is text that the returned failure message must contain.
    void failedWriteKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full"
                                   << "No space left on device";
        // An empty reason is contained in any string, so this row rests on the failure being
        // present and not empty.
        QTest::newRow("read-only folder") << "read-only"
                                          << "";
        QTest::newRow("vanished folder") << "vanished"
                                         << "No such file or directory";
    }
    void failedWriteKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        const PersonFields ann{"ANN", "", "LEE", "May", "5", "1980"};
        std::optional<QString> failure;
        if (where == "full") {
            // FullDisk mounts a tmpfs holding person.num with johnBytes and fills the rest with
            // .filler; without root the test is skipped.
            FullDisk disk("person.num", johnBytes);
            if (!disk.isFull())
                QSKIP("mounting a small file system needs root");
            failure = writeSavedReading(disk.filePath("person.num"), ann);
            QCOMPARE(readAll(disk.filePath("person.num")), johnBytes);
            // Only .filler and person.num may remain, so the writer must not leave a partial or
            // temporary file behind.
            QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{".filler", "person.num"}));
        } else if (where == "read-only") {
            QTemporaryDir dir;
            const QString path = dir.filePath("person.num");
            QCOMPARE(writeSavedReading(path, john), std::nullopt);
            // The folder is locked after john was saved, so the new save must fail while the old
            // file stays readable and unchanged.
            ReadOnlyFolder folder(dir.path());
            if (!folder.isLocked())
                QSKIP("this file system cannot lock the folder");
            failure = writeSavedReading(path, ann);
            QCOMPARE(readAll(path), johnBytes);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"person.num"});
        } else {
            QTemporaryDir dir;
            // The folder "gone" was never made, so the file's parent folder does not exist.
            failure = writeSavedReading(dir.filePath("gone/person.num"), ann);
        }
        QVERIFY(failure);
        QVERIFY2(failure->contains(reason), qPrintable(*failure));
        QVERIFY(!failure->isEmpty());
    }

    // A FIFO, a link to a device, a folder and a missing path must each give nullopt, with no
    // record.
    void readsOnlyRegularFilesAndOnlyWhatSixLinesTake()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.num");
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        QCOMPARE(readSavedReading(fifo), std::nullopt); // returns at once instead of blocking
        // The link points to /dev/zero, a device that never ends, so it must be refused instead of
        // read.
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.num")));
        QCOMPARE(readSavedReading(dir.filePath("zero.num")), std::nullopt);
        QCOMPARE(readSavedReading(dir.path()), std::nullopt);
        QCOMPARE(readSavedReading(dir.filePath("missing.num")), std::nullopt);
    }

    // Writes a first line three times nameFieldLimit long, then john's other five lines. The read
    // must cut the name to nameFieldLimit and still line up the fields after it.
    void aNameBeyondTheBoxIsCutAsTheBoxWouldCutIt()
    {
        // Encoded 'I' (value 9) is byte 'I' + 85.
        const QByteArray letter(1, char('I' + 85));
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.num");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(letter.repeated(3 * nameFieldLimit) + "\r\n") > 0);
            // mid() after the first CR LF skips john's own first line, so the remaining five lines
            // follow the long one.
            QVERIFY(file.write(johnBytes.mid(johnBytes.indexOf("\r\n") + 2)) > 0);
        }
        const auto person = readSavedReading(path);
        QVERIFY(person);
        QCOMPARE(person->firstName, QString(nameFieldLimit, u'I'));
        QCOMPARE(person->lastName, QStringLiteral("SMITH"));
        QCOMPARE(person->year, QStringLiteral("1999"));
    }
};

// The tests use no widgets, so no QApplication object is made.
QTEST_APPLESS_MAIN(TestSavedReading)
#include "tst_saved_reading.moc"
