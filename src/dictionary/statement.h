#pragma once

// The database engine's statements as the dictionary's own files use them.

#include "platform/vector_registers.h"

#include <QString>
#include <sqlcipher/sqlite3.h>

namespace dictionary {

inline QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    bool ok() const { return statement; }
    // True while there is a row; afterwards done() tells a clean end from a failure.
    bool step()
    {
        platform::clearVectorUpperHalves();
        result = statement ? sqlite3_step(statement) : SQLITE_ERROR;
        return result == SQLITE_ROW;
    }
    bool done() const { return result == SQLITE_DONE; }
    // For running the statement again, with other values bound.
    void reset() { sqlite3_reset(statement); }
    void bind(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // The column's stored bytes as text, unchanged (a NULL as empty text).
    void bindColumnOf(int index, const Statement& row, int column)
    {
        const auto* text = sqlite3_column_text(row.get(), column);
        sqlite3_bind_text(statement, index, text ? reinterpret_cast<const char*>(text) : "",
                          sqlite3_column_bytes(row.get(), column), SQLITE_TRANSIENT);
    }
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
    int result = SQLITE_ERROR;
};

} // namespace dictionary
