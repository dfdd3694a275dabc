#pragma once

#include "person/person_record.h"
#include "widgets/form_instance.h"

#include <QMainWindow>
#include <QMap>
#include <functional>

struct NumberEntry;
class QLabel;
class QPushButton;

// The reading window: one button per number. The numbers it computes live in
// numerologyState(), not here, so they outlive the window.
class frmNumerology : public QMainWindow, public FormInstance<frmNumerology> {
    Q_OBJECT
public:
    frmNumerology();

    QPushButton* button(const QString& name) const { return buttons.value(name); }
    // Shows the labels of the hidden "All Labels" frame as the state holds them.
    void refreshLabels();

    QPushButton* cmdBack;
    QPushButton* cmdExit;
    QPushButton* cmdDonate;

    // Set by the entry window, which opens this one: the person as its boxes hold them
    // now, and Back, which shows it again (its names emptied when asked).
    static inline std::function<PersonFields()> person;
    static inline std::function<void(bool emptyNames)> backAction;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildButtonFrame();
    QWidget* buildLabelFrame();
    QWidget* buildMarriageFrame();
    void buildMenus();
    void back(bool emptyNames);
    void runNumber(const NumberEntry& entry);
    void comprehensiveReading();

    QMap<QString, QPushButton*> buttons;
    QMap<QString, QLabel*> labels;
};
