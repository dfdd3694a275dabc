/*
 * Collects a person's name and birth date, or opens a saved reading by button, Ctrl+O, Open Recent
 * or drag and drop. Each of these paths ends in next, which validates the boxes, stores the
 * trimmed fields in PersonRecord(), hides this window and shows frmNumerology. The constructor
 * also gives frmNumerology a person provider that reads these boxes live, and a backAction that
 * shows this window again, optionally with the names cleared. Closing the window ends the program.
 */
#include "reading_windows/frm_main.h"

#include "common/update_reminder.h"
#include "person/date_lists.h"
#include "person/recent_readings.h"
#include "person/saved_reading.h"
#include "platform/services.h"
#include "reading_windows/capitalizing_line_edit.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_numerology.h"
#include "reading_windows/person_boxes.h"
#include "widgets/brand_widgets.h"
#include "widgets/end_program.h"
#include "widgets/help_menu.h"
#include "widgets/link_label.h"
#include "widgets/named.h"
#include "widgets/standard_keys.h"
#include "widgets/window_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& name, const QString& text, QWidget* buddy)
{
    auto* label = named(new QLabel(text), name);
    // The buddy ties each caption to its box, so the label stands for that box.
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    rememberPlace(this);
    setWindowTitle(QStringLiteral("QV Pellara Software"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildNameFrame());
    layout->addWidget(buildDateFrame());
    layout->addWidget(buildNote());

    cmdOpen = named(new QPushButton(QStringLiteral("&Open Previously Saved Reading")), "cmdOpen");
    cmdNext = named(new QPushButton(QStringLiteral("&Next")), "cmdNext");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit")), "cmdExit");
    // Next is the default button, so Enter moves on from any box.
    cmdNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpen);
    buttons->addStretch();
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    layout->addWidget(makeHomeAdvert(QStringLiteral("Label61"), central));
    layout->addWidget(makeBrandFrame(central));
    setCentralWidget(central);

    connect(cmdOpen, &QPushButton::clicked, this, [this] { openSavedReading(); });
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::next);
    connect(cmdExit, &QPushButton::clicked, this, &EndProgram);
    buildMenus();

    frmSaveDocument::instance()->text().setCaret(0);
    // The provider asks frmMain::instance() each time, so the numbers use the boxes as they stand
    // now, untrimmed, not a copy taken here.
    frmNumerology::person = [] { return frmMain::instance()->fields(); };
    // frmNumerology's Back button passes true and clears the names; its File menu Back passes
    // false and keeps them. The birth date lists are never reset here.
    frmNumerology::backAction = [](bool emptyNames) {
        frmMain* entry = frmMain::instance();
        if (emptyNames)
            entry->clearNames();
        entry->show();
    };
    UpdateReminder();
    // The date lists are filled after the boxes exist, which buildDateFrame guarantees above.
    fillDateLists();
    onKey(this, QKeySequence::Open, [this] { openSavedReading(); });
    // Without setAcceptDrops the window would receive no drag or drop events.
    setAcceptDrops(true);
    pressOnEnter(this, cmdNext);
    endOnQuit(this);
}

QWidget* frmMain::buildNameFrame()
{
    auto* frame = named(new QGroupBox(QStringLiteral("Name")), "fraName");
    txtFirstName = named(new CapitalizingLineEdit(frame), "txtFirstName");
    txtMiddleName = named(new CapitalizingLineEdit(frame), "txtMiddleName");
    txtLastName = named(new CapitalizingLineEdit(frame), "txtLastName");
    // Each name box takes at most nameFieldLimit characters.
    for (QLineEdit* box : {txtFirstName, txtMiddleName, txtLastName})
        box->setMaxLength(nameFieldLimit);
    auto* form = new QFormLayout(frame);
    form->addRow(caption("Label1", QStringLiteral("* First Name"), txtFirstName), txtFirstName);
    form->addRow(caption("Label4", QStringLiteral("Middle Name"), txtMiddleName), txtMiddleName);
    form->addRow(caption("Label5", QStringLiteral("* Last Name"), txtLastName), txtLastName);
    return frame;
}

