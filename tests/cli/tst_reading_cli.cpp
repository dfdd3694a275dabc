#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real zorvane-reading program.
class TestReadingCli : public QObject {
    Q_OBJECT

    struct Run {
        int status;
        QByteArray out;
        QString err;
    };

    static Run run(const QStringList& arguments)
    {
        QProcess program;
        program.start(qEnvironmentVariable("ZORVANE_READING_BIN"), arguments);
        program.waitForFinished();
        return {program.exitCode(), program.readAllStandardOutput(),
                QString::fromUtf8(program.readAllStandardError()).trimmed()};
    }

    static QStringList john(const QString& day = "29", const QString& month = "November")
    {
        return {"--first", "john",    "--last", "smith",  "--day",
                day,       "--month", month,    "--year", "1999"};
    }

private slots:
    void jsonHoldsStateLabelsAndRuns()
    {
        const Run result = run(john() + QStringList{"--number", "life-path", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(json["state"]["LifePathNumber"].toInt(), 5);
        QCOMPARE(json["state"]["LifePathTotal"].toInt(), 14);
        QCOMPARE(json["labels"]["lblLifePath"].toString(), QStringLiteral("5"));
        QCOMPARE(json["labels"]["lblDestiny"].toString(), QStringLiteral("Destiny Number"));
        const QJsonArray document = json["document"].toArray();
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0]["window"].toString(), QStringLiteral("frmDisp"));
        QCOMPARE(document[0]["caption"].toString(), QStringLiteral("LifePath Number"));
        const QJsonObject run = document[0]["runs"][0].toObject();
        QCOMPARE(run["bold"].toBool(), true);
        QCOMPARE(run["color"].toString(), QStringLiteral("#008080"));
        QVERIFY(run["text"].toString().startsWith("Your LifePath Number is: 5\r\n\r\n"));
    }

    // Several numbers share one state, as clicks in that order would; names are typed.
    void numbersRunInOrderOnOneState()
    {
        const Run result = run(john() + QStringList{"--number", "destiny", "--number", "birthday",
                                                    "--number", "soul-urge", "--format", "json"});
        QCOMPARE(result.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(result.out).object();
        QCOMPARE(json["state"]["DestinyNumber"].toInt(), 8);
        QCOMPARE(json["state"]["BirthdayNumber"].toInt(), 29);
        QCOMPARE(json["state"]["SoulUrgeTotal"].toInt(), 15);
        QStringList captions;
        for (const QJsonValue& window : json["document"].toArray())
            captions << window["caption"].toString();
        QCOMPARE(captions, (QStringList{"Destiny / Expression Number", "BirthDay Number",
                                        "Soul Urge Number"}));
    }

    void pastedNamesKeepSmallLetters()
    {
        const QStringList destiny{"--number", "destiny", "--format", "json"};
        const Run typed = run(john() + destiny);
        QCOMPARE(QJsonDocument::fromJson(typed.out)["state"]["DestinyTotal"].toInt(), 44);
        const Run pasted = run(john() + destiny + QStringList{"--pasted"});
        QCOMPARE(QJsonDocument::fromJson(pasted.out)["state"]["DestinyTotal"].toInt(), 0);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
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
        QVERIFY2(result.out.contains(expected), result.out.left(300).constData());
        QVERIFY(result.out.contains("https://www.zorvane.example"));
    }

    void badInputGetsTheWindowsMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("31 April") << john("31", "April") << "Please Enter Correct Date Or Month !";
        QTest::newRow("30 February")
            << john("30", "February") << "Please Enter Correct Date Or Month!";
        QTest::newRow("no first name")
            << QStringList{"--last", "SMITH", "--day", "1", "--month", "May", "--year", "1980"}
            << "Please Enter Your First Name";
        QTest::newRow("day not in the list") << john("32") << "Please Specify Your Birth Date";
        QTest::newRow("month in small letters")
            << john("29", "november") << "Please Specify Your Birth Month";
    }
    void badInputGetsTheWindowsMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run result = run(arguments + QStringList{"--number", "life-path"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, message);
        QVERIFY(result.out.isEmpty());
    }

    void savesAndOpensThePerson()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("john");
        const Run saved = run(john() + QStringList{"--middle", " lee ", "--save", path});
        QCOMPARE(saved.status, 0);
        QFile file(path + ".num");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[1], QByteArray("\xA1\x9A\x9A\r")); // LEE, trimmed and typed

        const Run opened = run({"--open", path + ".num", "--number", "life-path", "--number",
                                "destiny", "--format", "json"});
        QCOMPARE(opened.status, 0);
        const QJsonObject state = QJsonDocument::fromJson(opened.out)["state"].toObject();
        QCOMPARE(state["LifePathNumber"].toInt(), 5);
        QCOMPARE(state["DestinyTotal"].toInt(), 44 + 13);
    }

    void openRefusesWhatOpenRefuses()
    {
        QTemporaryDir dir;
        const Run missing = run({"--open", dir.filePath("nobody.num"), "--number", "birthday"});
        QCOMPARE(missing.status, 2);
        QCOMPARE(missing.err, QStringLiteral("Please Check The File."));
        const Run upperCase = run({"--open", dir.filePath("nobody.NUM"), "--number", "birthday"});
        QCOMPARE(upperCase.err, QStringLiteral("Please Check The File."));
        QFile empty(dir.filePath("empty.num"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const Run blank = run({"--open", empty.fileName(), "--number", "birthday"});
        QCOMPARE(blank.status, 2);
        QCOMPARE(blank.err, QStringLiteral("Please Enter Your First Name"));
    }

    void unknownNumberIsRefused()
    {
        const Run result = run(john() + QStringList{"--number", "lucky"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QStringLiteral("Unknown number: lucky"));
    }
};

QTEST_GUILESS_MAIN(TestReadingCli)
#include "tst_reading_cli.moc"
