#pragma once

#include "numerology/compatibility.h"

#include <QDialog>
#include <optional>

class PersonBoxes;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTextDocument;

// The Compatibility window: the person entered on the left, a second person on the right,
// typed or opened from a saved reading; Compare shows how their core numbers go together.
class frmCompatibility : public QDialog {
    Q_OBJECT
public:
    frmCompatibility(const PersonFields& first, QDate today, QWidget* parent = nullptr);

    QLabel* lblFirstPerson;
    PersonBoxes* partner;
    QPushButton* cmdOpenPartner;
    QPushButton* cmdCompare;
    QTextBrowser* txtCompatibility;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdClose;

private:
    QWidget* buildPeople();
    void openPartner();
    void compare();
    void print();
    void savePdf();

    PersonFields first;
    QDate today;
    std::optional<Compatibility> shown;
};
