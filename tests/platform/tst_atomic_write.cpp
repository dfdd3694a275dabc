/*
 * Tests platform::replaceFileContents on each kind of path. A regular file is replaced whole with
 * no leftover file beside it. A link keeps pointing at its target, which gets the new bytes even
 * if it did not exist. A pipe or character device is written into in place, and a folder is
 * refused with a message. kindOf reads the path's own type afterwards to prove nothing was swapped
 * for a plain file.
 */
#include "platform/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sys/stat.h>

namespace {

// Gives empty bytes when the file cannot be opened.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lstat does not follow links, so a link reports S_IFLNK rather than its target's type. The mask
// keeps only the type bits, and 0 means lstat failed.
mode_t kindOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

} // namespace

// Every file the user asks for goes through one writer: it must never put a plain file
// in the place of a device, a pipe or a link, nor write into a folder.
class TestAtomicWrite : public QObject {
    Q_OBJECT
private slots:
    // The old content is longer than the new, so any left-over tail would show. Listing hidden
    // files catches a temporary file left behind.
    void aRegularFileIsReplacedWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.txt");
        QVERIFY(write(path, "old, and longer than the new"));
        QCOMPARE(platform::replaceFileContents(path, "new"), std::nullopt);
        QCOMPARE(readAll(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
    }

    void aLinkStaysALinkAndItsFileIsReplaced_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to a file") << true;
        // The target does not exist, so the write must create it through the link.
        QTest::newRow("dangling") << false;
    }
    void aLinkStaysALinkAndItsFileIsReplaced()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString target = dir.filePath("real/out.txt");
        if (targetExists)
            QVERIFY(write(target, "old"));
        const QString link = dir.filePath("link.txt");
        QVERIFY(QFile::link(target, link));
        QCOMPARE(platform::replaceFileContents(link, "new"), std::nullopt);
        QCOMPARE(kindOf(link), mode_t(S_IFLNK));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(readAll(target), QByteArray("new"));
    }

    void aPipeIsWrittenInto()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        // Opening a FIFO for writing blocks until a reader has it open, so the reader runs on
        // another thread first.
        auto reader = std::async(std::launch::async, [&] { return readAll(fifo); });
        QCOMPARE(platform::replaceFileContents(fifo, "through the pipe"), std::nullopt);
        QCOMPARE(reader.get(), QByteArray("through the pipe"));
        QCOMPARE(kindOf(fifo), mode_t(S_IFIFO));
    }

    void aDeviceIsWrittenInto_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("problem");
        // The mknod arguments are the node type c followed by major and minor numbers, for the
        // devices named by each row.
        QTest::newRow("null") << "c 1 3" << QString();
        QTest::newRow("full") << "c 1 7"
                              << "No space left on device";
    }
    void aDeviceIsWrittenInto()
    {
        QFETCH(QString, device);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("device");
        if (QProcess::execute("mknod", QStringList{path} + device.split(' ')) != 0)
            QSKIP("making a device node needs root");
        const auto result = platform::replaceFileContents(path, "bytes");
        if (problem.isEmpty())
            QCOMPARE(result, std::nullopt);
        else
            QVERIFY2(result && result->contains(problem), qPrintable(result.value_or("written")));
        QCOMPARE(kindOf(path), mode_t(S_IFCHR));
        // Listing with System shows the device node is still the folder's only entry.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"device"});
    }

    void aFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QCOMPARE(platform::replaceFileContents(folder, "bytes"),
                 std::optional<QString>("It is a folder, not a file."));
        QCOMPARE(kindOf(folder), mode_t(S_IFDIR));
    }
};

// Runs with a QCoreApplication, as no widgets are needed.
QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomic_write.moc"
