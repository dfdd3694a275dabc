#pragma once

#include "shell/form_instance.h"

#include <QMainWindow>
#include <QMap>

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
