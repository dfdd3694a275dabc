#include "dictionary/keyword_search.h"

#include <QVarLengthArray>
#include <algorithm>

QString SearchText(const QString& boxText)
{
    return boxText.trimmed().toLower();
}

namespace {

char16_t asciiSmall(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

} // namespace

// Qt's Unicode lowering is slow on a million keys; plain ASCII keys, the usual kind,
// are lowered directly, and a key already in small letters is shared, not copied.
QString lowerKey(const QString& key)
{
    if (!isAscii(key))
        return key.toLower();
    if (std::none_of(key.begin(), key.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return key;
    QString small(key.size(), Qt::Uninitialized);
    std::transform(key.begin(), key.end(), small.begin(), asciiSmall);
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
    std::transform(key.begin(), key.end(), small.begin(), asciiSmall);
    return keyMatches(kind, QStringView(small.data(), small.size()), searchText);
}

} // namespace

KeyList KeyList::of(const QStringList& keys)
{
    KeyList list;
    for (const QString& key : keys)
        list.append(key);
    return list;
}

void KeyList::append(QStringView key)
{
    if (!isAscii(key))
        loweredBeyondAscii.append({ends.size(), key.toString().toLower()});
    text.append(key);
    ends.append(text.size());
}

// Straight from the engine's text: an ASCII key needs no string of its own on the way.
void KeyList::appendUtf8(QByteArrayView key)
{
    const QLatin1StringView bytes(key.data(), key.size());
    if (!QtPrivate::isAscii(bytes))
        return append(QString::fromUtf8(key));
    text.append(bytes);
    ends.append(text.size());
}

QStringView KeyList::at(qsizetype i) const
{
    const qsizetype start = i == 0 ? 0 : ends.at(i - 1);
    return QStringView(text).sliced(start, ends.at(i) - start);
}

QStringList KeyList::toList() const
{
    QStringList keys;
    keys.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        keys.append(at(i).toString());
    return keys;
}

KeyList KeyList::matching(SearchKind kind, QStringView searchText) const
{
    const bool asciiText = isAscii(searchText);
    auto beyond = loweredBeyondAscii.cbegin();
    KeyList found;
    for (qsizetype i = 0; i < size(); ++i) {
        const QStringView key = at(i);
        bool matches = false;
        if (beyond != loweredBeyondAscii.cend() && beyond->first == i)
            matches = keyMatches(kind, (beyond++)->second, searchText);
        else
            matches = asciiKeyMatches(kind, key, searchText, asciiText);
        if (matches)
            found.append(key);
    }
    return found;
}

KeyList prefixMatches(const KeyList& list, const QString& searchText)
{
    return list.matching(SearchKind::Prefix, searchText);
}

KeyList substringMatches(const KeyList& list, const QString& searchText)
{
    return list.matching(SearchKind::Substring, searchText);
}
