/*
 * Compares a fixed first person with a partner typed into boxes or loaded from a saved reading.
 * The first person is trimmed and stored at construction. compare validates the partner, keeps the
 * result in shown, renders it into the browser and retitles the window. Print and Save as PDF work
 * from shown, which is why they are enabled only after the first successful compare.
 */
#include "reading_windows/frm_compatibility.h"

#include "document/compatibility_document.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "reading_windows/person_boxes.h"
#include "reading_windows/save_pdf.h"
#include "widgets/named.h"
#include "widgets/paper.h"
#include "widgets/window_place.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

frmCompatibility::frmCompatibility(const PersonFields& person, QDate date, QWidget* parent)
    : QDialog(parent)
    , first(person.trimmed())
    , today(date)
{
    setObjectName(QStringLiteral("frmCompatibility"));
    rememberPlace(this);
    setWindowTitle(QStringLiteral("Compatibility"));
    setModal(true);
    txtCompatibility = named(new QTextBrowser(this), "txtCompatibility");
    txtCompatibility->setAccessibleName(QStringLiteral("Compatibility reading"));
    showAsPaper(txtCompatibility);
    cmdCompare = named(new QPushButton(QStringLiteral("&Compare"), this), "cmdCompare");
    cmdPrint = named(new QPushButton(QStringLiteral("P&rint"), this), "cmdPrint");
    cmdSavePdf = named(new QPushButton(QStringLiteral("Save as P&DF..."), this), "cmdSavePdf");
    cmdClose = named(new QPushButton(QStringLiteral("Clo&se"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdCompare, cmdPrint, cmdSavePdf})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    // buildPeople creates cmdOpenPartner, so it must run before the connect below that uses it.
    layout->addWidget(buildPeople());
    layout->addLayout(buttons);
    layout->addWidget(txtCompatibility, 1);
    cmdCompare->setDefault(true);
    // These stay disabled until compare fills shown, which print and savePdf dereference.
    cmdPrint->setEnabled(false);
    cmdSavePdf->setEnabled(false);

    connect(cmdOpenPartner, &QPushButton::clicked, this, &frmCompatibility::openPartner);
    connect(cmdCompare, &QPushButton::clicked, this, &frmCompatibility::compare);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCompatibility::print);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmCompatibility::savePdf);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // At least 52 by 44 font heights, and larger if the layout needs more.
    resize(sizeHint().expandedTo(QSize(fontMetrics().height() * 52, fontMetrics().height() * 44)));
}

QWidget* frmCompatibility::buildPeople()
{
    auto* people = new QWidget(this);
    auto* row = new QHBoxLayout(people);
    row->setContentsMargins(0, 0, 0, 0);
    auto* one = named(new QGroupBox(QStringLiteral("First person"), people), "fraFirstPerson");
    // The name goes on one line, and the birth day, month and year on the next.
    lblFirstPerson =
        named(new QLabel(QStringLiteral("%1\nborn %2 %3 %4")
                             .arg(displayName(first), first.day, first.month, first.year),
                         one),
              "lblFirstPerson");
    (new QVBoxLayout(one))->addWidget(lblFirstPerson);
    auto* two = named(new QGroupBox(QStringLiteral("Second person"), people), "fraSecondPerson");
    partner = new PersonBoxes(QStringLiteral("Partner"), two);
    cmdOpenPartner =
        named(new QPushButton(QStringLiteral("&Open Saved Reading..."), two), "cmdOpenPartner");
    auto* column = new QVBoxLayout(two);
    column->addWidget(partner);
    column->addWidget(cmdOpenPartner, 0, Qt::AlignLeft);
    row->addWidget(one);
    row->addWidget(two, 1);
    return people;
}

void frmCompatibility::openPartner()
{
    // An empty answer leaves the partner boxes and the reading as they were; a chosen reading
    // fills the boxes and is compared at once.
    if (const auto saved = askSavedReading(partner->fields())) {
        partner->setFields(*saved);
        compare();
    }
}

void frmCompatibility::compare()
{
    // A partner that fails validation leaves the previous result and the buttons unchanged.
    if (!partner->validate())
        return;
    shown = compatibilityOf(first, partner->fields(), today);
    renderCompatibility(*shown, *txtCompatibility->document());
    setWindowTitle(compatibilityTitle(*shown));
    cmdPrint->setEnabled(true);
    cmdSavePdf->setEnabled(true);
}

void frmCompatibility::print()
{
    QTextDocument document;
    // Renders a fresh document from shown, so the browser's own document is not the one printed.
    renderCompatibility(*shown, document);
    if (!platform::printer().print(document))
        sayNoPrinter(QStringLiteral("reading"));
}

void frmCompatibility::savePdf()
{
    // savePdfAsked gets a function that builds the PDF from shown, not the bytes themselves.
    savePdfAsked(QStringLiteral("Save the compatibility reading as a PDF"),
                 [this] { return compatibilityPdf(*shown); });
}
