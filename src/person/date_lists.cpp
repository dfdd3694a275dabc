/*
 * Builds the day, month and year texts once each, on first call, and hands out references to the
 * same lists after that.
 */
#include "person/date_lists.h"

namespace {

// Decimal texts from first to last, both ends included; numbers(1, 31) gives 31 entries.
QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

} // namespace

const QStringList& dayTexts()
{
    static const QStringList days = numbers(1, 31);
    return days;
}

const QStringList& monthNames()
{
    static const QStringList months{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return months;
}

const QStringList& yearTexts()
{
    static const QStringList years = numbers(1900, 2050);
    return years;
}
