#include "dictionary/keyword_search.h"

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

bool keyMatches(SearchKind kind, const QString& loweredKey, const QString& searchText)
{
    if (kind == SearchKind::Prefix)
        return loweredKey.startsWith(searchText);
    return searchText.isEmpty() ? !loweredKey.isEmpty() : loweredKey.contains(searchText);
}

namespace {

QStringList matching(const KeyList& list, SearchKind kind, const QString& searchText)
{
    QStringList found;
    for (qsizetype i = 0; i < list.keys.size(); ++i)
        if (keyMatches(kind, list.lowered.at(i), searchText))
            found.append(list.keys.at(i));
    return found;
}

} // namespace

KeyList KeyList::of(QStringList keys)
{
    KeyList list{std::move(keys), {}};
    list.lowered.reserve(list.keys.size());
    for (const QString& key : list.keys)
        list.lowered.append(lowerKey(key));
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
