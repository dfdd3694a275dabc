#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "support/gui_helpers.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"

#include <QDir>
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

    void startProgram(QProcess& program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        environment.insert("XDG_CONFIG_HOME", configDir.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("ZORVANE_BIN"), {});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(qEnvironmentVariable("ZORVANE_BIN")));
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    void cleanup() { unloadAllWindows(); }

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
