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

// The keys of a dictionary in delivery order, held in one block of text: a million keys
// cost their characters and an end each, not a string each. Copies share the block. Only
// the keys beyond ASCII are kept a second time, in small letters, with their places: an
// ASCII key is put into small letters as it is compared.
class KeyList {
public:
    static KeyList of(const QStringList& keys);
    void append(QStringView key);
    void appendUtf8(QByteArrayView key);
    qsizetype size() const { return ends.size(); }
    bool isEmpty() const { return ends.isEmpty(); }
    QStringView at(qsizetype i) const;
    QStringList toList() const;
    // The keys found, in delivery order: Prefix, they begin with the search text (in
    // small letters); Substring, they hold it anywhere (an empty search text is found in
    // every key of at least one character).
    KeyList matching(SearchKind kind, QStringView searchText) const;

private:
    QString text;
    QList<qsizetype> ends;
    QList<std::pair<qsizetype, QString>> loweredBeyondAscii;
};

KeyList prefixMatches(const KeyList& list, const QString& searchText);
KeyList substringMatches(const KeyList& list, const QString& searchText);

inline const QString keywordNotFoundMessage =
    QStringLiteral("Keyword not found - Please search in google\r"
                   "Or write to us so that we can add the term in our dictionary");
inline const QString enterSearchTermMessage = QStringLiteral("Please Enter Search Term");
