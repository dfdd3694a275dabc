/*
 * Holds the program's one shared person record and turns name text into the capitals the name
 * boxes keep. asTyped maps each character through typedAs, which tries a fixed table of Latin
 * letters that do not decompose, then compatibility decomposition, before leaving the character as
 * it is.
 */
#include "person/person_record.h"

#include <QStringList>

#include <QHash>

PersonFields PersonFields::trimmed() const
{
    return {firstName.trimmed(), middleName.trimmed(), lastName.trimmed(),
            month.trimmed(),     day.trimmed(),        year.trimmed()};
}

PersonFields& PersonRecord()
{
    // A single record for the whole program; every caller gets the same object.
    static PersonFields record;
    return record;
}

namespace {

// Latin letters that no decomposition takes apart, as they are written in plain letters.
QString unmarkedLatin(char16_t letter)
{
    static const QHash<char16_t, QString> table{
        {u'\u00C6', "AE"}, {u'\u00E6', "AE"}, {u'\u00D0', "D"},  {u'\u00F0', "D"},
        {u'\u00D8', "O"},  {u'\u00F8', "O"},  {u'\u00DE', "TH"}, {u'\u00FE', "TH"},
        {u'\u00DF', "SS"}, {u'\u1E9E', "SS"}, {u'\u0110', "D"},  {u'\u0111', "D"},
        {u'\u0126', "H"},  {u'\u0127', "H"},  {u'\u0131', "I"},  {u'\u0138', "K"},
        {u'\u0141', "L"},  {u'\u0142', "L"},  {u'\u014A', "N"},  {u'\u014B', "N"},
        {u'\u0152', "OE"}, {u'\u0153', "OE"}, {u'\u0166', "T"},  {u'\u0167', "T"},
        {u'\u0192', "F"},  {u'\u0180', "B"},  {u'\u0197', "I"},  {u'\u01B5', "Z"},
        {u'\u01B6', "Z"},
    };
    return table.value(letter);
}

// A Latin letter beyond ASCII as plain capitals; empty when it has none.
QString plainCapitals(QChar letter)
{
    // The table goes first because decomposition leaves these letters whole.
    if (const QString plain = unmarkedLatin(letter.unicode()); !plain.isEmpty())
        return plain;
    QString plain;
    // NFKD splits é into e and a combining accent; only the ASCII letter survives, capitalized,
    // giving E.
    for (QChar part : QString(letter).normalized(QString::NormalizationForm_KD))
        if (part.unicode() < 0x80 && part.isLetter())
            plain += part.toUpper();
    return plain;
}

QString typedAs(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(c.unicode() - (u'a' - u'A'));
    if (c.unicode() < 0x80 || !c.isLetter() || c.script() != QChar::Script_Latin)
        return c;
    const QString plain = plainCapitals(c);
    return plain.isEmpty() ? QString(c) : plain;
}

} // namespace

QString asTyped(const QString& text)
{
    QString typed;
    // Only a hint: one character can become two, as ß becomes SS.
    typed.reserve(text.size());
    for (QChar c : text)
        typed += typedAs(c);
    return typed;
}

QString displayName(const PersonFields& fields)
{
    QStringList names{fields.firstName.trimmed(), fields.middleName.trimmed(),
                      fields.lastName.trimmed()};
    // Drops blank names so that no doubled blanks appear in the join.
    names.removeAll(QString());
    return names.join(QLatin1Char(' '));
}
