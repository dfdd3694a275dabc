/*
 * Moves a person's name and birth date between widgets, saved readings and PersonFields.
 * takeSavedReading checks the extension, reads the file, records it as recent and merges its dates
 * with the current ones; askSavedReading only adds the file dialog in front. PersonBoxes builds
 * the six controls under prefixed names, and PersonControls reads, fills and checks any such six.
 */
#include "reading_windows/person_boxes.h"

#include "person/date_lists.h"
#include "person/recent_readings.h"
#include "person/saved_reading.h"
#include "person/validate_person.h"
#include "platform/ask_path.h"
#include "platform/services.h"
#include "reading_windows/capitalizing_line_edit.h"
#include "widgets/named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

std::optional<PersonFields> askSavedReading(const PersonFields& current)
{
    // The second filter is the one the dialog shows first: the index points at it.
    const QString path = platform::askOpenPath(
        {QStringLiteral("QV Free Pellara (*.num)|*.num|Saved readings (*.num)|*.num"), 2,
         QStringLiteral("num"), 36868, QStringLiteral("Select the source file")});
    // An empty path means the dialog was cancelled, and no message is shown then, unlike the
    // failures in takeSavedReading.
    if (path.isEmpty())
        return std::nullopt;
    return takeSavedReading(path, current);
}

std::optional<PersonFields> takeSavedReading(const QString& path, const PersonFields& current)
{
    if (!hasSavedReadingExtension(path)) {
        platform::messageBox().critical(savedReadingCheckMessage);
        return std::nullopt;
    }
    // Anything else, a pipe or a device included, leaves the boxes as they are.
    const auto saved = readWholeSavedReading(path);
    if (!saved) {
        platform::messageBox().critical(notASavedReadingMessage(path));
        return std::nullopt;
    }
    noteRecentReading(path);
    return keepListedDate(*saved, current);
}

PersonBoxes::PersonBoxes(const QString& prefix, QWidget* parent)
    : QWidget(parent)
{
    const auto box = [&](const char* name) {
        auto* edit = named(new CapitalizingLineEdit(this),
                           QStringLiteral("txt%1%2").arg(prefix, QLatin1String(name)));
        // Every name box gets the same limit, nameFieldLimit, so a name filled in by setFields is
        // cut to it as well as a typed one.
        edit->setMaxLength(nameFieldLimit);
        return edit;
    };
    firstName = box("FirstName");
    middleName = box("MiddleName");
    lastName = box("LastName");
    const auto list = [&](const char* name, const QStringList& items) {
        auto* combo =
            named(new QComboBox(this), QStringLiteral("cbo%1%2").arg(prefix, QLatin1String(name)));
        combo->addItems(items);
        return combo;
    };
    day = list("Day", dayTexts());
    month = list("Month", monthNames());
    year = list("Year", yearTexts());
    auto* date = new QHBoxLayout;
    date->addWidget(day);
    // Only the month takes a stretch factor, so any spare width goes to the month names and the
    // day and year stay narrow.
    date->addWidget(month, 1);
    date->addWidget(year);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("* &First Name"), firstName);
    form->addRow(QStringLiteral("&Middle Name"), middleName);
    form->addRow(QStringLiteral("* &Last Name"), lastName);
    // A row of three lists has no field of its own for the access key: the day takes it.
    auto* dateLabel = new QLabel(QStringLiteral("* Birth Da&y"), this);
    dateLabel->setBuddy(day);
    form->addRow(dateLabel, date);
    const std::pair<QWidget*, const char*> names[] = {
        {firstName, "First name"}, {middleName, "Middle name"}, {lastName, "Last name"},
        {day, "Day of birth"},     {month, "Month of birth"},   {year, "Year of birth"}};
    // Screen readers get a name for each control even though the three date lists share one
    // visible label.
    for (const auto& [control, name] : names)
        control->setAccessibleName(QLatin1String(name));
}

PersonFields PersonControls::fields() const
{
    // The braced list follows PersonFields' member order, which puts month before day; the order
    // here, not the names, decides which text lands where.
    return {firstName->text(),    middleName->text(), lastName->text(),
            month->currentText(), day->currentText(), year->currentText()};
}

void PersonControls::setFields(const PersonFields& fields) const
{
    firstName->setText(fields.firstName);
    middleName->setText(fields.middleName);
    lastName->setText(fields.lastName);
    month->setCurrentIndex(month->findText(fields.month));
    day->setCurrentIndex(day->findText(fields.day));
    year->setCurrentIndex(year->findText(fields.year));
}

bool PersonControls::validate() const
{
    const auto problem = checkPerson(fields(), day->currentIndex(), month->currentIndex());
    if (!problem)
        return true;
    platform::messageBox().information(problem->message);
    // The array is indexed by the integer value of problem->focus, so its order ties each value to
    // a control; value 0 maps to null and leaves the focus where it was.
    QWidget* focus[] = {nullptr, firstName, lastName, day, month, year, middleName};
    if (QWidget* target = focus[int(problem->focus)])
        target->setFocus();
    return false;
}
