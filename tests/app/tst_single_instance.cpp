#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "numerology/window_state.h"
#include "person/person_record.h"
#include "person/saved_reading.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/read_only_folder.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

// Runs the real program beside the test, as a user would start it twice.
class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir runtimeDir;
    QTemporaryDir configDir;

    // Reads who holds the lock without taking it, so the test never races the program.
    static bool lockHeldBy(const QProcess& program)
    {
        qint64 pid = 0;
        QString host, application;
        QLockFile probe(SingleInstance::lockPath());
        return probe.getLockInfo(&pid, &host, &application) && pid == program.processId();
    }

    QTemporaryDir files;

    // Written by the program's own Save; empty if that failed.
    QString savedFile(const QString& name, const PersonFields& person)
    {
        const QString path = files.filePath(name);
        return writeSavedReading(path, person) ? QString() : path;
    }

    // The settings file of the programs this test starts: a file a copy opened is listed
    // there among the recent ones.
    QByteArray programSettings() const
    {
        QFile file(QDir(configDir.path()).filePath("Zorvane/zorvane.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void startProgram(QProcess& program, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        environment.insert("XDG_CONFIG_HOME", configDir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("ZORVANE_BIN"), arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(qEnvironmentVariable("ZORVANE_BIN")));
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    void cleanup()
    {
        unloadAllWindows();
        numerologyState() = NumerologyState{};
    }

    void secondCopyRefusedThenStartsAfterTheFirstIsKilled()
    {
        TestEnvironment env;
        QProcess first;
        startProgram(first);
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(first), 15000);

        SingleInstance second;
        QVERIFY(!startUp(second));
        QCOMPARE(env.messages.shown, (QList<ShownMessage>{{ShownMessage::Information,
                                                           "Application is already running"}}));
        QVERIFY(!frmAtFirst::loaded());
        QCOMPARE(first.state(), QProcess::Running); // the running copy is not disturbed

        first.kill(); // SIGKILL: no chance to clean up its lock
        QVERIFY(first.waitForFinished());
        env.messages.shown.clear();
        SingleInstance third;
        QVERIFY(startUp(third));
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(frmAtFirst::loaded() && frmAtFirst::loaded()->isVisible());
    }

    void aFileGivenAtStartOpensItsPerson()
    {
        TestEnvironment env;
        const QString ann = savedFile("ann.num", {"ANN", "MARIE", "LEE", "May", "4", "1990"});
        SingleInstance instance;
        QVERIFY(startUp(instance, ann));
        QVERIFY(!frmAtFirst::loaded()); // no start choice: straight to the readings
        QTRY_VERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
        QCOMPARE(PersonRecord(), (PersonFields{"ANN", "MARIE", "LEE", "May", "4", "1990"}));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The real program takes the file from its command line: it shows up among the
    // recent ones only once it has been read.
    void theProgramOpensTheFileOnItsCommandLine()
    {
        const QString ann = savedFile("ann.num", {"ANN", "", "LEE", "May", "4", "1990"});
        QProcess program;
        startProgram(program, {"-style", "fusion", ann}); // Qt's own options are Qt's
        QTRY_VERIFY_WITH_TIMEOUT(programSettings().contains("ann.num"), 15000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished());
    }

    void aFileThatIsNotASavedReadingLeavesTheEntryWindow()
    {
        TestEnvironment env;
        const QString path = files.filePath("notes.num");
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("shopping list\r\n");
        notes.close();
        SingleInstance instance;
        QVERIFY(startUp(instance, path));
        QTRY_VERIFY(frmMain::loaded() && frmMain::loaded()->isVisible());
        QCOMPARE(env.messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Critical, notASavedReadingMessage(path)}}));
        QVERIFY(!frmNumerology::loaded());
    }

    // A second copy given a file hands it over and ends; the running copy opens it.
    void aSecondCopyHandsItsFileToTheRunningOne()
    {
        TestEnvironment env;
        SingleInstance running;
        QVERIFY(startUp(running));
        QVERIFY(frmAtFirst::loaded());
        const QString ann = savedFile("ann.num", {"ANN", "", "LEE", "May", "4", "1990"});
        QProcess second;
        second.setWorkingDirectory(files.path()); // a name relative to where it was started
        startProgram(second, {QFileInfo(ann).fileName()});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
        QCOMPARE(PersonRecord().firstName, QStringLiteral("ANN"));
        QVERIFY(!frmAtFirst::loaded());
        QVERIFY(env.messages.shown.isEmpty());
    }

    // From a reading of another person, the file waits until the user leaves the reading;
    // the names typed before stay in the entry window behind it.
    void aHandedFileWaitsForTheDialogTheUserIsIn()
    {
        TestEnvironment env;
        SingleInstance running;
        QVERIFY(running.acquire());
        running.listen(openSavedReadingFile);
        frmNumerology* readings = openReadingsForJohn();
        const QString ann = savedFile("ann.num", {"ANN", "", "LEE", "May", "4", "1990"});
        bool handed = false;
        whenModal([&](QWidget* modal) {
            QProcess second;
            startProgram(second, {ann});
            QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 15000);
            handed = second.exitCode() == 0;
            QCoreApplication::processEvents();
            QVERIFY(modal->isVisible());
            QCOMPARE(PersonRecord().firstName, QStringLiteral("JOHN"));
            QTest::mouseClick(qobject_cast<ReadingWindow*>(modal)->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(readings->button("cmdLifePath"), Qt::LeftButton);
        QVERIFY(handed);
        QTRY_COMPARE(PersonRecord().firstName, QStringLiteral("ANN"));
        QVERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The other way round: the real program runs, and a copy started here hands it the
    // file without a word to the user.
    void theRunningProgramTakesAFileFromASecondCopy()
    {
        TestEnvironment env;
        QProcess first;
        startProgram(first);
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(first), 15000);
        const QString ann = savedFile("ann.num", {"ANN", "", "LEE", "May", "4", "1990"});
        SingleInstance second;
        QVERIFY(!startUp(second, ann));
        QVERIFY(env.messages.shown.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(programSettings().contains("ann.num"), 15000);
        QVERIFY(!frmAtFirst::loaded());
        first.kill();
        QVERIFY(first.waitForFinished());
    }

    void theCommandLineTakesOneFileAndNoOtherOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << "zorvane: Unknown option 'frobnicate'.\n";
        QTest::newRow("two files")
            << QStringList{"a.num", "b.num"} << "zorvane: give at most one saved reading to open\n";
    }
    void theCommandLineTakesOneFileAndNoOtherOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QProcess program;
        startProgram(program, arguments);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
    }

    void aCopyStartedAfterAKilledOneRuns()
    {
        QProcess first;
        startProgram(first);
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(first), 15000);
        first.kill();
        QVERIFY(first.waitForFinished());

        QProcess next;
        startProgram(next);
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(next), 15000);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        QVERIFY(next.waitForFinished());
    }

    // A runtime folder that refuses the lock is no sign of another copy: the start goes
    // on, and a second copy still finds the first by the lock in the cache folder.
    void anUnwritableRuntimeFolderDoesNotStopTheStart()
    {
        TestEnvironment env;
        QTemporaryDir lockedRuntime;
        QTemporaryDir cache;
        qputenv("XDG_RUNTIME_DIR", lockedRuntime.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const auto restore = qScopeGuard([this] {
            qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
            qunsetenv("XDG_CACHE_HOME");
        });
        ReadOnlyFolder folder(lockedRuntime.path());
        if (!folder.isLocked())
            QSKIP("this file system cannot lock the folder");

        SingleInstance first;
        QVERIFY(startUp(first));
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(frmAtFirst::loaded() && frmAtFirst::loaded()->isVisible());
        QVERIFY(QFile::exists(QDir(cache.path()).filePath("zorvane.lock")));
        SingleInstance second;
        QVERIFY(!second.acquire());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
