// zorvane-dict: the dictionary file on the command line.
#include "cli/standard_output.h"
#include "dictionary/keyword_search.h"
#include "dictionary/location.h"
#include "dictionary/store.h"
#include "dictionary/update_merge.h"
#include "platform/atomic_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Shown by both usage() and help(); the escaping it describes is what escapedKey applies.
const QString usageText = QStringLiteral(
    "usage: zorvane-dict build TERMS.tsv PAGES_DIR OUT.dll\n"
    "       zorvane-dict list [FILE]\n"
    "       zorvane-dict search --prefix|--substring TEXT [FILE]\n"
    "       zorvane-dict add FILE KEY LINK\n"
    "       zorvane-dict update UPDATE_FILE [DICTIONARY]\n"
    "\n"
    "list and search print one key a line. A backslash in a key is written as \\\\,\n"
    "a line feed as \\n and a carriage return as \\r, so every line is one key;\n"
    "on a terminal, other control characters are written as \\xHH.\n"
    "Without FILE or DICTIONARY, the program's own dictionary is used.\n"
    "A file that is not a dictionary, is keyed with another password or is damaged\n"
    "is reported on standard error with exit status 2; add never writes into such a file.\n"
    "search prints keys as it finds them: on a file damaged part-way it may have printed\n"
    "some before it stops with status 2.\n"
    "update adds the terms of UPDATE_FILE that DICTIONARY (by default the program's own)\n"
    "lacks, and says how many it added and skipped.");

int usage()
{
    // Reached for every command line that matches no command, and from search when its mode is
    // neither --prefix nor --substring.
    return fail(usageText);
}

int help()
{
    QTextStream(stdout) << usageText << Qt::endl;
    return 0;
}

// One key a line, whatever the key holds; on a terminal, no key can steer it.
QString escapedKey(QString key)
{
    // The backslash is doubled first, since doing it later would double the ones added for line
    // breaks; a key x\y followed by a line feed prints as x\\y\n.
    key.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // Checked once per process, so every key in a run is escaped the same way.
    static const bool terminal = outputIsTerminal();
    return terminal ? escapedForTerminal(key) : key;
}

void print(const KeyList& keys)
{
    QTextStream out(stdout);
    for (qsizetype i = 0; i < keys.size(); ++i)
        out << escapedKey(keys.at(i).toString()) << '\n';
}

bool fillDictionary(DictionaryConnection& dictionary, const QString& termsPath,
                    const QString& pagesDir, QString* problem)
{
    QFile terms(termsPath);
    if (!terms.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = QStringLiteral("Cannot read ") + termsPath;
        return false;
    }
    QTextStream in(&terms);
    // Line numbers in messages start at 2 because this first line is skipped, so they match the
    // file's own lines.
    in.readLine(); // the heading
    for (int line = 2; !in.atEnd(); ++line) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // A line needs exactly two tab-separated fields and a page that exists under pagesDir; a
        // blank line splits into one field and stops the build.
        if (fields.size() != 2 || !QFile::exists(QDir(pagesDir).filePath(fields[1]))) {
            *problem = QStringLiteral("%1:%2: no page for this term").arg(termsPath).arg(line);
            return false;
        }
        // A failed append leaves problem empty, so build reports its general cannot-write message.
        if (!dictionary.appendRow({QStringLiteral("numerology"), fields[0],
                                   QStringLiteral("qrc:/dictionary/pages/") + fields[1]}))
            return false;
    }
    return true;
}

// Every line "Key<TAB>page file" after the heading becomes a row whose link is the
// page as the program carries it. The file is made apart and then takes the old one's
// place whole, so a failed build leaves the old dictionary and nothing else behind.
int build(const QString& termsPath, const QString& pagesDir, const QString& outPath)
{
    const QString cannotWrite = QStringLiteral("Cannot write ") + outPath;
    // The temporary directory and the file made in it are removed when build returns, whether it
    // succeeded or not.
    QTemporaryDir workspace;
    const QString made = workspace.filePath(QStringLiteral("numerology.dll"));
    QString problem;
    {
        // If the workspace could not be made, no database is created and the same cannot-write
        // message is given.
        auto dictionary = workspace.isValid() ? DictionaryConnection::create(made) : nullptr;
        // All rows go into one transaction; an early return skips COMMIT, and the half-made file
        // goes away with the workspace.
        if (!dictionary || !dictionary->exec("BEGIN"))
            return fail(cannotWrite);
        if (!fillDictionary(*dictionary, termsPath, pagesDir, &problem))
            return fail(problem.isEmpty() ? cannotWrite : problem);
        if (!dictionary->exec("COMMIT"))
            return fail(cannotWrite);
    }
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        return fail(cannotWrite);
    // A returned reason means the replacement failed, and it is appended to the message.
    if (const auto reason = platform::replaceFileContents(outPath, file.readAll()))
        return fail(cannotWrite + QStringLiteral(": ") + *reason);
    return 0;
}

