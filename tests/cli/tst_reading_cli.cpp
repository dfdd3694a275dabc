/*
 * Runs the built reading program as a child process and checks its exit status, its standard
 * output and error, and the files it writes: single numbers, the full reading, charts,
 * compatibility readings, forecasts, saved readings, and refusals of bad input. The helper run
 * starts the binary named by an environment variable, or runs it under strace when a tracer list
 * is given, and strips the program's name from the error text so most checks can compare bare
 * messages. Each slot is a separate Qt Test case, and each function ending in _data feeds rows to
 * the slot of the same name. External tools such as pdftotext, pdfinfo, identify, script, mkfifo
 * and sh read back or set up what the program works on, and temporary folders hold every file
 * written.
 */
#include "person/saved_reading.h"
#include "support/full_disk.h"
#include "support/program_run.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Runs the real zorvane-reading program.
class TestReadingCli : public QObject {
    Q_OBJECT

    using Run = ProgramRun;

    // A run, its message without the program's name (errorsNameTheProgram checks it).
    static Run run(const QStringList& arguments, const QStringList& tracer = {})
    {
        // rawRun does the actual start; only the error text is changed afterwards, so status and
        // standard output are exactly what the program gave, and followsTheConventions calls
        // rawRun directly to see the name prefix.
        Run result = rawRun(arguments, tracer);
        result.err = withoutProgramName(result.err, "zorvane-reading");
        return result;
    }
    // With no tracer the program is started directly; with one, strace starts it, so the traced
    // run's status and output are those strace passes on from the program.
    static Run rawRun(const QStringList& arguments, const QStringList& tracer = {})
    {
        // The binary's path comes from the environment, so these tests run whatever build the
        // harness points the variable at.
        const QString bin = qEnvironmentVariable("ZORVANE_READING_BIN");
        if (tracer.isEmpty())
            return Run::of(bin, arguments);
        // A leak checker cannot work in a traced program (in the sanitizer build).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Appending keeps any sanitizer options already set in the environment, using the colon
        // that separates option entries.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        // The tracer's options come first, then the binary, then the program's own arguments,
        // matching strace's command line.
        return Run::of("strace", tracer + QStringList{bin} + arguments, environment);
    }

    // Fault injection into the program's system calls, where the machine allows tracing.
    static bool canTrace() { return QProcess::execute("strace", {"-o", "/dev/null", "true"}) == 0; }

    // Reads a whole file for byte comparisons of saved readings and written documents.
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array, so a comparison with expected
        // contents fails instead of the test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Arguments for the one sample person used by most tests; day, month and year can be replaced
    // so the refusal rows reuse the same names with a bad date part.
    static QStringList john(const QString& day = "29", const QString& month = "November",
                            const QString& year = "1999")
    {
        return {"--first", "john",    "--last", "smith",  "--day",
                day,       "--month", month,    "--year", year};
    }

private slots:
    // The json form has three parts: state holds the computed values, labels holds the reading
    // window's label texts, and document holds one entry per window opened, each with a caption
    // and runs of styled text.
    void jsonHoldsStateLabelsAndRuns()
    {
        const Run result = run(john() + QStringList{"--number", "life-path", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        // State keeps both the total and its reduction: the total 14 reduces to 1 + 4 = 5.
        QCOMPARE(json["state"]["LifePathNumber"].toInt(), 5);
        QCOMPARE(json["state"]["LifePathTotal"].toInt(), 14);
        QCOMPARE(json["labels"]["lblLifePath"].toString(), QStringLiteral("5"));
        // A label that this number does not set keeps its own title text, so lblDestiny still
        // reads as a heading.
        QCOMPARE(json["labels"]["lblDestiny"].toString(), QStringLiteral("Destiny Number"));
        const QJsonArray document = json["document"].toArray();
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0]["window"].toString(), QStringLiteral("frmDisp"));
        QCOMPARE(document[0]["caption"].toString(), QStringLiteral("LifePath Number"));
        const QJsonObject run = document[0]["runs"][0].toObject();
        QCOMPARE(run["bold"].toBool(), true);
        QCOMPARE(run["color"].toString(), QStringLiteral("#008080"));
        // Runs keep the window's CRLF line ends in json; the text format prints them as plain
        // newlines, as formats checks.
        QVERIFY(run["text"].toString().startsWith("Your LifePath Number is: 5\r\n\r\n"));
    }

