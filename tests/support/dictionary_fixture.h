#pragma once

#include "dictionary/store.h"

#include <QFile>
#include <QList>

// A small dictionary file made for a test: rows of Key and link, in this order.
inline bool makeDictionary(const QString& path, const QList<std::pair<QString, QString>>& rows)
{
    QFile::remove(path);
    auto dictionary = DictionaryConnection::create(path);
    if (!dictionary || !dictionary->exec("BEGIN"))
        return false;
    for (const auto& [key, link] : rows)
        if (!dictionary->appendRow({QStringLiteral("numerology"), key, link}))
            return false;
    return dictionary->exec("COMMIT");
}

// Damages one page of the file that only a full read of the rows meets (a page of a long
// link), so that the file still opens and counts its rows, and the read fails part-way
// through them. The file needs rows with links longer than a page. False when no such
// page was found.
inline bool damagePartWay(const QString& path)
{
    constexpr qint64 pageBytes = 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 pages = file.size() / pageBytes;
    for (qint64 page = pages / 2; page < pages; ++page) {
        const qint64 at = page * pageBytes + pageBytes / 2;
        file.seek(at);
        const QByteArray original = file.read(16);
        QByteArray flipped = original;
        for (char& byte : flipped)
            byte = char(~byte);
        file.seek(at);
        file.write(flipped);
        file.flush();
        const auto connection = DictionaryConnection::OpenConnection(path);
        if (connection && connection->exec("SELECT count(*) FROM numerology") &&
            !connection->scanRows([](const DictionaryRow&) { return true; }))
            return true;
        file.seek(at);
        file.write(original);
        file.flush();
    }
    return false;
}
