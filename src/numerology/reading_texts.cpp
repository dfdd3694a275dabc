/*
 * Looks up reading paragraphs in JSON files bundled as Qt resources, one file per group, each
 * loaded once and cached for the rest of the run.
 */
#include "numerology/reading_texts.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Each group's file is read once, on first use.
const QJsonObject& group(const QString& name)
{
    // A file that cannot be opened or parsed yields an empty object, which is cached like any
    // other, so every lookup in that group then gives empty text.
    static QHash<QString, QJsonObject> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        QFile file(QStringLiteral(":/texts/%1.json").arg(name));
        file.open(QIODevice::ReadOnly);
        it = loaded.insert(name, QJsonDocument::fromJson(file.readAll()).object());
    }
    return *it;
}

} // namespace

QString paragraph(const TextKey& key)
{
    // The number object, then its part. A missing key at any level gives an undefined value, whose
    // toString is empty.
    const QJsonValue part = group(key.group).value(key.number).toObject().value(key.part);
    // Without a value the part is the paragraph itself; with one, the part is an object keyed by
    // the value as text, such as "4".
    return key.value.isEmpty() ? part.toString() : part.toObject().value(key.value).toString();
}

QList<TextKey> valueKeys(const QString& group, const QString& number, const QString& part,
                         const QList<int>& values)
{
    QList<TextKey> keys;
    // One key per value, in the order given; the lists feed the *Texts functions of the number
    // files.
    for (int value : values)
        keys.append({group, number, part, QString::number(value)});
    return keys;
}

const QList<int>& reducedValues()
{
    static const QList<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};
    return values;
}
