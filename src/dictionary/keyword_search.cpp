#include "dictionary/keyword_search.h"

QString SearchText(const QString& boxText)
{
    return boxText.trimmed().toLower();
}

KeyList KeyList::of(QStringList keys)
{
    KeyList list{std::move(keys), {}};
    list.lowered.reserve(list.keys.size());
    for (const QString& key : list.keys)
        list.lowered.append(key.toLower());
    return list;
}

namespace {

template <class Match> QStringList matching(const KeyList& list, Match match)
{
    QStringList found;
    for (qsizetype i = 0; i < list.keys.size(); ++i)
        if (match(list.lowered.at(i)))
            found.append(list.keys.at(i));
    return found;
}

} // namespace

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
