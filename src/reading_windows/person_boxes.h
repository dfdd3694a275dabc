#pragma once

#include "person/person_record.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;

// Asks for a saved reading as the entry window's Open does and reads it: the person, with
// the date entries the lists hold and the others as in `current`; nothing when the user
// backs out or the file is not a saved reading, which a message says.
std::optional<PersonFields> askSavedReading(const PersonFields& current);
// The same for a file already chosen (dropped on a window, say).
std::optional<PersonFields> takeSavedReading(const QString& path, const PersonFields& current);

// The six controls of a name and birth date, wherever a window keeps them: read, filled
// and checked the same way.
struct PersonControls {
    QLineEdit* firstName;
    QLineEdit* middleName;
    QLineEdit* lastName;
    QComboBox* day;
    QComboBox* month;
    QComboBox* year;

    PersonFields fields() const;
    // Date entries the lists do not hold leave nothing selected.
    void setFields(const PersonFields& fields) const;
    // Says what is wrong, as Next does, and puts the caret there; true when all is well.
    bool validate() const;
};

// A second person's name and birth date, in boxes that behave as the entry window's:
// capitals as typed, the same lists, the same checks and messages.
class PersonBoxes : public QWidget {
    Q_OBJECT
public:
    // The controls are named with the prefix: "txtPartnerFirstName", "cboPartnerDay"...
    PersonBoxes(const QString& prefix, QWidget* parent = nullptr);

    PersonControls controls() const { return {firstName, middleName, lastName, day, month, year}; }
    PersonFields fields() const { return controls().fields(); }
    void setFields(const PersonFields& fields) { controls().setFields(fields); }
    bool validate() { return controls().validate(); }

    QLineEdit* firstName;
    QLineEdit* middleName;
    QLineEdit* lastName;
    QComboBox* day;
    QComboBox* month;
    QComboBox* year;
};