    // Several numbers share one state, as clicks in that order would; names are typed.
    void numbersRunInOrderOnOneState()
    {
        // Three ids in one run fill one shared state, one window per id.
        const Run result = run(john() + QStringList{"--number", "destiny", "--number", "birthday",
                                                    "--number", "soul-urge", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(json["state"]["DestinyNumber"].toInt(), 8);
        // The birthday number is stored as the day of birth itself, 29, with no reduction.
        QCOMPARE(json["state"]["BirthdayNumber"].toInt(), 29);
        QCOMPARE(json["state"]["SoulUrgeTotal"].toInt(), 15);
        QStringList captions;
        for (const QJsonValue& window : json["document"].toArray())
            captions << window["caption"].toString();
        // Captions come back in the order the ids were given on the command line.
        QCOMPARE(captions, (QStringList{"Destiny / Expression Number", "BirthDay Number",
                                        "Soul Urge Number"}));
    }

    // Each number of the reading window by its id, as a click would give it.
    void everyNumberById_data()
    {
        // Each row gives the id, the label it fills, the window's caption, and the start of the
        // label's text.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        // Values are compared as prefixes of the label text, so the spaces in some rows matter: "4
        // " has a trailing space and " 3 7" a leading one.
        QTest::newRow("maturity") << "maturity"
                                  << "lblMaturity"
                                  << "Maturity Number"
                                  << "4";
        QTest::newRow("balance") << "balance"
                                 << "lblBalanceNumber"
                                 << "Balance Number"
                                 << "2";
        QTest::newRow("rational-thought") << "rational-thought"
                                          << "lblRationalThoughtNumber"
                                          << "Rational Thought Number"
                                          << "4 ";
        QTest::newRow("hidden-passion") << "hidden-passion"
                                        << "lblHiddenPassionNumber"
                                        << "Hidden Passion Number"
                                        << "8";
        // Karmic lessons can name several numbers in one label, each after a space.
        QTest::newRow("karmic-lessons") << "karmic-lessons"
                                        << "lblKarmicLessonsNumber"
                                        << "Karmic Lesson Number"
                                        << " 3 7";
        QTest::newRow("subconscious-self") << "subconscious-self"
                                           << "lblSubconsciousSelfNumber"
                                           << "Subconscious Self Number"
                                           << "7";
        // Run alone, the debt and bridge numbers find no earlier numbers in the state and show 0;
        // debtAndBridgesReadTheNumbersBeforeThem gives them their inputs first.
        QTest::newRow("karmic-debt") << "karmic-debt"
                                     << "lblKarmicDebtNumbers"
                                     << "Karmic Debt Numbers"
                                     << "0";
        QTest::newRow("le-bridge") << "le-bridge"
                                   << "lblLEBridgeNumber"
                                   << "L/E Bridge Number"
                                   << "0";
        QTest::newRow("hp-bridge") << "hp-bridge"
                                   << "lblHPBridgeNumber"
                                   << "H/P Bridge Number"
                                   << "0";
    }
    void everyNumberById()
    {
        QFETCH(QString, id);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        const Run result = run(john() + QStringList{"--number", id, "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        // startsWith keeps the label's own spacing significant while letting more text follow it.
        QVERIFY(json["labels"][label].toString().startsWith(value));
        const QJsonArray document = json["document"].toArray();
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0]["caption"].toString(), caption);
        // The window's text is searched for the trimmed value, since the text run need not carry
        // the label's padding.
        QVERIFY(document[0]["runs"][0]["text"].toString().contains(value.trimmed()));
    }

    // The numbers of the present read today's date from --today.
    void numbersOfADay_data()
    {
        // Rows give the id, the exact caption, and the start of the first run of text.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        // The pinnacles caption itself ends in CRLF and is compared exactly, line end included.
        QTest::newRow("pinnacles") << "pinnacles"
                                   << "Pinnacle Phases\r\n"
                                   << "Pinnacle Phases";
        QTest::newRow("challenges") << "challenges"
                                    << "Challenge Number"
                                    << "Your Challenge Numbers are: 0 1 1 1";
        QTest::newRow("life-path-periods") << "life-path-periods"
                                           << "LifePath Periods"
                                           << "Your Current LifePath Period Number is: 1";
        QTest::newRow("personal-year") << "personal-year"
                                       << "Personal Year"
                                       << "Your Personal Year is: 5";
        QTest::newRow("personal-month") << "personal-month"
                                        << "Personal Month"
                                        << "Your Personal Month Number is: 8";
        // The personal day heading has no space after its colon, and the prefix check keeps it
        // that way.
        QTest::newRow("personal-day") << "personal-day"
                                      << "Personal Day"
                                      << "Your Personal Day is:4";
        QTest::newRow("essence") << "essence"
                                 << "Essence"
                                 << "Your Essence Number is: 3";
        QTest::newRow("planes") << "planes"
                                << "Personal Aspects"
                                << "Your Planes of Expression is towards \r\n";
    }
    void numbersOfADay()
    {
        QFETCH(QString, id);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        // --today fixes the present, so these date-dependent numbers come out the same on every
        // run.
        const Run result =
            run(john() + QStringList{"--today", "2026-12-05", "--number", id, "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        const QJsonArray document = json["document"].toArray();
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0]["caption"].toString(), caption);
        // On failure the whole text of the run is printed, to show which heading the program gave
        // instead.
        QVERIFY2(document[0]["runs"][0]["text"].toString().startsWith(heading),
                 qPrintable(document[0]["runs"][0]["text"].toString()));
        // Whatever number was asked for, state stays an object and lblPersonal a string in the
        // json.
        QVERIFY(json["state"].isObject());
        QVERIFY(json["labels"]["lblPersonal"].isString());
    }

    // Without --number: the Comprehensive Reading, one document in every format.
    void comprehensiveReadingWithoutNumbers()
    {
        // The names are upper case and the header prints them as given; with no middle name the
        // header has two spaces between first and last name.
        const QStringList anna{"--first", "ANNA",     "--last", "LEE",  "--day",   "29",
                               "--month", "November", "--year", "1999", "--today", "2026-12-05"};
        const Run json = run(anna + QStringList{"--format", "json"});
        QCOMPARE(json.status, 0);
        // The json document is read straight from the top-level object with operator[], which
        // returns an undefined value if the key is missing.
        const QJsonArray document = QJsonDocument::fromJson(json.out)["document"].toArray();
        QCOMPARE(document.size(), 1);
        // Without --number the one window is the save-document window, which holds the whole
        // reading.
        QCOMPARE(document[0]["window"].toString(), QStringLiteral("frmSaveDocument"));
        QVERIFY(document[0]["runs"][0]["text"].toString().startsWith("Name: ANNA  LEE\r\n"));
        const Run text = run(anna);
        QCOMPARE(text.status, 0);
        // The text format prints the CRLF of the runs as plain newlines.
        QVERIFY(text.out.startsWith("Name: ANNA  LEE\nDate of Birth: November 29, 1999\n"));
        // The footer is counted 22 times, the same count of link lines pdfHoldsTheDocument finds
        // in the PDF.
        QCOMPARE(text.out.count("Report Generated By"), 22);
        // A second run on the same --today gives byte-identical text, so the output does not vary
        // between runs.
        QCOMPARE(run(anna).out, text.out); // the same document every time on one day
    }

    // The same document as a PDF: its text is the reading's text, its links work.
    void pdfHoldsTheDocument()
    {
        QTemporaryDir dir;
        // The PDF goes into a temporary folder that is removed with dir at the end of the test.
        const QString pdf = dir.filePath("r.pdf");
        const QStringList anna{"--first", "ANNA",     "--last", "LEE",  "--day",   "29",
                               "--month", "November", "--year", "1999", "--today", "2026-12-05"};
        const Run written = run(anna + QStringList{"--format", "pdf", "--output", pdf});
        QCOMPARE(written.status, 0);
        // With --output the PDF goes to the file and nothing is printed on standard output.
        QVERIFY(written.out.isEmpty());
        // Every PDF file begins with the %PDF header.
        QVERIFY(readAll(pdf).startsWith("%PDF"));
        QProcess toText;
        // -raw keeps the text in content-stream order, so the words can be compared in sequence
        // with the text format.
        toText.start("pdftotext", {"-raw", pdf, "-"});
        // waitForFinished waits up to its default thirty seconds and returns false if pdftotext
        // did not finish.
        QVERIFY(toText.waitForFinished());
        // Ligatures, page numbers and words broken at a line's end aside, the words run
        // in the same order.
        const auto words = [](const QString& text) {
            // The ligature characters U+FB00 to U+FB04 are spelled out, since the PDF's font may
            // set ff, fi, fl, ffi and ffl as single glyphs.
            QStringList list = QString(text)
                                   .replace(QChar(0xFB00), "ff")
                                   .replace(QChar(0xFB01), "fi")
                                   .replace(QChar(0xFB02), "fl")
                                   .replace(QChar(0xFB03), "ffi")
                                   .replace(QChar(0xFB04), "ffl")
                                   .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            // Every whole number is dropped, which removes page numbers; numbers inside the
            // reading vanish from both sides alike, so the comparison stays fair.
            list.removeIf([](const QString& word) {
                bool number = false;
                word.toInt(&number);
                return number;
            });
            // A word hyphenated across a line end comes out as "left- right" after joining; the
            // replacement closes the gap and keeps the hyphen.
            return list.join(' ').replace(QRegularExpression("(\\w)- (\\w)"), "\\1-\\2");
        };
        // The chart comes first, on a page of its own.
        const QString output = QString::fromUtf8(toText.readAllStandardOutput());
        // The chart page is everything before the first form feed; only the three two-letter
        // ligatures are undone here, and simplified() collapses its line breaks into single
        // spaces.
        const QString chartPage = QString(output.section('\f', 0, 0))
                                      .replace(QChar(0xFB00), "ff")
                                      .replace(QChar(0xFB01), "fi")
                                      .replace(QChar(0xFB02), "fl")
                                      .simplified();
        QVERIFY(chartPage.contains("Numerology chart"));
        // The chart's json gives the core numbers, whose titles, values and keynotes must all be
        // on the chart page.
        const QJsonArray core =
            QJsonDocument::fromJson(
                run(anna + QStringList{"--chart", "--format", "json"}).out)["core"]
                .toArray();
        // Six core numbers are expected in the chart.
        QCOMPARE(core.size(), 6);
        for (const QJsonValue number : core) {
            // Each title is shown upper case followed by one space and its value, which
            // simplified() makes findable even when the page put them on separate lines.
            QVERIFY(chartPage.contains(number["title"].toString().toUpper() + ' ' +
                                       number["value"].toString()));
            QVERIFY(chartPage.contains(number["keynote"].toString()));
        }
        // section with start 1 and no end takes every page after the first, so the chart page is
        // left out of the word comparison.
        const QString inPdf = words(output.section('\f', 1));
        const QString inText = words(QString::fromUtf8(run(anna).out));
        QCOMPARE(inPdf, inText);
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Title:\\s+Numerology reading for ANNA LEE\\n")));
        QProcess links;
        links.start("pdfinfo", {"-url", pdf});
        QVERIFY(links.waitForFinished());
        // pdfinfo -url lists each link annotation on its own line; 22 lines carrying the site
        // address match the 22 footers of the text.
        QCOMPARE(
            QString::fromUtf8(links.readAllStandardOutput()).count("https://www.zorvane.example"),
            22);
    }

    // Several ids in a row share one state, so the debt finds the Life Path's total.
    void debtAndBridgesReadTheNumbersBeforeThem()
    {
        // destiny and life-path come first, so karmic-debt and le-bridge read their values from
        // the shared state.
        const Run result =
            run(john() + QStringList{"--number", "destiny", "--number", "life-path", "--number",
                                     "karmic-debt", "--number", "le-bridge", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        // The debt label shows 14, the LifePathTotal, and the bridge shows 3 with Life Path 5 and
        // Destiny 8 set; alone both show 0.
        QCOMPARE(json["labels"]["lblKarmicDebtNumbers"].toString(), QStringLiteral("14"));
        QCOMPARE(json["labels"]["lblLEBridgeNumber"].toString(), QStringLiteral("3"));
        // State also keeps a sentence saying in which number the debt was found.
        QCOMPARE(json["state"]["KarmicDebtSources"].toString(),
                 QStringLiteral("Your Karmic Debt Number is 14 and it is present in LifePath "
                                "Number."));
        const QJsonArray document = json["document"].toArray();
        // One window per id, in the order given, so index 2 is the karmic-debt window.
        QCOMPARE(document.size(), 4);
        QVERIFY(document[2]["runs"][0]["text"].toString().startsWith("Karmic Debt Number: 14"));
    }

    // The first and last names are digits, which hold no letters; the maturity window then shows a
    // notice under another caption, not bold, instead of a number.
    void maturityWithoutDestinyPrintsItsNotice()
    {
        const Run result = run({"--first", "123", "--last", "456", "--day", "1", "--month", "May",
                                "--year", "1980", "--number", "maturity", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonArray document = QJsonDocument::fromJson(result.out)["document"].toArray();
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0]["caption"].toString(), QStringLiteral("QV Pellara Software"));
        // The notice's run is plain, unlike the bold number runs of jsonHoldsStateLabelsAndRuns.
        QCOMPARE(document[0]["runs"][0]["bold"].toBool(), false);
        QVERIFY(document[0]["runs"][0]["text"].toString().startsWith(
            "Your Maturity Number is dependent on your LifePath Number"));
    }

    // Typed names lose their marks, so every letter counts as its base letter does.
    void lettersWithMarksCountAsTheirBaseLetters()
    {
        // The marked letters are written as escapes, so the source itself stays ASCII.
        const QStringList rest{"--last", "m\u00fcller", "--day",    "1",       "--month",  "May",
                               "--year", "1980",        "--number", "destiny", "--format", "json"};
        // The marked spelling and the plain upper-case spelling must give the same DestinyTotal.
        const Run marked = run(QStringList{"--first", "\u00e9lodie"} + rest);
        // rest.mid(2) drops --last and its marked value, so the plain last name takes their place.
        const Run plain = run(QStringList{"--first", "ELODIE", "--last", "MULLER"} + rest.mid(2));
        QCOMPARE(marked.status, 0);
        QCOMPARE(QJsonDocument::fromJson(marked.out)["state"]["DestinyTotal"].toInt(),
                 QJsonDocument::fromJson(plain.out)["state"]["DestinyTotal"].toInt());
        QTemporaryDir dir;
        const QString path = dir.filePath("elodie.num");
        // rest.mid(0, 8) keeps the marked last name and the date but drops --number and --format,
        // so this run only saves.
        QCOMPARE(run(QStringList{"--first", "\u00e9lodie", "--save", path} + rest.mid(0, 8)).status,
                 0);
        const Run opened = run({"--open", path, "--number", "destiny", "--format", "json"});
        // The reading from the saved file is byte-identical to the one from the plain spelling.
        QCOMPARE(opened.out, plain.out);
    }

    // With --pasted a marked capital is kept as given, so the save is refused before any file is
    // made.
    void aPastedNameTheFileCannotHoldIsNotSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("elodie.num");
        const Run result =
            run(john() + QStringList{"--pasted", "--first", "\u00c9lodie", "--save", path});
        QCOMPARE(result.status, 2);
        // U+201C and U+201D are the curly quotes around the letter in the message.
        QVERIFY2(result.err.endsWith("The first name holds \u201C\u00c9\u201D, which a saved "
                                     "reading cannot keep. Nothing was saved."),
                 qPrintable(result.err));
        // The refused save leaves no file behind at the path.
        QVERIFY(!QFile::exists(path));
    }

    void outputGoesWhereAShellWouldPutIt_data()
    {
        QTest::addColumn<QString>("output");
        // Both rows name standard output, which under the test run is a pipe read by the harness.
        QTest::newRow("dash") << "-";
        QTest::newRow("/dev/stdout, a pipe") << "/dev/stdout";
    }
    void outputGoesWhereAShellWouldPutIt()
    {
        QFETCH(QString, output);
        const Run result = run(john() + QStringList{"--number", "life-path", "--output", output});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("Your LifePath Number is: 5"));
        // No file literally named "-" appears in the working folder.
        QVERIFY(!QFile::exists("-"));
    }

    void theOutputNeverReplacesTheSavedReadingItReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("john.num");
        // The saved reading is made first, and its bytes are kept to compare after the refusals.
        QCOMPARE(run(john() + QStringList{"--save", path}).status, 0);
        const QByteArray saved = readAll(path);
        QVERIFY(QFile::link(path, dir.filePath("link.num")));
        // The path itself, a symbolic link to it, and a spelling with ./ all lead to the same
        // file, and each must be refused.
        for (const QString& output : {path, dir.filePath("link.num"), dir.filePath("./john.num")}) {
            const Run result = run({"--open", path, "--output", output});
            QCOMPARE(result.status, 2);
            // The message names the file as given to --open, whichever spelling --output used.
            QCOMPARE(result.err,
                     "The output would replace the saved reading it comes from: " + path);
        }
        // After the three refusals the saved reading is unchanged, byte for byte.
        QCOMPARE(readAll(path), saved);
    }

    // Output lost to a full disk is a failure, whichever way the program ends.
    void standardOutputThatCannotBeWrittenFails_data()
    {
        // One row each for a reading, a forecast, and help, the three ways the program writes to
        // standard output.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a reading") << john() + QStringList{"--number", "life-path"};
        QTest::newRow("a forecast") << john() + QStringList{"--forecast", "2027-01-01..2027-12-31"};
        // Help output goes to standard output too, so losing it must also fail.
        QTest::newRow("help") << QStringList{"--help"};
    }
    void standardOutputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        // sh points standard output at /dev/full and then execs the program, with $0 the binary
        // and $@ its arguments; every write to /dev/full fails with no space left.
        const Run result = Run::of("sh", QStringList{"-c", "exec \"$0\" \"$@\" > /dev/full",
                                                     qEnvironmentVariable("ZORVANE_READING_BIN")} +
                                             arguments);
        QCOMPARE(result.status, 2);
        // This run goes through Run::of, not run(), so the program's name is still in front of the
        // message.
        QVERIFY2(result.err.startsWith("zorvane-reading: standard output could not be written"),
                 qPrintable(result.err));
    }

