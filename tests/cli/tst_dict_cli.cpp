/*
 * Runs the dictionary command-line program as a child process over temporary files. It checks the
 * build, list, search, add and update commands, their error reports and exit status 2, and what
 * they leave on disk after a failure. The run helper gives each child this test's settings folder,
 * so a setting the test writes, such as the dictionary password, is the one the child reads.
 * initTestCase writes a term table and two pages that several tests build from, and other fixtures
 * are made directly with makeDictionary. Outside tools are called here, and the kill check in one
 * test runs only where strace works.
 */
#include "common/deployment.h"
#include "platform/settings.h"
#include "support/dictionary_fixture.h"
#include "support/program_run.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real zorvane-dict program, with the same per-user settings as this test.
class TestDictCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Its settingsDir is handed to each child as XDG_CONFIG_HOME, so the child and this process
    // read the same settings.
    TestEnvironment env;

    // Exit status, standard output decoded as UTF-8, and standard error with the program's name
    // stripped.
    struct Run {
        int status;
        QString out;
        QString err;
    };
    Run run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", env.settingsDir.path());
        // The program path comes from the environment; the rest of the child's environment is
        // copied from this process.
        const ProgramRun result =
            ProgramRun::of(qEnvironmentVariable("ZORVANE_DICT_BIN"), arguments, environment);
        // Standard error goes through withoutProgramName, so the checks compare the messages
        // without the program's name in front.
        return {result.status, QString::fromUtf8(result.out),
                withoutProgramName(result.err, "zorvane-dict")};
    }
    QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // Returns empty bytes when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        // A failing QVERIFY here returns only from this helper, but it still marks the running
        // test as failed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QDir(dir.path()).mkdir("pages");
        write("pages/abc.html", "<h1>Abc</h1>");
        write("pages/life.html", "<h1>Life</h1>");
        // A header line, then three terms; xabc shares a page with Abc so that a substring search
        // has a key where bc is not at the start.
        write("terms.tsv", "Key\tpage\nAbc\tabc.html\nLife Path\tlife.html\nxabc\tabc.html\n");
    }

    void buildsListsAndSearches()
    {
        const QString out = dir.filePath("out.dll");
        // build takes the term table, the page folder and the output file; status 0 means the file
        // was built.
        QCOMPARE(run({"build", dir.filePath("terms.tsv"), dir.filePath("pages"), out}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\n"));
        // Prefix search ignores case: ABC finds Abc, but not xabc, whose key does not start with
        // abc.
        QCOMPARE(run({"search", "--prefix", "ABC", out}).out, QStringLiteral("Abc\n"));
        // Substring search finds bc anywhere in the key, so it returns Abc and xabc but not Life
        // Path.
        QCOMPARE(run({"search", "--substring", "bc", out}).out, QStringLiteral("Abc\nxabc\n"));
        // add takes the file, a key and a link, and adds the key to the existing dictionary.
        QCOMPARE(run({"add", out, "Zeta", "https://z.example"}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\nZeta\n"));
        // A rebuild replaces the file whole.
        QCOMPARE(run({"build", dir.filePath("terms.tsv"), dir.filePath("pages"), out}).status, 0);
        QCOMPARE(run({"list", out}).out, QStringLiteral("Abc\nLife Path\nxabc\n"));
    }

    // The engine's wildcards in the search text are plain characters to the search.
    void searchTakesWildcardsLiterally_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        // Each row gives a mode, a search text holding a wildcard character, and the single key
        // expected. If % were a wildcard, 0% would also match 100 Percent; if _ were one, a_b
        // would also match aXb.
        QTest::newRow("percent inside") << "--substring"
                                        << "0%"
                                        << "100% Sure\n";
        QTest::newRow("percent alone") << "--substring"
                                       << "%"
                                       << "100% Sure\n";
        QTest::newRow("percent, prefix") << "--prefix"
                                         << "100%"
                                         << "100% Sure\n";
        QTest::newRow("underscore") << "--substring"
                                    << "a_b"
                                    << "a_b\n";
        QTest::newRow("underscore alone") << "--substring"
                                          << "_"
                                          << "a_b\n";
        // In the source, k\\s is k, a backslash, then s; the expected output doubles the backslash
        // because listing escapes it.
        QTest::newRow("backslash") << "--substring"
                                   << "k\\s"
                                   << "back\\\\slash\n";
        QTest::newRow("backslash, prefix") << "--prefix"
                                           << "back\\"
                                           << "back\\\\slash\n";
    }
    void searchTakesWildcardsLiterally()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QString, found);
        const QString path = dir.filePath("wild.dll");
        // The first row to run makes the dictionary and the later rows reuse it, since dir lives
        // as long as the test object.
        if (!QFile::exists(path))
            for (const char* key : {"100% Sure", "100 Percent", "a_b", "aXb", "back\\slash"})
                QCOMPARE(run({"add", path, key, "https://x.example"}).status, 0);
        // The mode comes first, then the search text, and the dictionary path last.
        const Run searched = run({"search", mode, text, path});
        QCOMPARE(searched.status, 0);
        QCOMPARE(searched.out, found);
    }

    void refusesWhatIsNoDictionary()
    {
        // A plain text file is refused with status 2 and this exact message.
        const Run listed = run({"list", dir.filePath("terms.tsv")});
        QCOMPARE(listed.status, 2);
        QCOMPARE(listed.err, QStringLiteral("This is the wrong file! Lookup online help"));
        // A missing file is refused as well.
        QCOMPARE(run({"search", "--prefix", "a", dir.filePath("missing.dll")}).status, 2);
        // Ghost names a page that does not exist in the pages folder.
        write("bad.tsv", "Key\tpage\nGhost\tghost.html\n");
        const Run built =
            run({"build", dir.filePath("bad.tsv"), dir.filePath("pages"), dir.filePath("bad.dll")});
        QCOMPARE(built.status, 2);
        QVERIFY(built.err.contains("no page for this term"));
        // A failed build leaves no output file behind.
        QVERIFY(!QFile::exists(dir.filePath("bad.dll")));
        // An unknown command also gives status 2.
        QCOMPARE(run({"frobnicate"}).status, 2);
    }

    // A file that opens but is not whole or not of the right shape is no dictionary to
    // list, search or add to; add leaves such a file exactly as it was.
    void damageAndOtherTablesAreReported_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("page flipped in the middle") << "flip"
                                                    << "is damaged";
        QTest::newRow("no numerology table") << "DROP TABLE numerology; CREATE TABLE t (a)"
                                             << "has no table numerology";
        QTest::newRow("other column names")
            << "DROP TABLE numerology; CREATE TABLE numerology (Names, Word, link)"
            << "has no table numerology";
    }
    void damageAndOtherTablesAreReported()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        const QString path = dir.filePath("damaged.dll");
        QList<std::pair<QString, QString>> rows;
        // 3000 rows make the file many pages long, so the middle of the file lies inside the row
        // data.
        for (int i = 0; i < 3000; ++i)
            rows.append({QStringLiteral("Term %1").arg(i), QStringLiteral("qrc:/page%1").arg(i)});
        QVERIFY(makeDictionary(path, rows));
        if (damage == "flip") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 20 * 4096); // the flip lands in a page of rows
            // Overwrites 64 bytes at the midpoint without changing the file's size.
            file.seek(file.size() / 2);
            QVERIFY(file.write(QByteArray(64, '\xA5')) == 64);
        } else {
            // The other rows run their SQL through an open connection, which leaves a readable
            // file whose tables have the wrong shape.
            QVERIFY(DictionaryConnection::OpenConnection(path, true)
                        ->exec(damage.toUtf8().constData()));
        }
        // The bytes are kept so the check can show that no command, add included, changed the
        // file.
        const QByteArray before = readAll(path);
        for (const QStringList& arguments :
             {QStringList{"list", path}, QStringList{"search", "--substring", "term", path},
              QStringList{"add", path, "New", "qrc:/new"}}) {
            const Run result = run(arguments);
            QCOMPARE(result.status, 2);
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
            QVERIFY(result.err.contains(path));
            // A search prints keys as it finds them; list prints only a whole dictionary.
            if (arguments.first() != "search")
                QVERIFY(result.out.isEmpty());
        }
        // Compared after all three commands, so add too has left the file byte for byte as it was.
        QCOMPARE(readAll(path), before);
    }

    void specialFilesAreAnsweredAtOnce()
    {
        const QString fifo = dir.filePath("pipe.dll");
        // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the program has
        // to refuse both without reading them through.
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.dll")));
        for (const QString& name : {"pipe.dll", "zero.dll"}) {
            const Run listed = run({"list", dir.filePath(name)});
            QCOMPARE(listed.status, 2);
            QCOMPARE(listed.err, QStringLiteral("This is the wrong file! Lookup online help"));
            // add is refused on them too, with status 2.
            QCOMPARE(run({"add", dir.filePath(name), "Key", "qrc:/k"}).status, 2);
        }
    }

    // One key a line, whatever the key holds; --help says how to read it back.
    void keysWithLineBreaksStayOneLine()
    {
        const QString path = dir.filePath("breaks.dll");
        // The keys hold a line feed, a backslash and a carriage return.
        QVERIFY(makeDictionary(path, {{"two\nlines", "qrc:/a"}, {"back\\slash\r", "qrc:/b"}}));
        // Each key stays on one output line: a line feed is written as \n, a carriage return as
        // \r, and a backslash is doubled.
        QCOMPARE(run({"list", path}).out, QStringLiteral("two\\nlines\nback\\\\slash\\r\n"));
        QCOMPARE(run({"search", "--prefix", "two", path}).out, QStringLiteral("two\\nlines\n"));
        const Run help = run({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("a line feed as \\n"));
        // On a terminal no key can steer it: other control characters are written as \xHH.
        QVERIFY(makeDictionary(path, {{"bell\x07 \x1b[2J", "qrc:/a"}, {"two\nlines", "qrc:/b"}}));
        // script runs the program under a pseudo-terminal so that its standard output is a
        // terminal: -q keeps script quiet, -e returns the child's status, -c gives the command,
        // and the transcript goes to /dev/null.
        const ProgramRun terminal = ProgramRun::of(
            "script",
            {"-qec", "'" + qEnvironmentVariable("ZORVANE_DICT_BIN") + "' list '" + path + "'",
             "/dev/null"});
        QCOMPARE(terminal.status, 0);
        // The terminal turns line ends into \r\n, and the bell and escape bytes arrive written out
        // as text, so none of them reaches the terminal raw.
        QCOMPARE(terminal.out, QByteArray("bell\\x07 \\x1b[2J\r\ntwo\\nlines\r\n"));
    }

    // The update on the command line; a kill midway leaves the dictionary as it was.
    void updateAddsTheNewTermsOrNothing()
    {
        const QString path = dir.filePath("installed.dll");
        const QString update = dir.filePath("update.dll");
        QVERIFY(makeDictionary(path, {{"Abc", "qrc:/a"}}));
        // The update repeats Abc with a different link and adds 20000 new terms.
        QList<std::pair<QString, QString>> rows{{"Abc", "qrc:/again"}};
        for (int i = 0; i < 20000; ++i)
            rows.append({QStringLiteral("Term %1").arg(i), "qrc:/t"});
        QVERIFY(makeDictionary(update, rows));
        // The kill check runs only where strace can trace a process.
        if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) == 0) {
            QProcess killed;
            // strace follows the program and sends it SIGKILL at its 30th pwrite64 call, partway
            // through the writing.
            killed.start("strace",
                         {"-f", "-o", "/dev/null", "-e", "inject=pwrite64:signal=KILL:when=30",
                          qEnvironmentVariable("ZORVANE_DICT_BIN"), "update", update, path});
            QVERIFY(killed.waitForFinished());
            // Either a nonzero status or a crash counts as the kill having landed.
            QVERIFY(killed.exitCode() != 0 || killed.exitStatus() == QProcess::CrashExit);
            // After the kill the dictionary still lists only Abc, so none of the update was kept.
            QCOMPARE(run({"list", path}).out, QStringLiteral("Abc\n"));
        }
        const Run updated = run({"update", update, path});
        QCOMPARE(updated.status, 0);
        // Abc is already present and is counted rather than added again, so 20000 new keys plus
        // Abc give 20001 lines.
        QCOMPARE(updated.out, QStringLiteral("20000 terms added, 1 already in the dictionary.\n"));
        QCOMPARE(run({"list", path}).out.count('\n'), 20001);
    }

    // The window says only that there is nothing to update; the command line says why.
    void nothingToUpdateNamesItsCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        // Each row names how the update file is spoiled and the cause printed after the common
        // first line; %1 is the update file's path in native separators.
        QTest::newRow("missing") << "missing"
                                 << "There is no file %1.";
        QTest::newRow("not a dictionary")
            << "plain"
            << "%1 is not a dictionary file, or is locked with another password.";
        QTest::newRow("no rows") << "empty"
                                 << "%1 holds no terms.";
        QTest::newRow("damaged part-way") << "damaged"
                                          << "%1 is damaged: ";
    }
    void nothingToUpdateNamesItsCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString path = dir.filePath("installed.dll");
        const QString update = dir.filePath("update.dll");
        QVERIFY(makeDictionary(path, {{"Abc", "qrc:/a"}}));
        // Removed for every row, so the missing row finds no file and the other rows start fresh.
        QFile::remove(update);
        if (kind == "plain")
            write("update.dll", "Key\tpage\n");
        if (kind == "empty")
            QVERIFY(makeDictionary(update, {}));
        if (kind == "damaged") {
            QList<std::pair<QString, QString>> rows;
            // 60 rows of 3000 characters each make the update file large enough for damagePartWay.
            for (int i = 0; i < 60; ++i)
                rows.append({QStringLiteral("Term %1").arg(i), QString(3000, 'x')});
            QVERIFY(makeDictionary(update, rows));
            QVERIFY(damagePartWay(update));
        }
        const Run nothing = run({"update", update, path});
        QCOMPARE(nothing.status, 2);
        // Nothing is printed on standard output when nothing is updated.
        QVERIFY(nothing.out.isEmpty());
        // The check uses startsWith because the damaged cause continues with details after its
        // colon.
        QVERIFY2(nothing.err.startsWith("There is nothing to Update\n" +
                                        cause.arg(QDir::toNativeSeparators(update))),
                 qPrintable(nothing.err));
        // In every case the installed dictionary still lists only Abc.
        QCOMPARE(run({"list", path}).out, QStringLiteral("Abc\n"));
    }

    // A build that fails leaves the old dictionary as it was and nothing beside it; one
    // that works replaces it through a link, and the link stays.
    void buildReplacesTheOldFileWholeOrNotAtAll()
    {
        QTemporaryDir out;
        const QString path = out.filePath("numerology.dll");
        QVERIFY(makeDictionary(path, {{"Old", "qrc:/o"}}));
        const QByteArray old = readAll(path);
        write("broken.tsv", "Key\tpage\nAbc\tabc.html\nNo page\tnone.html\n");
        const Run broken = run({"build", dir.filePath("broken.tsv"), dir.filePath("pages"), path});
        QCOMPARE(broken.status, 2);
        QVERIFY(broken.err.endsWith(":3: no page for this term"));
        // The old file keeps its bytes, and no other file is left beside it, hidden ones included.
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"numerology.dll"});

        // link.dll is a symbolic link to the dictionary; a build onto it must write the target and
        // keep the link.
        QVERIFY(QFile::link(path, out.filePath("link.dll")));
        QCOMPARE(run({"build", dir.filePath("terms.tsv"), dir.filePath("pages"),
                      out.filePath("link.dll")})
                     .status,
                 0);
        // The link is still a link, and its target now holds the new terms.
        QVERIFY(QFileInfo(out.filePath("link.dll")).isSymLink());
        QCOMPARE(run({"list", path}).out, QStringLiteral("Abc\nLife Path\nxabc\n"));
        // Only the link and its target remain in the folder.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"link.dll", "numerology.dll"}));
    }

    // Without a dictionary argument, list and search read the program's own, as update does.
    void listAndSearchReadTheProgramsOwnDictionary()
    {
        // The test learns where the program's own dictionary lies from the environment.
        const QString own = qEnvironmentVariable("ZORVANE_DICTIONARY");
        const Run listed = run({"list"});
        QCOMPARE(listed.status, 0);
        // More than 100 keys shows that a real dictionary was read.
        QVERIFY(listed.out.count('\n') > 100);
        QCOMPARE(listed.out, run({"list", own}).out);
        const Run found = run({"search", "--substring", "path"});
        QCOMPARE(found.status, 0);
        QVERIFY(!found.out.isEmpty());
        QCOMPARE(found.out, run({"search", "--substring", "path", own}).out);
    }

    void standardOutputThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("list") << QStringList{"list"};
        QTest::newRow("search") << QStringList{"search", "--prefix", "a"};
        QTest::newRow("help") << QStringList{"--help"};
    }
    void standardOutputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        // sh runs the program with its standard output on /dev/full, where every write fails; $0
        // is the program's path and $@ the row's arguments.
        const ProgramRun result =
            ProgramRun::of("sh", QStringList{"-c", "exec \"$0\" \"$@\" > /dev/full",
                                             qEnvironmentVariable("ZORVANE_DICT_BIN")} +
                                     arguments);
        QCOMPARE(result.status, 2);
        // The program's name is still in front of the message, since ProgramRun is used directly
        // here rather than through run.
        QVERIFY2(result.err.startsWith("zorvane-dict: standard output could not be written"),
                 qPrintable(result.err));
    }

    // The database shell and this program open each other's files with the password alone.
    void theDatabaseShellReadsOurFilesAndWeItsFiles()
    {
        const QString ours = dir.filePath("ours.dll");
        // add creates the file when it does not exist yet.
        QCOMPARE(run({"add", ours, "Pinned", "qrc:/p"}).status, 0);
        const QString key = "PRAGMA key='" + deployment::dictionaryPassword() + "';";
        QProcess shell;
        // The shell gets the file and one line of SQL, and prints each selected key on its own
        // line.
        shell.start("sqlcipher", {ours, key + "SELECT Key FROM numerology;"});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), QStringLiteral("Pinned\n"));
        const QString theirs = dir.filePath("theirs.dll");
        // The shell creates the table and column names the program reads, with one row in them.
        shell.start("sqlcipher",
                    {theirs, key + "CREATE TABLE numerology (Names, Key, link);"
                                   "INSERT INTO numerology VALUES ('numerology', 'Shell', 'x');"});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(run({"list", theirs}).out, QStringLiteral("Shell\n"));
    }

    // The program and the command line read one settings store: a password set for one
    // opens the dictionary for the other.
    void sharesThePasswordSettingWithTheProgram()
    {
        // Set before makeDictionary, so the new file is keyed with this password, and the child
        // reads the same setting.
        platform::userSettings()->setValue("Deployment/DictionaryPassword", "another secret");
        const QString path = dir.filePath("rekeyed.dll");
        QVERIFY(makeDictionary(path, {{"Rekeyed", "qrc:/r"}}));
        const Run listed = run({"list", path});
        // Removed straight after the run, so the later list runs without the setting.
        platform::userSettings()->remove("Deployment/DictionaryPassword");
        QCOMPARE(listed.err, QString());
        QCOMPARE(listed.out, QStringLiteral("Rekeyed\n"));
        // Without the setting the file no longer opens, and list gives status 2.
        QCOMPARE(run({"list", path}).status, 2);
    }
};

// No GUI is needed: the program runs as a child, and the test only reads its files and output.
QTEST_GUILESS_MAIN(TestDictCli)
#include "tst_dict_cli.moc"
