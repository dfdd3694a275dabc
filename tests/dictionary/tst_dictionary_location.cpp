#include "dictionary/location.h"
#include "support/dictionary_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDictionaryLocation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir dir;
    DictionaryPlaces places;

    QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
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
        QCOMPARE(dictionaryPathIn(places), places.beside);
    }

    void theFirstOpeningCopiesTheShippedFile()
    {
        QCOMPARE(dictionaryPathIn(places), places.own);
        QCOMPARE(bytesOf(places.own), bytesOf(places.shipped));
        QVERIFY(QFileInfo(places.own).isWritable());
        // Updates go into the copy; the installation stays as shipped.
        const QByteArray shipped = bytesOf(places.shipped);
        QVERIFY(DictionaryConnection::OpenConnection(places.own, true)
                    ->appendRow({"numerology", "Added", "qrc:/a"}));
        QCOMPARE(dictionaryPathIn(places), places.own);
        QCOMPARE(dictionaryKeys(places.own), (QStringList{"Shipped", "Added"}));
        QCOMPARE(bytesOf(places.shipped), shipped);
    }

    void theUsersCopyIsNeverReplaced()
    {
        QVERIFY(QDir().mkpath(QFileInfo(places.own).path()));
        QVERIFY(makeDictionary(places.own, {{"Own", "qrc:/o"}}));
        QCOMPARE(dictionaryPathIn(places), places.own);
        QCOMPARE(dictionaryKeys(places.own), QStringList{"Own"});
    }

    // The user's data folder cannot be made (a file stands in its way): the shipped
    // file is still read.
    void withoutAPlaceForACopyTheShippedFileIsRead()
    {
        QFile blocker(dir.filePath("home/data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(dictionaryPathIn(places), places.shipped);
        QVERIFY(!QFileInfo::exists(places.own));
    }

    void withNoDictionaryAnywhereThePathIsBesideTheProgram()
    {
        QVERIFY(QFile::remove(places.shipped));
        QCOMPARE(dictionaryPathIn(places), places.beside);
        QVERIFY(!QFileInfo::exists(places.beside));
        QVERIFY(!QFileInfo::exists(places.own));
        QVERIFY(makeDictionary(places.shipped, {{"Shipped", "qrc:/s"}}));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryLocation)
#include "tst_dictionary_location.moc"
