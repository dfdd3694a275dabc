/*
 * Shows a modal dialog whose bar a 100 ms timer advances one step per tick; the timer starts in
 * the constructor, so the animation is already running when the caller's exec begins.
 */
#include "dictionary_windows/frm_pb.h"

#include "common/deployment.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmPB::frmPB()
{
    setObjectName(QStringLiteral("frmPB"));
    setWindowTitle(deployment::appTitle());
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setMaximum(ProgressMax);
    PB->setValue(0);
    cmdPB = new QPushButton(QStringLiteral("Show Progress"), this);
    cmdPB->setObjectName(QStringLiteral("cmdPB"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmPB::tick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(PB);
    layout->addWidget(cmdPB, 0, Qt::AlignHCenter);
    resize(420, 130);
    Timer1->start();
}

void frmPB::tick()
{
    // Reaching ProgressMax takes 50 ticks and closing takes one more, about 5.1 seconds in all;
    // accept ends the caller's exec.
    if (ProgressStep != ProgressMax) {
        PB->setValue(++ProgressStep);
        return;
    }
    Timer1->stop();
    ProgressStep = 0;
    PB->hide();
    accept();
}
