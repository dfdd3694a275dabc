#pragma once

#include <QString>
#include <QStringList>

// The search box text as the searches compare it: trimmed and in small letters.
QString SearchText(const QString& boxText);

enum class SearchKind { Prefix, Substring };

// The key in small letters, as the searches compare it.
QString lowerKey(const QString& key);
// Whether a key in small letters is found: it begins with the search text (Prefix), or
// holds it anywhere (Substring; an empty search text is found in every key of at least
// one character).
bool keyMatches(SearchKind kind, const QString& loweredKey, const QString& searchText);

// The keys of a dictionary in delivery order, with each key in small letters beside it.
struct KeyList {
    QStringList keys;
    QStringList lowered;

    static KeyList of(QStringList keys);
};

// Keys that begin with the search text, ignoring case, in delivery order.
QStringList prefixMatches(const KeyList& list, const QString& searchText);
// Keys that hold the search text anywhere, ignoring case. An empty search text is found
// at every position of a key, so it matches every key of at least one character.
QStringList substringMatches(const KeyList& list, const QString& searchText);

inline const QString keywordNotFoundMessage =
    QStringLiteral("Keyword not found - Please search in google\r"
                   "Or write to us so that we can add the term in our dictionary");
inline const QString enterSearchTermMessage = QStringLiteral("Please Enter Search Term");