int list(const QString& path)
{
    QString problem;
    // The whole key list is read before anything is printed, unlike search.
    const auto keys = dictionaryKeyList(path, &problem);
    if (!keys)
        return fail(problem);
    print(*keys);
    return 0;
}

// Keys are printed as the rows are read: a million-key dictionary is never held whole.
int search(const QString& mode, const QString& text, const QString& path)
{
    if (mode != u"--prefix" && mode != u"--substring")
        return usage();
    const SearchKind kind = mode == u"--prefix" ? SearchKind::Prefix : SearchKind::Substring;
    QTextStream out(stdout);
    QString problem;
    const bool read = streamMatchingKeys(
        path, kind, SearchText(text),
        [&out](const QString& key) { out << escapedKey(key) << '\n'; }, &problem);
    // Flushed before the status is settled, so keys found before a failure are written out ahead
    // of the error.
    out.flush();
    return read ? 0 : fail(problem);
}

int add(const QString& path, const QString& key, const QString& link)
{
    // Preset because create takes no problem pointer: if making a new file fails, this message is
    // the one reported.
    QString problem = wrongDictionaryFileMessage;
    // An existing path is opened and must pass isIntact before any row is appended; a path that
    // does not exist is created.
    auto connection = QFileInfo::exists(path)
                          ? DictionaryConnection::OpenConnection(path, true, &problem)
                          : DictionaryConnection::create(path);
    if (!connection)
        return fail(problem);
    if (!connection->isIntact())
        return fail(damagedDictionaryMessage(path, connection->lastError()));
    if (!connection->appendRow({QStringLiteral("numerology"), key, link}))
        return fail(QStringLiteral("Cannot write %1: %2").arg(path, connection->lastError()));
    return 0;
}

int update(const QString& updatePath, const QString& path)
{
    const UpdateResult result = mergeUpdate(updatePath, path);
    // NothingToUpdate and NotWritten stop here; every other outcome prints the counts, and
    // WrongFile still ends with a failure afterwards.
    switch (result.outcome) {
    case UpdateResult::NothingToUpdate:
        return fail(nothingToUpdateMessage + QLatin1Char('\n') + result.problem);
    case UpdateResult::NotWritten:
        return fail(result.problem);
    default:
        break;
    }
    QTextStream(stdout) << QStringLiteral("%1 terms added, %2 already in the dictionary.")
                               .arg(result.added)
                               .arg(result.skipped)
                        << Qt::endl;
    return result.outcome == UpdateResult::WrongFile ? fail(wrongDictionaryFileMessage) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    checkStandardOutputAtExit("zorvane-dict");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    // Each command is matched together with its exact argument count; anything else, such as list
    // with two files, falls through to usage().
    if (args.size() == 1 && (command == u"--help" || command == u"-h"))
        return help();
    if (args.size() == 1 && command == u"--version")
        return printVersion();
    if (command == u"build" && args.size() == 4)
        return build(args[1], args[2], args[3]);
    if (command == u"list" && (args.size() == 1 || args.size() == 2))
        return list(args.size() == 2 ? args[1] : dictionaryPath());
    if (command == u"search" && (args.size() == 3 || args.size() == 4))
        return search(args[1], args[2], args.size() == 4 ? args[3] : dictionaryPath());
    if (command == u"add" && args.size() == 4)
        return add(args[1], args[2], args[3]);
    if (command == u"update" && args.size() == 3)
        return update(args[1], args[2]);
    // Without DICTIONARY, update targets the program's own dictionary only when dictionaryToUpdate
    // finds one, and otherwise reports its reason.
    if (command == u"update" && args.size() == 2) {
        QString whyNot;
        const auto own = dictionaryToUpdate(&whyNot);
        return own ? update(args[1], *own) : fail(whyNot);
    }
    return usage();
}
