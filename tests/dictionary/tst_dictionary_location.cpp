/*
 * Tests how a dictionary path is chosen among the file beside the program, the user's own copy and
 * the shipped file, using a fresh temporary tree per test. init builds the three folders and a
 * shipped dictionary, and cleanup removes the program and home folders. Each test then checks
 * which path dictionaryPathIn or dictionaryToUpdateIn picks, and whether a copy was made. The
 * data-driven test blocks the copy in four ways and checks the fallback and the error text.
 */
#include "dictionary/location.h"
#include "support/dictionary_fixture.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDictionaryLocation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // One directory serves every test; cleanup removes only programs and home, so share and its
    // shipped file persist between tests.
    QTemporaryDir dir;
    DictionaryPlaces places;

    QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // An unreadable or missing file yields an empty array, so comparing two missing files
        // still succeeds.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        for (const char* folder : {"programs", "share", "home"})
            QVERIFY(QDir(dir.path()).mkpath(folder));
        places = {dir.filePath("programs/numerology.dll"), dir.filePath("share/numerology.dll"),
                  dir.filePath("home/data/zorvane/numerology.dll")};
        QVERIFY(makeDictionary(places.shipped, {{"Shipped", "qrc:/s"}}));
    }
    void cleanup()
    {
        env.reset();
        QDir(dir.filePath("programs")).removeRecursively();
        QDir(dir.filePath("home")).removeRecursively();
    }

    void theFileBesideTheProgramComesFirst()
    {
        QVERIFY(makeDictionary(places.beside, {{"Beside", "qrc:/b"}}));
        QVERIFY(QDir().mkpath(QFileInfo(places.own).path()));
        QVERIFY(makeDictionary(places.own, {{"Own", "qrc:/o"}}));
        // The beside file is chosen even though a user's copy also exists.
        QCOMPARE(dictionaryPathIn(places), places.beside);
    }

    void theFirstOpeningCopiesTheShippedFile()
    {
        // No copy exists yet, so this first call must create it from the shipped file.
        QCOMPARE(dictionaryPathIn(places), places.own);
        QCOMPARE(bytesOf(places.own), bytesOf(places.shipped));
        QVERIFY(QFileInfo(places.own).isWritable());
        // Updates go into the copy; the installation stays as shipped.
        const QByteArray shipped = bytesOf(places.shipped);
        QVERIFY(DictionaryConnection::OpenConnection(places.own, true)
                    ->appendRow({"numerology", "Added", "qrc:/a"}));
        QCOMPARE(dictionaryPathIn(places), places.own);
        // The copy kept the shipped row and received the appended one after it.
        QCOMPARE(dictionaryKeys(places.own), (QStringList{"Shipped", "Added"}));
        QCOMPARE(bytesOf(places.shipped), shipped);
    }

    void theUsersCopyIsNeverReplaced()
    {
        QVERIFY(QDir().mkpath(QFileInfo(places.own).path()));
        QVERIFY(makeDictionary(places.own, {{"Own", "qrc:/o"}}));
        // An existing copy is returned as it is; its single key shows the shipped content was not
        // written over it.
        QCOMPARE(dictionaryPathIn(places), places.own);
        QCOMPARE(dictionaryKeys(places.own), QStringList{"Own"});
    }

    // No copy can be made: the shipped file is still read, never written, and an update
    // is told where and why the copy failed.
    void withoutAPlaceForACopyTheShippedFileIsOnlyRead_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the data folder is a file") << "file"
                                                   << "Not a directory";
        QTest::newRow("the data folder is a dangling link") << "dangling"
                                                            << "File exists";
        // An empty reason matches any text in contains, so this row checks only the message's
        // start and end.
        QTest::newRow("the data folder cannot be written") << "locked" << QString();
        QTest::newRow("the disk is full") << "full"
                                          << "No space left on device";
    }
    void withoutAPlaceForACopyTheShippedFileIsOnlyRead()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        const QString folder = QFileInfo(places.own).path();
        // These obstacles are destroyed at the end of the test, so they stay in force through
        // every check below.
        std::optional<ReadOnlyFolder> locked;
        std::optional<FullDisk> disk;
        if (obstacle == "file") {
            QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
            QFile blocker(folder);
            // Opening for writing creates a plain file where the data folder should be, so the
            // folder cannot be made.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (obstacle == "dangling") {
            QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
            // The link points at a path that does not exist, so the data folder's name is taken
            // but leads nowhere.
            QVERIFY(QFile::link(dir.filePath("nowhere"), folder));
        } else if (obstacle == "locked") {
            QVERIFY(QDir().mkpath(folder));
            locked.emplace(folder);
            if (!locked->isLocked())
                QSKIP("this file system cannot lock the folder");
        } else {
            disk.emplace("filler", QByteArray());
            if (!disk->isFull())
                QSKIP("mounting a small file system needs root");
            // The copy's target is moved onto the full disk so that writing it fails.
            places.own = disk->filePath("zorvane/numerology.dll");
        }
        const QByteArray shipped = bytesOf(places.shipped);
        QCOMPARE(dictionaryPathIn(places), places.shipped);
        QCOMPARE(dictionaryKeys(places.shipped), QStringList{"Shipped"});
        QString problem;
        QCOMPARE(dictionaryToUpdateIn(places, &problem), std::nullopt);
        const QString where = QDir::toNativeSeparators(QFileInfo(places.own).path());
        // The message names the folder with native separators, then a colon and a carriage return
        // before the reason.
        QVERIFY2(problem.startsWith("No copy of the dictionary could be made in " + where + ":\r"),
                 qPrintable(problem));
        QVERIFY2(problem.contains(reason) && !problem.endsWith('\r'), qPrintable(problem));
        QCOMPARE(bytesOf(places.shipped), shipped);
        // A failed copy leaves no partial file behind.
        QVERIFY(!QFileInfo::exists(places.own));
    }

    void anUpdateGoesIntoTheUsersCopy()
    {
        QString problem;
        QCOMPARE(dictionaryToUpdateIn(places, &problem), std::optional<QString>(places.own));
        QVERIFY(problem.isEmpty());
    }

    void withNoDictionaryAnywhereThePathIsBesideTheProgram()
    {
        QVERIFY(QFile::remove(places.shipped));
        // With no file anywhere, the beside path is returned without being created.
        QCOMPARE(dictionaryPathIn(places), places.beside);
        QVERIFY(!QFileInfo::exists(places.beside));
        QVERIFY(!QFileInfo::exists(places.own));
        // Puts the shipped file back, because cleanup does not remove the share folder.
        QVERIFY(makeDictionary(places.shipped, {{"Shipped", "qrc:/s"}}));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryLocation)
#include "tst_dictionary_location.moc"
