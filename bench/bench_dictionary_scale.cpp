// A million-term dictionary, process to process beside the database shell on the same
// files: a substring search, and an update of 100,000 new terms. Prints the medians of
// alternating runs and their ratio; the shell is the yardstick.
#include "shell/deployment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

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

double seconds(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e9;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs A and B in turn, each after its own preparation, and reports both medians.
void compare(const QString& what, const std::function<void()>& prepare,
             const std::function<double()>& ours, const std::function<double()>& theirs)
{
    QList<double> a, b;
    for (int run = 0; run < 5; ++run) {
        prepare();
        a << ours();
        prepare();
        b << theirs();
    }
    QTextStream(stdout) << what << ": zorvane-dict " << median(a) << " s, sqlcipher shell "
                        << median(b) << " s, ratio " << median(a) / median(b) << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dict = QCoreApplication::applicationDirPath() + "/zorvane-dict";
    QTemporaryDir dir;
    const QString big = makeTerms(dir.filePath("big.dll"), "term", 1000000);
    const QString update = makeTerms(dir.filePath("update.dll"), "new", 100000);
    const QString copy = dir.filePath("copy.dll");

    compare(
        "substring search, 1,000,000 keys", [] {},
        [&] {
            return seconds(dict, {"search", "--substring", "abc1", big});
        },
        [&] {
            return seconds("sqlcipher", {big, shellKey() + "SELECT Key FROM numerology WHERE Key "
                                                           "LIKE '%abc1%';"});
        });
    const auto fresh = [&] {
        QFile::remove(copy);
        QFile::copy(big, copy);
    };
    compare(
        "update of 100,000 into 1,000,000", fresh,
        [&] {
            return seconds(dict, {"update", update, copy});
        },
        [&] {
            return seconds(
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
    return 0;
}
