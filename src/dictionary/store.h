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
// is now; a file that is missing, not a dictionary or keyed otherwise reads as empty.

struct DictionaryRow {
    QString names;
    QString key;
    QString link;
};

// "numerology.dll" in the program's folder.
QString dictionaryPath();

class DictionaryConnection {
public:
    ~DictionaryConnection();
    // Opens and unlocks the file with the dictionary password; nothing when it cannot.
    static std::unique_ptr<DictionaryConnection> OpenConnection(const QString& path,
                                                                bool writable = false);
    // Makes a new, empty dictionary file keyed with the password.
    static std::unique_ptr<DictionaryConnection> create(const QString& path);

    // The row scan: every row in delivery order until the handler returns false.
    bool scanRows(const std::function<bool(const DictionaryRow&)>& handler);
    // Only the keys, for the list and the searches: rows whose Key cannot be read are left out.
    QStringList keys();
    bool appendRow(const DictionaryRow& row);
    bool exec(const char* sql);

private:
    explicit DictionaryConnection(sqlite3* db)
        : db(db)
    {
    }
    sqlite3* db;
};

// Every Key, in delivery order, as the file holds it now; nothing when it cannot be read.
// Reading a large file is slow, so the list is kept while the file stays unchanged
// (same size, same times) and read again as soon as it changes or goes.
std::optional<KeyList> dictionaryKeyList(const QString& path);
QStringList dictionaryKeys(const QString& path);
// The link of the first row whose Key equals the text exactly.
std::optional<QString> dictionaryLink(const QString& path, const QString& key);
