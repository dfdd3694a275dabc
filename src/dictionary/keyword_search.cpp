#include "dictionary/keyword_search.h"

QString SearchText(const QString& boxText) { return boxText.trimmed().toLower(); }

QStringList prefixMatches(const QStringList& keys, const QString& searchText)
{
    QStringList found;
    for (const QString& key : keys)
        if (key.left(searchText.size()).toLower() == searchText)
            found.append(key);
    return found;
}

QStringList substringMatches(const QStringList& keys, const QString& searchText)
{
    QStringList found;
    for (const QString& key : keys) {
        const bool match = searchText.isEmpty() ? !key.isEmpty()
                                                : key.contains(searchText, Qt::CaseInsensitive);
        if (match)
            found.append(key);
    }
    return found;
}
