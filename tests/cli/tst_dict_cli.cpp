#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real zorvane-dict program.
class TestDictCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    struct Run {
        int status;
        QString out;
        QString err;
    };
    static Run run(const QStringList& arguments)
    {
        QProcess program;
        program.start(qEnvironmentVariable("ZORVANE_DICT_BIN"), arguments);
        program.waitForFinished();
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError()).trimmed()};
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QDir(dir.path()).mkdir("pages");
        write("pages/abc.html", "<h1>Abc</h1>");
        write("pages/life.html", "<h1>Life</h1>");
        write("terms.tsv", "Key\tpage\nAbc\tabc.html\nLife Path\tlife.html\nxabc\tabc.html\n");
    }

    void buildsListsAndSearches()
    {
        const QString out = dir.filePath("out.dll");
        QCOMPARE(run({"build", dir.filePath("terms.tsv"), dir.filePath("pages"), out}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\n"));
        QCOMPARE(run({"search", "--prefix", "ABC", out}).out, QStringLiteral("Abc\n"));
        QCOMPARE(run({"search", "--substring", "bc", out}).out, QStringLiteral("Abc\nxabc\n"));
        QCOMPARE(run({"add", out, "Zeta", "https://z.example"}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\nZeta\n"));
        // A rebuild replaces the file whole.
        QCOMPARE(run({"build", dir.filePath("terms.tsv"), dir.filePath("pages"), out}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\n"));
    }

    void refusesWhatIsNoDictionary()
    {
        const Run listed = run({"list", dir.filePath("terms.tsv")});
        QCOMPARE(listed.status, 2);
        QCOMPARE(listed.err, QStringLiteral("This is the wrong file! Lookup online help"));
        QCOMPARE(run({"search", "--prefix", "a", dir.filePath("missing.dll")}).status, 2);
        write("bad.tsv", "Key\tpage\nGhost\tghost.html\n");
        const Run built =
            run({"build", dir.filePath("bad.tsv"), dir.filePath("pages"), dir.filePath("bad.dll")});
        QCOMPARE(built.status, 2);
        QVERIFY(built.err.contains("no page for this term"));
        QVERIFY(!QFile::exists(dir.filePath("bad.dll")));
        QCOMPARE(run({"frobnicate"}).status, 2);
    }
};

QTEST_GUILESS_MAIN(TestDictCli)
#include "tst_dict_cli.moc"
