/*
 * Shows the start window: the logo, a welcome, a choice between the readings and the dictionary,
 * and Proceed. Proceed turns the checked option into a StartChoice and passes it to
 * openBehindStart with no saved reading. Only when that succeeds does this window unload;
 * otherwise it stays open, and the user has been told why. Closing the window ends the whole
 * program.
 */
#include "app/frm_at_first.h"

#include "app/behind_start.h"
#include "common/deployment.h"
#include "platform/services.h"
#include "widgets/brand_widgets.h"
#include "widgets/end_program.h"
#include "widgets/link_label.h"
#include "widgets/logo.h"
#include "widgets/standard_keys.h"
#include "widgets/window_place.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAtFirst::frmAtFirst()
{
    setObjectName(QStringLiteral("frmAtFirst"));
    rememberPlace(this);
    setWindowTitle(deployment::appTitle());

    auto* logo = new QLabel(this);
    logo->setPixmap(zorvaneLogo(72));
    // Two plain labels rather than one of rich text, which would cost the start window a
    // text document of its own.
    auto* greeting = new QLabel(QStringLiteral("Welcome to Zorvane."), this);
    QFont bold = greeting->font();
    bold.setBold(true);
    greeting->setFont(bold);
    auto* welcome = new QLabel(QStringLiteral("A numerology reading of your name and birth date, "
                                              "or a dictionary of numerology terms: which would "
                                              "you like?"),
                               this);
    welcome->setWordWrap(true);
    auto* words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(greeting, 0, Qt::AlignBottom);
    words->addWidget(welcome, 0, Qt::AlignTop);
    auto* header = new QHBoxLayout;
    header->addWidget(logo);
    header->addLayout(words, 1);

    auto* frmChoice = new QGroupBox(QStringLiteral("Make A Choice"), this);
    frmChoice->setObjectName(QStringLiteral("frmChoice"));
    auto* choices = new QVBoxLayout(frmChoice);
    // The captions are in StartChoice's order: index 0 is the readings and index 1 is the
    // dictionary.
    const QString captions[2] = {QStringLiteral("Pellara"), QStringLiteral("Pellara Dictionary")};
    for (int i = 0; i < 2; ++i) {
        optChoice[i] = new QRadioButton(captions[i], frmChoice);
        // Both buttons share one object name, and the "index" property set next tells them apart.
        optChoice[i]->setObjectName(QStringLiteral("optChoice"));
        optChoice[i]->setProperty("index", i);
        choices->addWidget(optChoice[i]);
    }
    // The readings are checked from the start, so one of the two options is always checked.
    optChoice[0]->setChecked(true);

    cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setDefault(true);
    connect(cmdProceed, &QPushButton::clicked, this, &frmAtFirst::proceed);
    // Enter presses Proceed wherever the focus is in the window.
    pressOnEnter(this, cmdProceed);
    endOnQuit(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(frmChoice);
    layout->addWidget(cmdProceed, 0, Qt::AlignRight);
    layout->addWidget(makeHomeAdvert(QStringLiteral("Label61"), this));
    layout->addWidget(makeBrandFrame(this));
    // The width is fixed at 440. The height comes from the layout's own size hint, so the wrapped
    // welcome text decides it.
    resize(440, sizeHint().height());
}

void frmAtFirst::proceed()
{
    // Only the first button is read: when it is not checked, the choice is the dictionary.
    const auto choice = optChoice[0]->isChecked() ? StartChoice::Readings : StartChoice::Dictionary;
    if (openBehindStart(choice))
        unload();
}

void frmAtFirst::closeEvent(QCloseEvent* event)
{
    // The close is accepted and the program ended explicitly, because main turns off quitting when
    // the last window closes.
    event->accept();
    EndProgram();
}
