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