    // A name from a file cannot steer the terminal it is read on; a pipe gets it as it is.
    void controlCharactersFromAFileAreEscapedOnATerminal()
    {
        // The saved reading is written byte for byte as the file format holds it, so the name
        // reaches the program without passing through its own save.
        QTemporaryDir dir;
        const QString path = dir.filePath("odd.num");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "\x1b]0;X\x07AB": a terminal title sequence, then AB; every byte raised by 85.
        file.write("\x70\xB2\x85\x90\xAD\x5C\x96\x97\r\n\r\n\xA1\x9A\x9A\r\n"
                   "\xA2\xB6\xCE\r\n\x8A\r\n\x86\x8E\x8D\x85\r\n");
        file.close();
        const QStringList arguments{"--open", path}; // the header names the person
        // Written to a pipe, the name reaches the output with its escape and bell bytes unchanged.
        const Run piped = run(arguments);
        QCOMPARE(piped.status, 0);
        const QString bin = qEnvironmentVariable("ZORVANE_READING_BIN");
        QStringList quoted;
        // Each word is wrapped in single quotes for the shell that script starts, so the command
        // keeps its words apart.
        for (const QString& word : QStringList{bin} + arguments)
            quoted << "'" + word + "'";
        // script runs the command on a pseudo-terminal: -q keeps it quiet, -e passes on the
        // child's status, -c gives the command, and /dev/null takes the typescript.
        const Run terminal = Run::of("script", {"-qec", quoted.join(' '), "/dev/null"});
        QCOMPARE(terminal.status, 0);
        // No ESC (0x1b) or BEL (0x07) byte reaches the terminal.
        QVERIFY(!terminal.out.contains('\x1b'));
        QVERIFY(!terminal.out.contains('\x07'));
        QVERIFY(piped.out.contains("Name: \x1b]0;X\x07"
                                   "AB  LEE"));
        // On the terminal each control byte is written as a backslash-x escape, while the ordinary
        // letters stay as they are.
        QVERIFY2(terminal.out.contains("Name: \\x1b]0;X\\x07AB  LEE"), terminal.out.left(200));
    }

