#pragma once

#include "numerology/numbers.h"

#include <QHash>
#include <QRegularExpression>

// The numbers in a text, in order.
inline QList<int> numbersIn(const QString& text)
{
    QList<int> numbers;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (const auto& match : digits.globalMatch(text))
        numbers.append(match.captured().toInt());
    return numbers;
}

// Every number's own reading as text, run in the Comprehensive Reading's order on a fresh
// state, by the number's id.
inline QHash<QString, QString> ownReadings(const PersonFields& fields, QDate today)
{
    NumerologyState state;
    state.resetLabels();
    QHash<QString, QString> texts;
    for (const NumberEntry& entry : numberEntries()) {
        const auto reading = entry.run(fields, state, today);
        QString text;
        for (const ReadingPiece& piece : reading->text)
            text += piece.text;
        texts.insert(entry.id, text);
    }
    return texts;
}

// The number a reading's heading gives: the numbers on its first line.
inline QList<int> headingNumbers(const QString& reading)
{
    return numbersIn(reading.section(QStringLiteral("\r\n"), 0, 0));
}
