#include "dictionary/keyword_search.h"

QString SearchText(const QString& boxText)
{
    return boxText.trimmed().toLower();
}

namespace {

// Qt's Unicode lowering is slow on a million keys; plain ASCII keys, the usual kind,
// are lowered directly, and a key already in small letters is shared, not copied.
QString inSmallLetters(const QString& key)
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

template <class Match> QStringList matching(const KeyList& list, Match match)
{
    QStringList found;
    for (qsizetype i = 0; i < list.keys.size(); ++i)
        if (match(list.lowered.at(i)))
            found.append(list.keys.at(i));
    return found;
}

} // namespace

KeyList KeyList::of(QStringList keys)
{
    KeyList list{std::move(keys), {}};
    list.lowered.reserve(list.keys.size());
    for (const QString& key : list.keys)
        list.lowered.append(inSmallLetters(key));
    return list;
}

QStringList prefixMatches(const KeyList& list, const QString& searchText)
{
    return matching(list, [&](const QString& key) { return key.startsWith(searchText); });
}

QStringList substringMatches(const KeyList& list, const QString& searchText)
{
    if (searchText.isEmpty())
        return matching(list, [](const QString& key) { return !key.isEmpty(); });
    return matching(list, [&](const QString& key) { return key.contains(searchText); });
}