    void pastedNamesKeepSmallLetters()
    {
        // Both runs ask for the same one number, so only --pasted differs.
        const QStringList destiny{"--number", "destiny", "--format", "json"};
        const Run typed = run(john() + destiny);
        // The typed lower-case names still count, giving a DestinyTotal of 44.
        QCOMPARE(QJsonDocument::fromJson(typed.out)["state"]["DestinyTotal"].toInt(), 44);
        const Run pasted = run(john() + destiny + QStringList{"--pasted"});
        // With --pasted the small letters are kept and count for nothing, so the total is 0.
        QCOMPARE(QJsonDocument::fromJson(pasted.out)["state"]["DestinyTotal"].toInt(), 0);
    }

    // The chart's values are those of the readings, each core number with its working;
    // its PDF, its PNG and its SVG are the same page.
    void chartAgreesWithTheReadings()
    {
        // A sample person with a middle name and a fixed --today, for the chart's values and its
        // three drawings.
        const QStringList kate{"--first", "KATE",  "--middle", "LOUISE",    "--last",
                               "WOOD",    "--day", "19",       "--month",   "December",
                               "--year",  "1983",  "--today",  "2026-12-13"};
        const Run chart = run(kate + QStringList{"--chart", "--format", "json"});
        QCOMPARE(chart.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(chart.out).object();
        // Labels come from the full reading of the same person, so chart and reading are compared
        // on identical input.
        const QJsonObject labels =
            QJsonDocument::fromJson(run(kate + QStringList{"--format", "json"}).out)["labels"]
                .toObject();
        // Pairs each chart id with the label that shows the same number in the reading window.
        const QList<std::pair<QString, QString>> shown{
            {"life-path", "lblLifePath"},       {"destiny", "lblDestiny"},
            {"soul-urge", "lblSoulUrge"},       {"inner-dreams", "lblInnerDreams"},
            {"birthday", "lblBirthDay"},        {"maturity", "lblMaturity"},
            {"balance", "lblBalanceNumber"},    {"le-bridge", "lblLEBridgeNumber"},
            {"hp-bridge", "lblHPBridgeNumber"}, {"karmic-debt", "lblKarmicDebtNumbers"}};
        QHash<QString, QJsonObject> numbers;
        // Core and other numbers go into one map by id; insert replaces an entry whose id is
        // already there.
        for (const char* list : {"core", "others"})
            for (const QJsonValue number : object[list].toArray())
                numbers.insert(number["id"].toString(), number.toObject());
        for (const auto& [id, label] : shown)
            QCOMPARE(numbers[id]["value"].toString(), labels[label].toString().trimmed());
        // Maturity shows 11 for this person, not reduced further.
        QCOMPARE(numbers["maturity"]["value"].toString(), QStringLiteral("11"));
        // Every core number carries a keynote and at least one step.
        for (const QJsonValue number : object["core"].toArray()) {
            QVERIFY(!number["keynote"].toString().isEmpty());
            QVERIFY(!number["steps"].toArray().isEmpty());
        }
        // The working joins its parts with non-breaking spaces (U+00A0), replaced here; each arrow
        // is one reduction, as 19 → 10 → 1 and 1983 → 21 → 3, then 1 + 3 + 3 = 7.
        QCOMPARE(numbers["life-path"]["working"].toString().replace(QChar(0x00A0), ' '),
                 QStringLiteral("day 19→10→1 + December 3 + year 1983→21→3 = 7"));

        QTemporaryDir dir;
        // Each drawing format is written by its own --chart run and must hold a single page.
        for (const QString format : {"pdf", "png", "svg"}) {
            const QString path = dir.filePath("chart." + format);
            const Run drawn =
                run(kate + QStringList{"--chart", "--format", format, "--output", path});
            QCOMPARE(drawn.status, 0);
            // One page, in the format asked for, as the image and PDF tools read it.
            QProcess tool;
            if (format == u"pdf")
                tool.start("pdfinfo", {path});
            else
                tool.start("identify", {"-format", "%m %n", path});
            QVERIFY(tool.waitForFinished());
            QCOMPARE(tool.exitCode(), 0);
            const QString said = QString::fromUtf8(tool.readAllStandardOutput());
            // A PNG or SVG must read back as exactly "PNG 1" or "SVG 1"; a PDF must report one
            // page.
            QVERIFY2(format == u"pdf" ? said.contains(QRegularExpression("Pages:\\s+1\\n"))
                                      : said == format.toUpper() + QStringLiteral(" 1"),
                     qPrintable(said));
        }
        QProcess toText;
        // The chart.pdf written in the loop is read back as text.
        toText.start("pdftotext", {dir.filePath("chart.pdf"), "-"});
        QVERIFY(toText.waitForFinished());
        // simplified() joins the page's lines, so the name and the working are found across line
        // breaks.
        const QString page = QString::fromUtf8(toText.readAllStandardOutput()).simplified();
        QVERIFY(page.contains("KATE LOUISE WOOD"));
        // Only the part of the destiny working before " = " is looked for on the page.
        QVERIFY(page.contains(numbers["destiny"]["working"]
                                  .toString()
                                  .replace(QChar(0x00A0), ' ')
                                  .section(" = ", 0, 0)));
    }

    // A compatibility reading in text, json and pdf says the same; a partner from a saved
    // reading is the partner typed.
    void compatibilityInEveryFormat()
    {
        QTemporaryDir dir;
        const QString anna = dir.filePath("anna.num");
        // The partner is saved as a reading first, to be opened later with --partner-open.
        QCOMPARE(run({"--first", "anna", "--middle", "marie", "--last", "lee", "--day", "29",
                      "--month", "November", "--year", "1977", "--save", anna})
                     .status,
                 0);
        // The same partner typed with the --partner options, in lower case as saved.
        const QStringList typed{"--partner-first", "anna",     "--partner-middle", "marie",
                                "--partner-last",  "lee",      "--partner-day",    "29",
                                "--partner-month", "November", "--partner-year",   "1977"};
        // Both the sample person and --today are shared by every run of this test.
        const QStringList both = john() + QStringList{"--compatibility", "--today", "2026-12-13"};
        const Run json = run(both + typed + QStringList{"--format", "json"});
        QCOMPARE(json.status, 0);
        // A partner opened from the saved reading gives byte-identical json to the partner typed.
        QCOMPARE(run(both + QStringList{"--partner-open", anna, "--format", "json"}).out, json.out);
        const QJsonObject reading = QJsonDocument::fromJson(json.out).object();
        const QJsonArray pairs = reading["pairs"].toArray();
        // Five pairs are compared, life-path first.
        QCOMPARE(pairs.size(), 5);
        QCOMPARE(pairs[0]["id"].toString(), QStringLiteral("life-path"));

        const QString text = QString::fromUtf8(run(both + typed).out);
        const QString pdf = dir.filePath("c.pdf");
        QCOMPARE(run(both + typed + QStringList{"--format", "pdf", "--output", pdf}).status, 0);
        QProcess toText;
        toText.start("pdftotext", {pdf, "-"});
        QVERIFY(toText.waitForFinished());
        // Page numbers stand on lines of their own, in the middle of a paragraph at a break.
        const QString inPdf = QString::fromUtf8(toText.readAllStandardOutput())
                                  .remove(QRegularExpression("\\n\\d+\\n\\f?"))
                                  .replace(QChar(0xFB00), "ff")
                                  .replace(QChar(0xFB01), "fi")
                                  .replace(QChar(0xFB02), "fl")
                                  .simplified();
        // The heading shows the lower-case names upper case and includes the partner's middle
        // name.
        QVERIFY(text.startsWith("Compatibility of JOHN SMITH and ANNA MARIE LEE\n"));
        for (const QJsonValue pair : pairs) {
            const QString heading = pair["heading"].toString();
            // Each heading starts with the pair's title and a colon, then the first person's name.
            QVERIFY(heading.startsWith(pair["title"].toString() + ": JOHN "));
            QVERIFY(heading.endsWith(pair["rating"].toString()));
            // The heading and the paragraph must each occur verbatim both in the text output and
            // in the PDF's flattened text.
            for (const QString& said : {heading, pair["paragraph"].toString()}) {
                QVERIFY2(text.contains(said), qPrintable(said));
                QVERIFY2(inPdf.contains(said), qPrintable(said));
            }
        }
        // The closing paragraph must also be in both.
        QVERIFY(text.contains(reading["closing"].toString()));
        QVERIFY(inPdf.contains(reading["closing"].toString()));
    }

    void badPartnerInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("partner");
        QTest::addColumn<QString>("message");
        // Each row gives the partner options and the exact message expected.
        QTest::newRow("no last name")
            << QStringList{"--partner-first", "anna", "--partner-day",  "3",
                           "--partner-month", "May",  "--partner-year", "1980"}
            << "Partner: Please Enter Your Last Name";
        // With no partner options at all, the first-name check is the one that fails.
        QTest::newRow("no partner") << QStringList{} << "Partner: Please Enter Your First Name";
        QTest::newRow("not a saved reading")
            << QStringList{"--partner-open", "/nonexistent/anna.txt"}
            << QStringLiteral("Partner: ") + savedReadingCheckMessage;
    }
    void badPartnerInputIsRefused()
    {
        QFETCH(QStringList, partner);
        QFETCH(QString, message);
        const Run result = run(john() + QStringList{"--compatibility"} + partner);
        QCOMPARE(result.status, 2);
        // A refused compatibility reading prints nothing on standard output.
        QVERIFY(result.out.isEmpty());
        // A message may hold \r as the window's line break; the command line prints it as \n, so
        // the expected text is changed the same way.
        QCOMPARE(result.err, QString(message).replace('\r', '\n'));
    }

