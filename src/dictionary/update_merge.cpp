/*
 * Merges an update file's terms into the dictionary within one write transaction. openUpdate
 * checks and counts the update file, and the dictionary is opened writable and locked. Its keys
 * are copied into a temporary table, and each update row, in rowid order, is added only when its
 * key is new to that table. A failed write, a failed commit or an update damaged part-way rolls
 * everything back. A row that is not a numerology row stops the loop as WrongFile, yet the rows
 * added before it are committed.
 */
#include "dictionary/update_merge.h"

#include "dictionary/statement.h"
#include "dictionary/store.h"

#include <QDir>
#include <QFileInfo>

using dictionary::columnText;
using dictionary::Statement;

namespace {

// With 2500 rows, progress is told at 1000 and 2000, then as (2500, 2500) after the commit.
constexpr qint64 progressEvery = 1000;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

UpdateResult nothingToUpdate(const QString& cause)
{
    return {UpdateResult::NothingToUpdate, 0, 0, cause};
}

// The update file opened and counted; nothing, with the cause, when it holds no terms
// that could be read.
std::unique_ptr<DictionaryConnection> openUpdate(const QString& path, qint64* total,
                                                 UpdateResult* refused)
{
    if (!QFileInfo::exists(path)) {
        *refused = nothingToUpdate(QStringLiteral("There is no file %1.").arg(native(path)));
        return nullptr;
    }
    QString problem;
    auto update = DictionaryConnection::OpenConnection(path, false, &problem);
    // Only the generic wrong-file message is reworded to name the update file; a busy or
    // missing-table message passes through as given.
    if (!update) {
        *refused = nothingToUpdate(
            problem == wrongDictionaryFileMessage
                ? QStringLiteral("%1 is not a dictionary file, or is locked with another password.")
                      .arg(native(path))
                : problem);
        return nullptr;
    }
    Statement count(update->handle(), "SELECT count(*) FROM numerology");
    if (!count.step()) {
        *refused = nothingToUpdate(update->readProblem(path));
        return nullptr;
    }
    *total = sqlite3_column_int64(count.get(), 0);
    // An empty update is refused before the dictionary is opened, so the dictionary is never
    // opened to write for nothing.
    if (*total == 0) {
        *refused = nothingToUpdate(QStringLiteral("%1 holds no terms.").arg(native(path)));
        return nullptr;
    }
    return update;
}

// The dictionary's keys in a table of their own, so that each update row is one lookup.
// Keys are compared as the bytes stored, whatever the engine holds them as.
bool collectKnownKeys(DictionaryConnection& dictionary)
{
    // The primary key makes each lookup an index search, and OR IGNORE drops duplicate keys
    // already in the dictionary.
    return dictionary.exec("CREATE TEMP TABLE known (Key TEXT PRIMARY KEY) WITHOUT ROWID;"
                           "INSERT OR IGNORE INTO known SELECT CAST(Key AS TEXT) "
                           "FROM main.numerology WHERE Key IS NOT NULL");
}

QString cannotWrite(const DictionaryConnection& dictionary, const QString& path)
{
    if (dictionary.wasBusy())
        return dictionaryBusyMessage;
    const QString file =
        QStringLiteral("The dictionary file %1 cannot be written").arg(native(path));
    switch (sqlite3_errcode(dictionary.handle())) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return file + QStringLiteral(": it is read-only.");
    case SQLITE_FULL:
        return file + QStringLiteral(": the disk is full.");
    default:
        return file + QStringLiteral(": ") + dictionary.lastError();
    }
}

UpdateResult rolledBack(DictionaryConnection& dictionary, UpdateResult result)
{
    dictionary.exec("ROLLBACK");
    return result;
}

UpdateResult notWritten(DictionaryConnection& dictionary, const QString& path)
{
    return rolledBack(dictionary, {UpdateResult::NotWritten, 0, 0, cannotWrite(dictionary, path)});
}

} // namespace

UpdateResult mergeUpdate(const QString& updatePath, const QString& dictionaryPath,
                         const std::function<void(qint64, qint64)>& progress)
{
    qint64 total = 0;
    UpdateResult refused{UpdateResult::NothingToUpdate};
    const auto update = openUpdate(updatePath, &total, &refused);
    if (!update)
        return refused;
    QString problem;
    const auto dictionary = DictionaryConnection::OpenConnection(dictionaryPath, true, &problem);
    if (!dictionary)
        return {UpdateResult::NotWritten, 0, 0, problem};
    // IMMEDIATE takes the write lock before the keys are collected, so no other writer can add a
    // key between that snapshot and the inserts.
    if (!dictionary->exec("BEGIN IMMEDIATE") || !collectKnownKeys(*dictionary))
        return notWritten(*dictionary, dictionaryPath);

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
        remember.reset();
        // The key is bound as its stored bytes. A NULL key binds as empty text, so the first such
        // row is added with an empty Key.
        remember.bindColumnOf(1, rows, 1);
        remember.step();
        if (!remember.done())
            return notWritten(*dictionary, dictionaryPath);
        // No change means the key was already known, either from the dictionary or from an earlier
        // row of this update. For example, keys a, b, a against a dictionary holding b give one
        // added and two skipped.
        if (sqlite3_changes(dictionary->handle()) == 0) {
            ++result.skipped;
            continue;
        }
        add.reset();
        add.bindColumnOf(1, rows, 1);
        add.bindColumnOf(2, rows, 2);
        add.step();
        if (!add.done())
            return notWritten(*dictionary, dictionaryPath);
        ++result.added;
    }
    // A file damaged part-way is refused whole: none of its rows are kept.
    if (result.outcome == UpdateResult::Updated && !rows.done())
        return rolledBack(*dictionary, nothingToUpdate(update->readProblem(updatePath)));
    if (!dictionary->exec("COMMIT"))
        return notWritten(*dictionary, dictionaryPath);
    // A last call with the total completes the progress even when the total is not a multiple of
    // progressEvery.
    if (progress)
        progress(total, total);
    return result;
}
