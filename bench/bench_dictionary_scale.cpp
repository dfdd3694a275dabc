// A million-term dictionary, process to process beside the database shell on the same
// files: a substring search, an update of 100,000 new terms, and the dictionary window
// opened until its keyword list is filled. Prints the medians of alternating runs (time
// and peak memory) and their ratios; the shell is the yardstick.
#include "app/desktop_services.h"
#include "common/deployment.h"
#include "dictionary_windows/frm_main_dict.h"
#include "dictionary_windows/keyword_panel.h"
#include "dictionary_windows/mdi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>

namespace {

QString shellKey()
{
    return QStringLiteral("PRAGMA key='%1';").arg(deployment::dictionaryPassword());
}

bool shell(const QString& file, const QString& sql)
{
    return QProcess::execute("sqlcipher", {file, shellKey() + sql}) == 0;
}

QString makeTerms(const QString& file, const char* word, int count)
{
    shell(file,
          QStringLiteral(
              "CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT); BEGIN;"
              "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1)"
              "INSERT INTO numerology SELECT 'numerology', printf('%2 %012x %d', "
              "abs(random()) % 281474976710656, i), 'https://x.example/' || i FROM c; COMMIT;")
              .arg(count)
              .arg(QLatin1String(word)));
    return file;
}

struct Run {
    double seconds = 0;
    double peakMiB = 0;
};

// One child process, its output discarded: its wall time and its own peak memory, as the
// small measuring program beside this one reports them.
Run measured(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/peak_memory",
                  QStringList{program} + arguments);
    process.waitForFinished(-1);
    const QList<QByteArray> figures = process.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 2)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble() / 1024};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs A and B in turn, each after its own preparation, and reports both medians.
void compare(const QString& what, const QString& ours, const std::function<void()>& prepare,
             const std::function<Run()>& a, const std::function<Run()>& b)
{
    QList<double> aTime, bTime, aPeak, bPeak;
    for (int run = 0; run < 5; ++run) {
        prepare();
        const Run first = a();
        prepare();
        const Run second = b();
        aTime << first.seconds;
        aPeak << first.peakMiB;
        bTime << second.seconds;
        bPeak << second.peakMiB;
    }
    QTextStream(stdout) << what << ": " << ours << " " << median(aTime) << " s, " << median(aPeak)
                        << " MiB; sqlcipher shell " << median(bTime) << " s, " << median(bPeak)
                        << " MiB; ratio " << median(aTime) / median(bTime) << " (time), "
                        << median(aPeak) / median(bPeak) << " (memory)" << Qt::endl;
}

// The child that opens the dictionary window beside it and ends once the list is shown.
int openWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installDesktopServices();
    MDI::showDictionary();
    const int rows = MDI::loaded()->keywords()->lstKeys->model()->rowCount();
    QCoreApplication::processEvents();
    QTextStream(stdout) << rows << Qt::endl;
    std::_Exit(rows > 0 ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--window")
        return openWindow(argc, argv);
    QCoreApplication app(argc, argv);
    const QString dict = QCoreApplication::applicationDirPath() + "/zorvane-dict";
    QTemporaryDir dir;
    const QString big = makeTerms(dir.filePath("big.dll"), "term", 1000000);
    const QString update = makeTerms(dir.filePath("update.dll"), "new", 100000);
    const QString copy = dir.filePath("copy.dll");

    compare(
        "substring search, 1,000,000 keys", "zorvane-dict", [] {},
        [&] {
            return measured(dict, {"search", "--substring", "abc1", big});
        },
        [&] {
            return measured("sqlcipher", {big, shellKey() + "SELECT Key FROM numerology WHERE Key "
                                                            "LIKE '%abc1%';"});
        });
    const auto fresh = [&] {
        QFile::remove(copy);
        QFile::copy(big, copy);
    };
    compare(
        "update of 100,000 into 1,000,000", "zorvane-dict", fresh,
        [&] {
            return measured(dict, {"update", update, copy});
        },
        [&] {
            return measured(
                "sqlcipher",
                {copy,
                 shellKey() +
                     QStringLiteral("ATTACH DATABASE '%1' AS u KEY '%2'; BEGIN;"
                                    "CREATE TEMP TABLE known (Key TEXT PRIMARY KEY);"
                                    "INSERT OR IGNORE INTO known SELECT Key FROM main.numerology;"
                                    "INSERT INTO main.numerology SELECT 'numerology', Key, link "
                                    "FROM u.numerology WHERE NOT EXISTS (SELECT 1 FROM known "
                                    "WHERE known.Key = u.numerology.Key); COMMIT;")
                         .arg(update, deployment::dictionaryPassword())});
        });

    // The window reads the dictionary beside its program: a copy of this one beside the file.
    QTemporaryDir beside;
    const QString window = beside.filePath("bench_dictionary_scale");
    QFile::copy(QCoreApplication::applicationFilePath(), window);
    QFile::link(big, beside.filePath("numerology.dll"));
    compare(
        "dictionary window filled with 1,000,000 keys", "window", [] {},
        [&] { return measured(window, {"--window"}); },
        [&] {
            return measured("sqlcipher", {big, shellKey() + "SELECT Key FROM numerology;"});
        });
    return 0;
}