    // The conventions of a command-line program: its version, its name before each
    // message, status 2 on an unknown option, no PDF or picture on a terminal. (A message
    // of two lines is printed as two: tst_dict_cli's update without terms.)
    void followsTheConventions()
    {
        // rawRun keeps the program's name, which the version line and the messages below expect.
        const Run version = rawRun({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("zorvane-reading 2.20\n"));
        // The two sibling programs, found through their own environment variables, must print
        // their own names with the same version.
        for (const auto& [bin, name] :
             {std::pair{"ZORVANE_BIN", "zorvane"}, std::pair{"ZORVANE_DICT_BIN", "zorvane-dict"}}) {
            const Run other = Run::of(qEnvironmentVariable(bin), {"--version"});
            QCOMPARE(other.status, 0);
            QCOMPARE(other.out, QByteArray(name) + " 2.20\n");
        }
        const Run unknown = rawRun({"--bogus"});
        QCOMPARE(unknown.status, 2);
        // An unknown option gives status 2 with the name in front of the message.
        QCOMPARE(unknown.err, QStringLiteral("zorvane-reading: Unknown option 'bogus'."));
        const Run month = rawRun(john("29", "Nov"));
        // Only the start is checked here; the full month message is in
        // badInputGetsTheWindowsMessage.
        QVERIFY(month.err.startsWith("zorvane-reading: --month \"Nov\""));
        // On a terminal (a pseudo-terminal here), a PDF is refused without --output.
        QProcess terminal;
        // The command is one string split by the shell that script starts, so the binary's path
        // must hold no spaces.
        terminal.start("script",
                       {"-q", "-e", "-c",
                        qEnvironmentVariable("ZORVANE_READING_BIN") +
                            " --first john --last smith --day 29 --month November --year 1999 "
                            "--format pdf",
                        "/dev/null"});
        // The pseudo-terminal run gets up to twenty seconds to finish.
        QVERIFY(terminal.waitForFinished(20000));
        QCOMPARE(terminal.exitCode(), 2);
        // script copies everything written to the terminal, error text included, to its own
        // standard output.
        QVERIFY2(terminal.readAllStandardOutput().contains(
                     "zorvane-reading: A PDF or a picture is not written to a terminal"),
                 "no refusal on the terminal");
    }

    void aChartIsOneFormatOfFour_data()
    {
        // The shared message for any second kind of reading or any --number together with --chart.
        const QString one = "--forecast, --chart and --compatibility each give a reading of their "
                            "own: give one of them, and no --number.";
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // --chart with the default text format is refused with the list of formats it accepts.
        QTest::newRow("text") << QStringList{"--chart"}
                              << "A chart comes as pdf, png, svg or json, not text";
        // Adding a number, a forecast or a compatibility to --chart each gets the same message.
        QTest::newRow("with a number")
            << QStringList{"--chart", "--number", "destiny", "--format", "json"} << one;
        QTest::newRow("with a forecast")
            << QStringList{"--chart", "--forecast", "2026-12-13", "--format", "json"} << one;
        QTest::newRow("with a compatibility")
            << QStringList{"--chart", "--compatibility", "--format", "json"} << one;
    }
    void aChartIsOneFormatOfFour()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Each row is added to the sample person, so only the chart options are at fault.
        const Run result = run(john() + arguments);
        QCOMPARE(result.status, 2);
        // A refused chart prints nothing on standard output.
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.err, message);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
        // Text ends the heading with two plain newlines; html gives the bold teal run as a styled
        // span; rtf switches to colour 1 of its colour table and bold.
        QTest::newRow("text") << "text" << QByteArray("Your LifePath Number is: 5\n\n");
        QTest::newRow("html")
            << "html"
            << QByteArray("<span style=\"color: #008080; font-weight: bold\">Your LifePath");
        QTest::newRow("rtf") << "rtf" << QByteArray("{\\cf1\\b Your LifePath Number is: 5\\par");
    }
    void formats()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, expected);
        const Run result = run(john() + QStringList{"--number", "life-path", "--format", format});
        QCOMPARE(result.status, 0);
        // On failure the first 300 bytes are printed to show what the format gave.
        QVERIFY2(result.out.contains(expected), result.out.left(300).constData());
        // Every format carries the site's link.
        QVERIFY(result.out.contains("https://www.zorvane.example"));
    }

    void badInputGetsTheWindowsMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The two date messages differ by a space before the exclamation mark, and each is
        // compared exactly.
        QTest::newRow("31 April") << john("31", "April") << "Please Enter Correct Date Or Month !";
        QTest::newRow("30 February")
            << john("30", "February") << "Please Enter Correct Date Or Month!";
        // With no --first at all, the first-name check refuses the input.
        QTest::newRow("no first name")
            << QStringList{"--last", "SMITH", "--day", "1", "--month", "May", "--year", "1980"}
            << "Please Enter Your First Name";
        // A value the window's list does not hold is refused with the values it holds.
        QTest::newRow("day not in the list")
            << john("32") << "--day \"32\": expected one of 1 ... 31";
        QTest::newRow("month in small letters")
            << john("29", "november")
            << "--month \"november\": expected one of January ... December";
        QTest::newRow("month shortened")
            << john("29", "Nov") << "--month \"Nov\": expected one of January ... December";
        QTest::newRow("year out of the list")
            << john("29", "November", "1899") << "--year \"1899\": expected one of 1900 ... 2050";
        // Today's date must parse as a whole; extra text after it is refused.
        QTest::newRow("today with trailing junk")
            << john() + QStringList{"--today", "2020-01-01xyz"}
            << "Please give today's date as YYYY-MM-DD.";
        // A trailing slash and an empty name are both refused as a folder, with the path quoted as
        // given.
        QTest::newRow("save into a folder")
            << john() + QStringList{"--save", "somewhere/"}
            << "Please give --save the name of a file, not a folder: \"somewhere/\"";
        QTest::newRow("save without a name")
            << john() + QStringList{"--save", ""}
            << "Please give --save the name of a file, not a folder: \"\"";
        // A first name in another script is refused; the message names the letter and spans two
        // lines.
        QTest::newRow("a Chinese first name")
            << QStringList{"--first", "\u674e",  "--last", "li",     "--day",
                           "1",       "--month", "May",    "--year", "1980"}
            << "The first name holds the letter \u201C\u674e\u201D, which is not a Latin "
               "letter.\nPlease write the name in Latin letters (A to Z).";
    }
    void badInputGetsTheWindowsMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // --number life-path is added to every row, so only the row's own input can be at fault.
        const Run result = run(arguments + QStringList{"--number", "life-path"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, message);
        // A refused input prints nothing on standard output.
        QVERIFY(result.out.isEmpty());
    }

    void savesAndOpensThePerson()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("john");
        // The middle name is given with spaces around it, to show they are trimmed before saving.
        const Run saved = run(john() + QStringList{"--middle", " lee ", "--save", path});
        QCOMPARE(saved.status, 0);
        // The save adds the .num extension to a path given without it.
        QFile file(path + ".num");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only \n is split on, so each line keeps its \r.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[1], QByteArray("\xA1\x9A\x9A\r")); // LEE, trimmed and typed

        const Run opened = run({"--open", path + ".num", "--number", "life-path", "--number",
                                "destiny", "--format", "json"});
        QCOMPARE(opened.status, 0);
        const QJsonObject state = QJsonDocument::fromJson(opened.out)["state"].toObject();
        QCOMPARE(state["LifePathNumber"].toInt(), 5);
        // The middle name is kept in the file, adding 13 to the 44 of first and last name.
        QCOMPARE(state["DestinyTotal"].toInt(), 44 + 13);
    }

    void openRefusesWhatOpenRefuses()
    {
        QTemporaryDir dir;
        // A file that does not exist gets the window's file message.
        const Run missing = run({"--open", dir.filePath("nobody.num"), "--number", "birthday"});
        QCOMPARE(missing.status, 2);
        QCOMPARE(missing.err, QStringLiteral("Please Check The File."));
        // The upper-case extension NUM gets the same message.
        const Run upperCase = run({"--open", dir.filePath("nobody.NUM"), "--number", "birthday"});
        QCOMPARE(upperCase.err, QStringLiteral("Please Check The File."));
        QFile empty(dir.filePath("empty.num"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty file opens, but has no first name, so the first-name check refuses it.
        const Run blank = run({"--open", empty.fileName(), "--number", "birthday"});
        QCOMPARE(blank.status, 2);
        QCOMPARE(blank.err, QStringLiteral("Please Enter Your First Name"));
    }

    void failedSaveSaysWhyAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // Each row gives how the fault is made and the system's text for the error that ends the
        // message.
        QTest::newRow("full disk") << "full"
                                   << "No space left on device";
        // strace makes fdatasync fail with EIO, whose system text ends the message.
        QTest::newRow("sync fails") << "fdatasync:error=EIO"
                                    << "Input/output error";
        // The folder "gone" is never created, so the save has nowhere to go.
        QTest::newRow("vanished folder") << "vanished"
                                         << "No such file or directory";
    }
    void failedSaveSaysWhyAndKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath("old.num");
        // disk stays empty unless the full-disk row needs it, and tracer stays empty except for
        // the injected row.
        std::optional<FullDisk> disk;
        QStringList tracer;
        if (fault == "full") {
            // FullDisk is made holding old.num with "old"; without root it is not full and the row
            // is skipped.
            disk.emplace("old.num", "old");
            if (!disk->isFull())
                QSKIP("mounting a small file system needs root");
            path = disk->filePath("old.num");
        } else if (fault == "vanished") {
            path = dir.filePath("gone/old.num");
        } else {
            if (!canTrace())
                QSKIP("this machine does not allow tracing");
            // -f follows child processes, -o /dev/null throws the trace away, and -e inject makes
            // the named call fail as given.
            tracer = {"-f", "-o", "/dev/null", "-e", "inject=" + fault};
            QFile old(path);
            // The old file holds exactly the three bytes "old", which must still be there after
            // the failed save.
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        const Run result = run(john() + QStringList{"--save", path}, tracer);
        QCOMPARE(result.status, 2);
        // The message names the path, then ends with the reason.
        QVERIFY2(result.err.startsWith("The reading could not be saved to " + path),
                 qPrintable(result.err));
        QVERIFY2(result.err.endsWith(reason), qPrintable(result.err));
        // In the vanished case there is no old file to compare.
        if (fault != "vanished")
            QCOMPARE(readAll(path), QByteArray("old"));
    }

    // Killed while the file is written, synced or put in place: the old file stands and
    // nothing else is left in the folder.
    void killedSaveLeavesTheOldFileAlone_data()
    {
        QTest::addColumn<QString>("call");
        // Each row kills the program with SIGKILL on a call to write, fdatasync or linkat.
        for (const char* call : {"write", "fdatasync", "linkat"})
            QTest::newRow(call) << QString(call);
    }
    void killedSaveLeavesTheOldFileAlone()
    {
        QFETCH(QString, call);
        if (!canTrace())
            QSKIP("this machine does not allow tracing");
        QTemporaryDir dir;
        const QString path = dir.filePath("old.num");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        const Run result = run(john() + QStringList{"--save", path},
                               {"-f", "-o", "/dev/null", "-e", "inject=" + call + ":signal=KILL"});
        // Killed, the program cannot end with status 0.
        QVERIFY(result.status != 0);
        QCOMPARE(readAll(path), QByteArray("old"));
        // Files and hidden files are both listed, so any leftover temporary file, even one
        // starting with a dot, would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.num"});
    }

    // A FIFO, a link to /dev/zero and a folder, each named .num, must be refused at once; reading
    // a FIFO with no writer would block, and /dev/zero never ends.
    void specialFilesAreAnsweredAtOnce()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.num");
        // mkfifo must succeed, or the test stops here.
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.num")));
        QVERIFY(QDir(dir.path()).mkdir("folder.num"));
        for (const QString& name : {"pipe.num", "zero.num", "folder.num"}) {
            const Run result = run({"--open", dir.filePath(name), "--number", "birthday"});
            QCOMPARE(result.status, 2);
            QCOMPARE(result.err, QStringLiteral("Please Check The File."));
        }
    }

    // The field is cut where the name box would cut it, so sums stay in range.
    void aHugeSavedNameReadsAsTheBoxWouldHoldIt()
    {
        QTemporaryDir dir;
        // Writes a saved reading whose first name is one byte repeated a given number of times,
        // followed by the same remaining lines; only the length changes.
        const auto saved = [&](const QString& name, qsizetype letters) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(letters, char('I' + 85)) + "\r\n\r\n\xA8\xA2\x9E\xA9\x9D\r\n" +
                       "\xA3\xC4\xCB\xBA\xC2\xB7\xBA\xC7\r\n\x87\x8E\r\n\x86\x8E\x8E\x8E\r\n");
            return file.fileName();
        };
        const QStringList numbers{"--number",  "destiny",  "--number",
                                  "soul-urge", "--format", "json"};
        // The same two numbers are run on a 40000-letter and a 32767-letter name.
        const Run long_ = run(QStringList{"--open", saved("long.num", 40000)} + numbers);
        const Run atLimit = run(QStringList{"--open", saved("limit.num", 32767)} + numbers);
        QCOMPARE(long_.status, 0);
        // Both give byte-identical json, so the name is cut at 32767 letters.
        QCOMPARE(long_.out, atLimit.out);
        // Worked: 32767 × 9 = 294903, plus 24, so DestinyTotal must be 294927.
        QCOMPARE(QJsonDocument::fromJson(long_.out)["state"]["DestinyTotal"].toInt(),
                 32767 * 9 + 24); // the letters kept, then SMITH
        // No saved reading is that long: only its start is read, and the rest is missed.
        const Run huge = run(QStringList{"--open", saved("huge.num", 100 * 32767)} + numbers);
        QCOMPARE(huge.status, 2);
        QCOMPARE(huge.err, QStringLiteral("Please Enter Your Last Name"));
    }

    void extraWordsAreRefused()
    {
        // soul-urge is not preceded by --number, so it is left as an extra word.
        const Run result = run(john() + QStringList{"--number", "birthday", "soul-urge"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QStringLiteral("Unexpected words on the command line: soul-urge"));
        QVERIFY(result.out.isEmpty());
    }

    // A year of days as CSV: a header, a row a day, each row what a run for its day alone gives.
    void forecastOfAYearAgreesWithSingleDays()
    {
        // The forecast range is given as two dates joined by "..".
        const Run year =
            run(john() + QStringList{"--forecast", "2027-01-01..2027-12-31", "--format", "csv"});
        QCOMPARE(year.status, 0);
        const QList<QByteArray> lines = year.out.trimmed().split('\n');
        // The range is a year of 365 days: one header line and 365 rows.
        QCOMPARE(lines.size(), 1 + 365);
        QCOMPARE(lines[0], QByteArray("date,personal_year,personal_month,personal_day,essence,"
                                      "pinnacle,challenge,period"));
        // The rows checked sit at the year's two ends and at month boundaries: 31 and 32 end and
        // start a month, 59 and 60 straddle the end of February.
        for (const int row : {1, 2, 31, 32, 59, 60, 150, 200, 300, 364, 365}) {
            const QByteArray date = lines[row].left(10);
            // Row n holds the day n - 1 days after the first, so the rows are consecutive days.
            QCOMPARE(date, QDate(2027, 1, 1).addDays(row - 1).toString(Qt::ISODate).toUtf8());
            const Run alone = run(john() + QStringList{"--forecast", date, "--format", "csv"});
            // value(1) takes the single data row of the run for that day alone, or an empty array
            // if it is missing.
            QCOMPARE(alone.out.trimmed().split('\n').value(1), lines[row]);
            const Run json = run(john() + QStringList{"--forecast", date, "--format", "json"});
            const QJsonObject day = QJsonDocument::fromJson(json.out).array()[0].toObject();
            // The fourth CSV field, personal_day, must match the json's number for the same day.
            QCOMPARE(QByteArray::number(day["personal_day"].toInt()), lines[row].split(',')[3]);
        }
    }

    void forecastAndSaveTogether()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath("john.num");
        const Run result = run(
            john() + QStringList{"--forecast", "2027-01-01", "--save", saved, "--format", "csv"});
        QCOMPARE(result.status, 0);
        // One header and one row: two newlines, with the save done alongside.
        QCOMPARE(result.out.count('\n'), 2);
        QVERIFY(QFile::exists(saved));
    }

    void forecastPdfHasAPageAMonth_data()
    {
        // Each row gives a range and the number of months, which is the number of pages.
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("pages");
        QTest::newRow("a year") << "2027-01-01..2027-12-31" << 12;
        QTest::newRow("a month") << "2027-02-01..2027-02-28" << 1;
        // A single date gives one page, its whole month.
        QTest::newRow("a single date: its month") << "2027-02-14" << 1;
    }
    void forecastPdfHasAPageAMonth()
    {
        QFETCH(QString, range);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("f.pdf");
        const Run written =
            run(john() + QStringList{"--forecast", range, "--format", "pdf", "--output", pdf});
        QCOMPARE(written.status, 0);
        QProcess toText;
        // -layout keeps the page layout, so the person's name and the month heading come out as
        // printed.
        toText.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(toText.waitForFinished());
        const QString text = QString::fromUtf8(toText.readAllStandardOutput());
        // Each page names the person once, and pdftotext ends each page with a form feed.
        QCOMPARE(text.count("JOHN SMITH"), pages);
        QCOMPARE(text.count('\f'), pages);
        // The first month of the range is named on its page.
        QVERIFY(text.contains(range.startsWith("2027-01") ? "January 2027" : "February 2027"));
    }

    void badForecastsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Each row gives the options and the end of the message expected.
        QTest::newRow("inverted") << QStringList{"--forecast", "2027-02-01..2027-01-01"}
                                  << "The forecast's range ends before it begins.";
        QTest::newRow("not a date") << QStringList{"--forecast", "2027-02-30"}
                                    << "Please give the forecast's dates as YYYY-MM-DD.";
        QTest::newRow("trailing junk") << QStringList{"--forecast", "2027-01-01xyz"}
                                       << "Please give the forecast's dates as YYYY-MM-DD.";
        // Three dates joined by ".." do not form a range and are refused as a bad date.
        QTest::newRow("three ends")
            << QStringList{"--forecast", "2027-01-01..2027-01-02..2027-01-03"}
            << "Please give the forecast's dates as YYYY-MM-DD.";
        QTest::newRow("over ten years") << QStringList{"--forecast", "2027-01-01..2037-01-01"}
                                        << "A forecast covers at most ten years at a time.";
        // Days before the first of the birth year are refused.
        QTest::newRow("before the birth year")
            << QStringList{"--forecast", "1998-06-01"}
            << "A forecast covers days from 1999-01-01 to 2100-12-31.";
        // rtf has no rows, so a forecast does not come in it.
        QTest::newRow("a format without rows")
            << QStringList{"--forecast", "2027-01-01", "--format", "rtf"}
            << "A forecast comes as text, json, csv or pdf, not rtf";
        // A PDF of part of a month and one of thirteen months get the same message.
        QTest::newRow("a PDF of part of a month")
            << QStringList{"--forecast", "2027-01-05..2027-02-01", "--format", "pdf"}
            << "A PDF forecast shows whole months, one to twelve: a single date for its month, "
               "or from the first of a month to the last day of a month, as "
               "2027-01-01..2027-12-31.";
        QTest::newRow("a PDF of thirteen months")
            << QStringList{"--forecast", "2027-01-01..2028-01-31", "--format", "pdf"}
            << "A PDF forecast shows whole months, one to twelve: a single date for its month, "
               "or from the first of a month to the last day of a month, as "
               "2027-01-01..2027-12-31.";
    }
    void badForecastsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run result = run(john() + arguments);
        QCOMPARE(result.status, 2);
        // Only the end of the message is compared.
        QVERIFY2(result.err.endsWith(message), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }

    void unknownNumberIsRefused()
    {
        // An id the program does not know is refused and named in the message.
        const Run result = run(john() + QStringList{"--number", "lucky"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QStringLiteral("Unknown number: lucky"));
    }
};

// Creates a QCoreApplication, not a GUI one, since the tests only start processes and read files.
QTEST_GUILESS_MAIN(TestReadingCli)
#include "tst_reading_cli.moc"