QWidget* frmMain::buildDateFrame()
{
    auto* frame = named(new QGroupBox(QStringLiteral("* Birth Day")), "fraBirthDay");
    cboDate = named(new QComboBox(frame), "cboDate");
    cboMonth = named(new QComboBox(frame), "cboMonth");
    cboYear = named(new QComboBox(frame), "cboYear");
    cboDate->setAccessibleName(QStringLiteral("Day of birth"));
    cboMonth->setAccessibleName(QStringLiteral("Month of birth"));
    cboYear->setAccessibleName(QStringLiteral("Year of birth"));
    auto* row = new QHBoxLayout(frame);
    row->addWidget(caption("Label3", QStringLiteral("Date"), cboDate));
    row->addWidget(cboDate);
    row->addWidget(caption("Label6", QStringLiteral("Month"), cboMonth));
    // The month box gets the stretch, so long month names have room while day and year stay
    // narrow.
    row->addWidget(cboMonth, 1);
    row->addWidget(caption("Label7", QStringLiteral("Year"), cboYear));
    row->addWidget(cboYear);
    return frame;
}

QWidget* frmMain::buildNote()
{
    auto* frame = named(new QGroupBox(QStringLiteral("Note:")), "Frame1");
    auto* note = named(new QLabel(QStringLiteral("This program has been designed keeping in mind "
                                                 "date settings according to MM/DD/YYYY format")),
                       "Label2");
    note->setWordWrap(true);
    (new QVBoxLayout(frame))->addWidget(note);
    return frame;
}

void frmMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("nuFile"));
    QAction* mnuNext = named(file->addAction(QStringLiteral("&Next")), "mnuNext");
    QMenu* recent = named(file->addMenu(QStringLiteral("Open &Recent")), "mnuRecent");
    recent->setToolTipsVisible(true);
    // The menu is rebuilt each time it opens, so files saved since the last look appear.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { listRecent(recent); });
    QAction* mnuExit = named(file->addAction(QStringLiteral("E&xit")), "mnuExit");
    connect(mnuNext, &QAction::triggered, this, &frmMain::next);
    connect(mnuExit, &QAction::triggered, this, &EndProgram);
    addHelpMenu(this, QStringLiteral("mnuUpdate"), QStringLiteral("&Check for Software Update"));
}

void frmMain::listRecent(QMenu* menu)
{
    menu->clear();
    const QStringList paths = recentReadings();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString name = QFileInfo(paths[i]).fileName();
        // A literal & is doubled so it shows as text, not a mnemonic. For example, R&D.num in
        // first place becomes "&1 R&&D.num", which shows as "1 R&D.num" with 1 as the shortcut.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        // The tooltip gives the full path with the system's separators.
        item->setToolTip(QDir::toNativeSeparators(paths[i]));
        // The lambda keeps its own copy of the path, so it does not depend on the list built here.
        connect(item, &QAction::triggered, this,
                [this, path = paths[i]] { openSavedReading(path); });
    }
    // A disabled placeholder keeps an empty menu from opening blank.
    if (paths.isEmpty())
        menu->addAction(QStringLiteral("No saved readings yet"))->setEnabled(false);
}

void frmMain::fillDateLists()
{
    cboDate->addItems(dayTexts());
    cboMonth->addItems(monthNames());
    cboYear->addItems(yearTexts());
    // Each list starts on its first entry.
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

PersonControls frmMain::controls() const
{
    return {txtFirstName, txtMiddleName, txtLastName, cboDate, cboMonth, cboYear};
}

PersonFields frmMain::fields() const
{
    return controls().fields();
}

bool frmMain::ValidatePerson()
{
    return controls().validate();
}

void frmMain::next()
{
    if (!ValidatePerson())
        return;
    // PersonRecord() is overwritten only after validation passes, and with trimmed fields, unlike
    // the live provider.
    PersonRecord() = fields().trimmed();
    // hide, not close: closeEvent would end the program.
    hide();
    frmNumerology::instance()->show();
}

void frmMain::openSavedReading()
{
    // The current fields are handed to the dialog. When nothing is chosen, no value comes back and
    // the boxes stay as they were.
    if (const auto saved = askSavedReading(fields()))
        fill(*saved);
}

void frmMain::openSavedReading(const QString& path)
{
    if (const auto saved = takeSavedReading(path, fields()))
        fill(*saved);
}

void frmMain::fill(const PersonFields& saved)
{
    // Loaded fields go through next and its validation, just like typed ones.
    controls().setFields(saved);
    next();
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    // Only a drag with exactly one URL that is a local file counts. Several files or a web link
    // give an empty string.
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted shows the no-drop cursor and never reaches dropEvent.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openSavedReading(path);
}

void frmMain::clearNames()
{
    // Only the three name boxes are cleared; the date lists keep their selection.
    txtFirstName->clear();
    txtLastName->clear();
    txtMiddleName->clear();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing this window ends the whole program, not just this window.
    event->accept();
    EndProgram();
}
