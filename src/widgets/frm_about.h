#pragma once

#include <QDialog>

class QPushButton;

// What the product is and who makes it; shown modally from the Help menus.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    static void showModal(QWidget* parent);

    QPushButton* cmdOK;
};
