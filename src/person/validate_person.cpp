#include "person/validate_person.h"

namespace {

constexpr int february = 1;
constexpr int day29 = 28, day30 = 29, day31 = 30; // list positions

bool isShortMonth(int monthIndex)
{
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
}

// Every year divisible by 4 counts, 1900 included: the lists were always read so.
bool isLeapYear(const QString& yearText)
{
    return yearText.trimmed().toInt() % 4 == 0;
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
    const int firstWrongFebruaryDay = isLeapYear(f.year) ? day30 : day29;
    if (monthIndex == february && dayIndex >= firstWrongFebruaryDay && dayIndex <= day31)
        return PersonProblem{QStringLiteral("Please Enter Correct Date Or Month!"),
                             PersonField::None};
    if (isShortMonth(monthIndex) && dayIndex == day31)
        return PersonProblem{QStringLiteral("Please Enter Correct Date Or Month !"),
                             PersonField::None};
    return std::nullopt;
}
