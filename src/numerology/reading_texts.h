#pragma once

#include <QList>
#include <QString>

// Where a paragraph stands in the reading texts: the group's file, the number, the part
// ("explanation", "interpretation"...) and, for parts chosen by value, the value.
struct TextKey {
    QString group;
    QString number;
    QString part;
    QString value; // empty for a part that is a single paragraph
};

// The paragraph, or empty text when the texts hold none there.
QString paragraph(const TextKey& key);

// Keys for a part chosen by each of the given values.
QList<TextKey> valueKeys(const QString& group, const QString& number, const QString& part,
                         const QList<int>& values);

// 1 to 9, 11 and 22: the values a reduced number can take.
const QList<int>& reducedValues();
