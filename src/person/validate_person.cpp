/*
 * Checks the entry window's person in a fixed order and returns the first problem with the field
 * to focus, or nothing. Blank required fields come first, then impossible pairs of day and month
 * judged by list positions, and last any name letter from a script other than Latin.
 */
#include "person/validate_person.h"

#include <QList>
#include <tuple>

namespace {

constexpr int february = 1;
constexpr int day29 = 28, day30 = 29, day31 = 30; // list positions

bool isShortMonth(int monthIndex)
{
    // Positions of April, June, September and November, which lack a 31st.
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
}

// Every year divisible by 4 counts, 1900 included: the lists were always read so.
bool isLeapYear(const QString& yearText)
{
    // A year text that does not parse gives 0 and so counts as leap.
    return yearText.trimmed().toInt() % 4 == 0;
}

// The first letter of the text that belongs to a script other than the Latin one.
std::optional<QString> foreignLetter(const QString& name)
{
    for (const char32_t c : name.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        // Common and Inherited cover digits, blanks, punctuation and combining marks, which pass.
        if (QChar::isLetter(c) && script != QChar::Script_Latin && script != QChar::Script_Common &&
            script != QChar::Script_Inherited)
            return QString::fromUcs4(&c, 1);
    }
    return std::nullopt;
}

std::optional<PersonProblem> nameInLatinLetters(const PersonFields& f)
{
    // Checked in this order, so a foreign letter in the first name is reported before one in the
    // last.
    const std::tuple<const QString&, const char*, PersonField> names[] = {
        {f.firstName, "first name", PersonField::FirstName},
        {f.middleName, "middle name", PersonField::MiddleName},
        {f.lastName, "last name", PersonField::LastName}};
    for (const auto& [name, words, field] : names)
        if (const auto letter = foreignLetter(name))
            return PersonProblem{
                QStringLiteral("The %1 holds the letter \u201C%2\u201D, which is not a Latin "
                               "letter.\rPlease write the name in Latin letters (A to Z).")
                    .arg(QLatin1String(words), *letter),
                field};
    return std::nullopt;
}

} // namespace

std::optional<PersonProblem> checkPerson(const PersonFields& f, int dayIndex, int monthIndex)
{
    if (f.firstName.isEmpty())
        return PersonProblem{QStringLiteral("Please Enter Your First Name"),
                             PersonField::FirstName};
    if (f.lastName.isEmpty())
        return PersonProblem{QStringLiteral("Please Enter Your Last Name"), PersonField::LastName};
    if (f.day.isEmpty())
        return PersonProblem{QStringLiteral("Please Specify Your Birth Date"), PersonField::Day};
    if (f.month.isEmpty())
        return PersonProblem{QStringLiteral("Please Specify Your Birth Month"), PersonField::Month};
    if (f.year.isEmpty())
        return PersonProblem{QStringLiteral("Please Specify Your Birth Year"), PersonField::Year};
    // For 1992 the first wrong position is 29, rejecting the 30th and 31st; for 1991 it is 28,
    // rejecting the 29th too.
    const int firstWrongFebruaryDay = isLeapYear(f.year) ? day30 : day29;
    if (monthIndex == february && dayIndex >= firstWrongFebruaryDay && dayIndex <= day31)
        return PersonProblem{QStringLiteral("Please Enter Correct Date Or Month!"),
                             PersonField::None};
    if (isShortMonth(monthIndex) && dayIndex == day31)
        return PersonProblem{QStringLiteral("Please Enter Correct Date Or Month !"),
                             PersonField::None};
    // Only reached when every required field is filled and the date fits.
    return nameInLatinLetters(f);
}
