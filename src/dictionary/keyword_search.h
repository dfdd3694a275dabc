#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// The search box text as the searches compare it: trimmed and in small letters.
QString SearchText(const QString& boxText);

enum class SearchKind { Prefix, Substring };

bool isAscii(QStringView text);
// The key in small letters, as the searches compare it.
QString lowerKey(const QString& key);
// Whether a key in small letters is found: it begins with the search text (Prefix), or
// holds it anywhere (Substring; an empty search text is found in every key of at least
// one character).
bool keyMatches(SearchKind kind, QStringView loweredKey, QStringView searchText);

// The keys of a dictionary in delivery order. Only the keys beyond ASCII are kept a second
// time, in small letters, with their places: an ASCII key compared ignoring case compares
// as its small letters would, and a million keys are not held twice.
struct KeyList {
    QStringList keys;
    QList<std::pair<qsizetype, QString>> loweredBeyondAscii;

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
