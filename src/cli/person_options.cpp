/*
 * Builds a person's name and birth-date options for the command line and turns their values into
 * PersonFields, checked as the entry window checks them. personOptions makes the seven options
 * under a prefix, allOf lists them for a parser, and personFrom reads them back from that parser.
 * Names are cut to the name box's limit, and day, month and year must be entries of their lists.
 * --open replaces everything given with the saved person, and checkPerson has the last word.
 */
#include "cli/person_options.h"

#include "person/date_lists.h"
#include "person/saved_reading.h"
#include "person/validate_person.h"

namespace {

// A list text the window's list does not hold cannot be picked there: it counts as none.
QString listed(const QString& text, const QStringList& list)
{
    // Gives an empty string rather than the unlisted text, the same as a list left unpicked.
    return list.contains(text) ? text : QString();
}

// The person from a saved reading file, as Open fills a freshly loaded entry window.
std::optional<PersonFields> openedPerson(const QString& path)
{
    if (!hasSavedReadingExtension(path))
        return std::nullopt;
    const auto saved = readSavedReading(path);
    if (!saved)
        return std::nullopt;
    // The field order is first, middle, last, month, day, year; the date lists start at their
    // first entries, as a freshly loaded window shows them.
    const PersonFields freshWindow{
        {}, {}, {}, monthNames().first(), dayTexts().first(), yearTexts().first()};
    return keepListedDate(*saved, freshWindow);
}

} // namespace

PersonOptions personOptions(const QString& prefix, const QString& whose)
{
    // Each option name is the prefix plus the word, and its help text is whose plus the
    // description; for example, a prefix of "second-" yields the option second-first.
    const auto option = [&](const char* name, const QString& what, const char* value) {
        return QCommandLineOption(prefix + QLatin1String(name), whose + what, QLatin1String(value));
    };
    return {option("first", QStringLiteral("First name."), "NAME"),
            option("middle", QStringLiteral("Middle name."), "NAME"),
            option("last", QStringLiteral("Last name."), "NAME"),
            option("day", QStringLiteral("Day of birth, 1 to 31."), "DAY"),
            option("month", QStringLiteral("Month of birth, by name."), "MONTH"),
            option("year", QStringLiteral("Year of birth, 1900 to 2050."), "YEAR"),
            option("open", QStringLiteral("Take the person from a saved reading."), "FILE")};
}

QList<QCommandLineOption> allOf(const PersonOptions& o)
{
    return {o.first, o.middle, o.last, o.day, o.month, o.year, o.open};
}

std::variant<PersonFields, QString> personFrom(const QCommandLineParser& parser,
                                               const PersonOptions& options, bool pasted)
{
    const auto name = [&](const QCommandLineOption& option) {
        // Cut to what the name box holds, as typing or pasting into it would.
        const QString text = parser.value(option);
        return (pasted ? text : asTyped(text)).left(nameFieldLimit);
    };
    // A list entry the list does not hold is refused with the entries it holds.
    const std::pair<const QCommandLineOption*, const QStringList*> lists[] = {
        {&options.day, &dayTexts()},
        {&options.month, &monthNames()},
        {&options.year, &yearTexts()}};
    // Only options that were given are checked; the first bad one ends with a message naming that
    // option and the first and last entries of its list.
    for (const auto& [option, list] : lists)
        if (parser.isSet(*option) && !list->contains(parser.value(*option)))
            return QStringLiteral("--%1 \"%2\": expected one of %3 ... %4")
                .arg(option->names().first(), parser.value(*option), list->first(), list->last());
    // PersonFields takes the month before the day, unlike the order of the options.
    PersonFields fields{name(options.first),
                        name(options.middle),
                        name(options.last),
                        listed(parser.value(options.month), monthNames()),
                        listed(parser.value(options.day), dayTexts()),
                        listed(parser.value(options.year), yearTexts())};
    // --open overrides every name and date option given with it, although those date options were
    // still checked above.
    if (parser.isSet(options.open)) {
        const auto opened = openedPerson(parser.value(options.open));
        // A wrong extension and an unreadable file both give the same saved-reading message.
        if (!opened)
            return savedReadingCheckMessage;
        fields = *opened;
    }
    // Day and month are passed as list positions; an empty or unlisted day or month gives -1 from
    // indexOf.
    if (const auto problem = checkPerson(fields, int(dayTexts().indexOf(fields.day)),
                                         int(monthNames().indexOf(fields.month))))
        return problem->message;
    return fields;
}
