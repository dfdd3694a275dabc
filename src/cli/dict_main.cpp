// zorvane-dict: the dictionary file on the command line.
#include "dictionary/keyword_search.h"
#include "dictionary/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

constexpr int badInput = 2;
const QString wrongFile = QStringLiteral("This is the wrong file! Lookup online help");

int fail(const QString& message)
{
    QTextStream(stderr) << message << Qt::endl;
    return badInput;
}

int usage()
{
    return fail(QStringLiteral("usage: zorvane-dict build TERMS.tsv PAGES_DIR OUT.dll\n"
                               "       zorvane-dict list FILE\n"
                               "       zorvane-dict search --prefix|--substring TEXT FILE\n"
                               "       zorvane-dict add FILE KEY LINK"));
}

void print(const QStringList& lines)
{
    QTextStream out(stdout);
    for (const QString& line : lines)
        out << line << '\n';
}

// Every line "Key<TAB>page file" after the heading becomes a row whose link is the
// page as the program carries it.
int build(const QString& termsPath, const QString& pagesDir, const QString& outPath)
{
    QFile terms(termsPath);
    if (!terms.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("Cannot read ") + termsPath);
    const QString temporary = outPath + QStringLiteral(".tmp");
    QFile::remove(temporary);
    {
        auto dictionary = DictionaryConnection::create(temporary);
        if (!dictionary || !dictionary->exec("BEGIN"))
            return fail(QStringLiteral("Cannot write ") + outPath);
        QTextStream in(&terms);
        in.readLine(); // the heading
        for (int line = 2; !in.atEnd(); ++line) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'));
            if (fields.size() != 2 || !QFile::exists(QDir(pagesDir).filePath(fields[1])))
                return fail(
                    QStringLiteral("%1:%2: no page for this term").arg(termsPath).arg(line));
            dictionary->appendRow({QStringLiteral("numerology"), fields[0],
                                   QStringLiteral("qrc:/dictionary/pages/") + fields[1]});
        }
        if (!dictionary->exec("COMMIT"))
            return fail(QStringLiteral("Cannot write ") + outPath);
    }
    QFile::remove(outPath);
    return QFile::rename(temporary, outPath) ? 0 : fail(QStringLiteral("Cannot write ") + outPath);
}

int list(const QString& path)
{
    const auto keys = dictionaryKeyList(path);
    if (!keys)
        return fail(wrongFile);
    print(keys->keys);
    return 0;
}

int search(const QString& mode, const QString& text, const QString& path)
{
    if (mode != u"--prefix" && mode != u"--substring")
        return usage();
    const auto keys = dictionaryKeyList(path);
    if (!keys)
        return fail(wrongFile);
    const QString searchText = SearchText(text);
    print(mode == u"--prefix" ? prefixMatches(*keys, searchText)
                              : substringMatches(*keys, searchText));
    return 0;
}

int add(const QString& path, const QString& key, const QString& link)
{
    auto connection = QFile::exists(path) ? DictionaryConnection::OpenConnection(path, true)
                                          : DictionaryConnection::create(path);
    if (!connection)
        return fail(wrongFile);
    return connection->appendRow({QStringLiteral("numerology"), key, link})
               ? 0
               : fail(QStringLiteral("Cannot write ") + path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == u"build" && args.size() == 4)
        return build(args[1], args[2], args[3]);
    if (command == u"list" && args.size() == 2)
        return list(args[1]);
    if (command == u"search" && args.size() == 4)
        return search(args[1], args[2], args[3]);
    if (command == u"add" && args.size() == 4)
        return add(args[1], args[2], args[3]);
    return usage();
}
