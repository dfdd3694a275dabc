/*
 * Builds the About dialog: logo, title, description, an offer with two page links, and an OK
 * button, laid out in a two-column grid. showModal creates it on the stack and runs it until it is
 * closed, so nothing outlives the call.
 */
#include "widgets/frm_about.h"

#include "common/deployment.h"
#include "common/product_pages.h"
#include "widgets/link_label.h"
#include "widgets/logo.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Every text label wraps, so long text grows in height to fit the grid's width instead of widening
// the dialog.
QLabel* textLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(deployment::appTitle());

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The logo is drawn afresh at 96 pixels each time the dialog is built.
    picture->setPixmap(zorvaneLogo(96));
    auto* title = textLabel(QStringLiteral("Label2"), deployment::appTitle(), this);
    QFont big = title->font();
    // The title uses 1.5 times the label's own point size, so it follows the desktop font: a
    // 10-point default gives 15.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* description = textLabel(
        QStringLiteral("Label1"),
        QStringLiteral("QV Zorvane is a numerology reading cum numerology dictionary software. "
                       "It gives free numerology readings, which gives an insight to your "
                       "personality and thus helps you overcome your weaknesses and face life "
                       "positively. It is also an easy reference of words and definitions "
                       "related to the different meanings of numbers. All rights to this "
                       "software are held by the Zorvane developers."),
        this);
    auto* offer = textLabel(QStringLiteral("Label3"),
                            QStringLiteral("Home Business Opportunity. Start your own Internet "
                                           "business and make money online. Get this software "
                                           "fully branded for your website."),
                            this);
    auto* coBrand = new LinkLabel(QStringLiteral("lblCoBrand"),
                                  QStringLiteral("Click here for more details"), this);
    auto* homePage =
        new LinkLabel(QStringLiteral("lblHomePage"),
                      QStringLiteral("Click here to visit ") + deployment::makerSite(), this);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK answers Enter, which accepts and ends exec().
    cmdOK->setDefault(true);

    connect(coBrand, &LinkLabel::clicked, this, [] { OpenProductPage(pages::fullyBranded); });
    connect(homePage, &LinkLabel::clicked, this, [] { OpenProductPage(pages::homePage); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // Picture and title share the first row; everything else spans both columns, and OK sits
    // right-aligned in the second.
    grid->addWidget(picture, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(description, 1, 0, 1, 2);
    grid->addWidget(line, 2, 0, 1, 2);
    grid->addWidget(offer, 3, 0, 1, 2);
    grid->addWidget(coBrand, 4, 0, 1, 2);
    grid->addWidget(homePage, 5, 0, 1, 2);
    grid->addWidget(cmdOK, 6, 1, Qt::AlignRight);
    // Only the second column stretches, so extra width goes to the title and text, not the
    // picture.
    grid->setColumnStretch(1, 1);
    setMinimumWidth(480);
}

void frmAbout::showModal(QWidget* parent)
{
    frmAbout about(parent);
    // exec() blocks until the dialog closes; the stack object is destroyed on return.
    about.exec();
}
