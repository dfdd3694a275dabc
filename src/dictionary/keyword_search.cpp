#include "dictionary/keyword_search.h"

#include <QVarLengthArray>
#include <algorithm>

QString SearchText(const QString& boxText)
{
    return boxText.trimmed().toLower();
}

// Qt's Unicode lowering is slow on a million keys; plain ASCII keys, the usual kind,
// are lowered directly, and a key already in small letters is shared, not copied.
QString lowerKey(const QString& key)
{
    bool upper = false;
    for (QChar c : key) {
        if (c.unicode() >= 0x80)
            return key.toLower();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper)
        return key;
    QString small = key;
    for (QChar& c : small)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return small;
}

bool keyMatches(SearchKind kind, QStringView loweredKey, QStringView searchText)
{
    if (kind == SearchKind::Prefix)
        return loweredKey.startsWith(searchText);
    return searchText.isEmpty() ? !loweredKey.isEmpty() : loweredKey.contains(searchText);
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

namespace {

// An ASCII key, put into small letters on the stack: search text beyond ASCII is never in it.
bool asciiKeyMatches(SearchKind kind, QStringView key, QStringView searchText, bool asciiText)
{
    if (!asciiText)
        return false;
    QVarLengthArray<char16_t, 128> small(key.size());
    std::transform(key.begin(), key.end(), small.begin(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    });
    return keyMatches(kind, QStringView(small.data(), small.size()), searchText);
}

QStringList matching(const KeyList& list, SearchKind kind, const QString& searchText)
{
    const bool asciiText = isAscii(searchText);
    auto beyond = list.loweredBeyondAscii.cbegin();
    QStringList found;
    for (qsizetype i = 0; i < list.keys.size(); ++i) {
        const QString& key = list.keys.at(i);
        bool matches = false;
        if (beyond != list.loweredBeyondAscii.cend() && beyond->first == i)
            matches = keyMatches(kind, (beyond++)->second, searchText);
        else
            matches = asciiKeyMatches(kind, key, searchText, asciiText);
        if (matches)
            found.append(key);
    }
    return found;
}

} // namespace

KeyList KeyList::of(QStringList keys)
{
    KeyList list{std::move(keys), {}};
    for (qsizetype i = 0; i < list.keys.size(); ++i)
        if (!isAscii(list.keys.at(i)))
            list.loweredBeyondAscii.append({i, list.keys.at(i).toLower()});
    return list;
}

QStringList prefixMatches(const KeyList& list, const QString& searchText)
{
    return matching(list, SearchKind::Prefix, searchText);
}

QStringList substringMatches(const KeyList& list, const QString& searchText)
{
    return matching(list, SearchKind::Substring, searchText);
}
