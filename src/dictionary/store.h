#pragma once

#include "dictionary/keyword_search.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

// The dictionary file: an encrypted database with the table numerology(Names, Key, link),
// read in rowid order. Every operation opens the file afresh, so it sees the file as it
// is now; a file that is missing, not a dictionary, keyed otherwise or damaged reads as
// empty in the windows, and the command line is told why.

struct DictionaryRow {
    QString names;
    QString key;
    QString link;
};

inline const QString wrongDictionaryFileMessage =
    QStringLiteral("This is the wrong file! Lookup online help");
inline const QString dictionaryBusyMessage =
    QStringLiteral("The dictionary is busy: another program is writing to it.\r"
                   "Please try again in a moment.");
// For the command line: a dictionary whose pages could not all be read.
QString damagedDictionaryMessage(const QString& path, const QString& reason);

class DictionaryConnection {
public:
    ~DictionaryConnection();
    // Opens and unlocks a regular file with the dictionary password and checks that it
    // holds the table numerology(Names, Key, link); nothing when it cannot, and then
    // problem (if given) says why.
    static std::unique_ptr<DictionaryConnection>
    OpenConnection(const QString& path, bool writable = false, QString* problem = nullptr);
    // Makes a new, empty dictionary file keyed with the password.
    static std::unique_ptr<DictionaryConnection> create(const QString& path);

    // The row scan: every row in delivery order until the handler returns false. False
    // when the rows could not all be read (a damaged file), whatever the handler saw.
    bool scanRows(const std::function<bool(const DictionaryRow&)>& handler);
    // Only the keys, for the list and the searches: rows whose Key cannot be read are left
    // out. Nothing when the rows could not all be read.
    std::optional<KeyList> keys();
    bool appendRow(const DictionaryRow& row);
    bool exec(const char* sql);
    // Reads every page of the file: false when any is damaged.
    bool isIntact();
    // The database engine's words for the last failure.
    QString lastError() const;
    // Whether the last failure was another program's lock, held longer than the wait.
    bool wasBusy() const;
    // Why the rows could not all be read, in words for the user: busy or damaged.
    QString readProblem(const QString& path) const;
    // The open database, for the dictionary's own operations on it.
    sqlite3* handle() const { return db; }

private:
    explicit DictionaryConnection(sqlite3* db)
        : db(db)
    {
    }
    sqlite3* db;
};

// How long an operation waits for another program's write to end before it gives up as
// busy, and what is done once as it begins to wait (the window shows a wait cursor).
void setDictionaryBusyWait(int milliseconds);
void onDictionaryWait(std::function<void()> began);

// Every Key, in delivery order, as the file holds it now; nothing when it cannot be read.
// Reading a large file is slow, so the list is kept while the file stays unchanged
// (same size, same times) and read again as soon as it changes or goes. When it cannot
// be read, problem (if given) says why.
std::optional<KeyList> dictionaryKeyList(const QString& path, QString* problem = nullptr);
QStringList dictionaryKeys(const QString& path);
// The keys a search finds, in delivery order, each handed over as its row is read, so
// that no list of all the keys is built. False when the file cannot be read as a
// dictionary; problem (if given) then says why.
bool streamMatchingKeys(const QString& path, SearchKind kind, const QString& searchText,
                        const std::function<void(const QString&)>& found,
                        QString* problem = nullptr);
// The link of the first row whose Key equals the text exactly.
std::optional<QString> dictionaryLink(const QString& path, const QString& key);
