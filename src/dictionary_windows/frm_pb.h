#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The short animation after an update: the bar fills in 50 steps of 100 ms, then the
// window closes itself. It shows no real progress.
class frmPB : public QDialog {
    Q_OBJECT
public:
    frmPB();

    QLabel* Label1;
    QProgressBar* PB;
    QPushButton* cmdPB;
    QTimer* Timer1;
    const int ProgressMax = 50;

private:
    void tick();

    int ProgressStep = 0;
};
