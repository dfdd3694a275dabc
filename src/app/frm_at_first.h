#pragma once

#include "widgets/form_instance.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

// The start choice between the readings and the dictionary.
class frmAtFirst : public QWidget, public FormInstance<frmAtFirst> {
    Q_OBJECT
public:
    frmAtFirst();

    QRadioButton* optChoice[2];
    QPushButton* cmdProceed;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void proceed();
};
