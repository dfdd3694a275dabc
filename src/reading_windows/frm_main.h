#pragma once

#include "person/person_record.h"
#include "reading_windows/person_boxes.h"
#include "widgets/form_instance.h"

#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

// The person entry window: name and birth date, checked before the readings open.
class frmMain : public QMainWindow, public FormInstance<frmMain> {
    Q_OBJECT
public:
    frmMain();

    // The six fields as they stand, untrimmed: the live source of every reading.
    PersonFields fields() const;
    bool ValidatePerson();
    void next();
    void openSavedReading();
    // Fills the boxes from the saved reading and goes on as Open does.
    void openSavedReading(const QString& path);
    void clearNames();

    QLineEdit* txtFirstName;
    QLineEdit* txtMiddleName;
    QLineEdit* txtLastName;
    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    QPushButton* cmdOpen;
    QPushButton* cmdNext;
    QPushButton* cmdExit;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A saved reading dropped on the window opens as with Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PersonControls controls() const;
    void fill(const PersonFields& person);
    QWidget* buildNameFrame();
    QWidget* buildDateFrame();
    QWidget* buildNote();
    void buildMenus();
    // Open Recent: the files, numbered, rebuilt each time it opens.
    void listRecent(QMenu* menu);
    void fillDateLists();
};
