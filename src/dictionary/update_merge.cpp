#include "dictionary/update_merge.h"

#include "dictionary/statement.h"
#include "dictionary/store.h"

using dictionary::columnText;
using dictionary::Statement;

namespace {

constexpr qint64 progressEvery = 1000;

qint64 rowCount(sqlite3* db)
{
    Statement count(db, "SELECT count(*) FROM numerology");
    return count.step() ? sqlite3_column_int64(count.get(), 0) : 0;
}

// The dictionary's keys in a table of their own, so that each update row is one lookup.
bool collectKnownKeys(DictionaryConnection& dictionary)
{
    return dictionary.exec("CREATE TEMP TABLE known (Key TEXT PRIMARY KEY) WITHOUT ROWID;"
                           "INSERT OR IGNORE INTO known SELECT Key FROM main.numerology "
                           "WHERE Key IS NOT NULL");
}

UpdateResult notWritten(DictionaryConnection& dictionary)
{
    UpdateResult result{UpdateResult::NotWritten};
    result.problem = dictionary.lastError();
    dictionary.exec("ROLLBACK");
    return result;
}

} // namespace

UpdateResult mergeUpdate(const QString& updatePath, const QString& dictionaryPath,
                         const std::function<void(qint64, qint64)>& progress)
{
    const auto update = DictionaryConnection::OpenConnection(updatePath);
    const qint64 total = update ? rowCount(update->handle()) : 0;
    if (total == 0)
        return {UpdateResult::NothingToUpdate};
    QString problem;
    const auto dictionary = DictionaryConnection::OpenConnection(dictionaryPath, true, &problem);
    if (!dictionary)
        return {UpdateResult::NotWritten, 0, 0, problem};
    if (!dictionary->exec("BEGIN IMMEDIATE") || !collectKnownKeys(*dictionary))
        return notWritten(*dictionary);

    Statement rows(update->handle(), "SELECT Names, Key, link FROM numerology ORDER BY rowid");
    Statement remember(dictionary->handle(), "INSERT OR IGNORE INTO known (Key) VALUES (?)");
    Statement add(dictionary->handle(),
                  "INSERT INTO main.numerology (Names, Key, link) VALUES ('numerology', ?, ?)");
    UpdateResult result{UpdateResult::Updated};
    qint64 done = 0;
    while (rows.step()) {
        if (progress && ++done % progressEvery == 0)
            progress(done, total);
        if (columnText(rows.get(), 0) != u"numerology") {
            result.outcome = UpdateResult::WrongFile;
            break;
        }
        const QString key = columnText(rows.get(), 1);
        remember.reset();
        remember.bind(1, key);
        remember.step();
        if (!remember.done())
            return notWritten(*dictionary);
        if (sqlite3_changes(dictionary->handle()) == 0) {
            ++result.skipped;
            continue;
        }
        add.reset();
        add.bind(1, key);
        add.bind(2, columnText(rows.get(), 2));
        add.step();
        if (!add.done())
            return notWritten(*dictionary);
        ++result.added;
    }
    // A damaged update file ends the reading early: what was read so far is kept, as
    // rows before a wrong row are.
    if (!dictionary->exec("COMMIT"))
        return notWritten(*dictionary);
    if (progress)
        progress(total, total);
    return result;
}
