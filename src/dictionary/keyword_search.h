#pragma once

#include <QString>
#include <QStringList>

// The search box text as the searches compare it: trimmed and in small letters.
QString SearchText(const QString& boxText);

// Keys that begin with the search text, ignoring case, in delivery order.
QStringList prefixMatches(const QStringList& keys, const QString& searchText);
// Keys that hold the search text anywhere, ignoring case. An empty search text is found
// at every position of a key, so it matches every key of at least one character.
QStringList substringMatches(const QStringList& keys, const QString& searchText);

inline const QString keywordNotFoundMessage =
    QStringLiteral("Keyword not found - Please search in google\r"
                   "Or write to us so that we can add the term in our dictionary");
inline const QString enterSearchTermMessage = QStringLiteral("Please Enter Search Term");
