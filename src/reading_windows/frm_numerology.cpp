/*
 * Offers a button for each number and the Comprehensive Reading. Buttons are built from
 * numberButtons into a three-column grid and recorded in buttons by object name. Each NumberEntry
 * is wired by finding every push button with its name, so one entry can drive several buttons. A
 * click runs the entry with the person from the static person provider, the shared NumerologyState
 * and today, refreshes the labels from that state, then hands the reading to readingWindows().
 * Back unloads this window and calls the static backAction that the entry window set.
 */
#include "reading_windows/frm_numerology.h"

#include "common/product_pages.h"
#include "numerology/comprehensive_reading.h"
#include "numerology/numbers.h"
#include "numerology/window_state.h"
#include "platform/services.h"
#include "reading_windows/frm_chart.h"
#include "reading_windows/frm_compatibility.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_forecast.h"
#include "widgets/brand_widgets.h"
#include "widgets/end_program.h"
#include "widgets/help_menu.h"
#include "widgets/link_label.h"
#include "widgets/named.h"
#include "widgets/standard_keys.h"
#include "widgets/window_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name is the button's object name, which numberEntries() also uses to find it; the caption is
// its text.
struct NumberButton {
    const char* name;
    const char* caption;
};

// In the order the Comprehensive Reading runs them, so the grid reads the same way.
constexpr NumberButton numberButtons[] = {
    {"cmdLifePath", "LifePath Number"},
    {"cmdDestiny", "Destiny or Expressions Number"},
    {"cmdSoulUrge", "Soul Urge or Heart's Desire Number"},
    {"cmdInnerDreams", "Inner Dreams or Personality Number"},
    {"cmdBirthDay", "Birthday Number"},
    {"cmdChallenge", "Challenge Number"},
    {"cmdPersonal", "Personal Year"},
    {"cmdPersonalDay", "Personal Day"},
    {"cmdPersonalMonth", "Personal Month"},
    {"cmdLifePathPeriods", "Life Path Periods"},
    {"cmdMaturityNumber", "Realization or Maturity Number"},
    {"cmdEssence", "Essence"},
    {"cmdPersonalAspects", "Planes of Expression or Personal Aspects"},
    {"cmdPinnaclePhases", "Pinnacle Phases"},
    {"cmdHiddenPassionNumber", "Hidden Passion Number"},
    {"cmdKarmicLessonsNumber", "Karmic Lessons Number"},
    {"cmdBalanceNumber", "Balance Number"},
    {"cmdKarmicDebtNumbers", "Karmic Debt Numbers"},
    {"cmdSubconsciousSelfNumber", "Subconscious Self Number"},
    {"cmdLEBidgeNumber", "L/E Bridge Number"},
    {"cmdHPBridgeNumber", "H/P Bridge Number"},
    {"cmdRationalThoughtNumber", "Rational Thought Number"},
};
// Buttons fill rows left to right: position p goes to row p / 3, column p % 3.
constexpr int buttonColumns = 3;

// The two members of the cmdChallenge control array share the name; "index" tells them apart.
QPushButton* challengeButton(int index, QWidget* parent)
{
    auto* button =
        named(new QPushButton(QStringLiteral("Challenge Number"), parent), "cmdChallenge");
    // The grid button gets index 1 and the hidden marriage frame's button gets index 0.
    button->setProperty("index", index);
    return button;
}

} // namespace

frmNumerology::frmNumerology()
{
    setObjectName(QStringLiteral("frmNumerology"));
    rememberPlace(this);
    setWindowTitle(QStringLiteral("QV Pellara Software"));
    // The labels are reset each time this window is built, so a fresh window starts without the
    // previous person's values.
    numerologyState().resetLabels();
    frmSaveDocument::instance()->text().setCaret(0);
    // Back from a reading returns here while this window is loaded.
    ReadingWindow::backAction = [] {
        if (frmNumerology* readings = frmNumerology::loaded())
            readings->show();
    };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildButtonFrame());
    layout->addWidget(buildLabelFrame());
    layout->addWidget(buildMarriageFrame());

    cmdBack = named(new QPushButton(QStringLiteral("&Back"), central), "cmdBack");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), central), "cmdExit");
    cmdDonate = named(new QPushButton(QStringLiteral("&Donate"), central), "cmdDonate");
    auto* row = new QHBoxLayout;
    row->addWidget(cmdDonate);
    row->addStretch();
    row->addWidget(cmdBack);
    row->addWidget(cmdExit);
    layout->addLayout(row);
    layout->addWidget(makeHomeAdvert(QStringLiteral("Label8"), central));
    layout->addWidget(makeBrandFrame(central));
    setCentralWidget(central);

    connect(cmdBack, &QPushButton::clicked, this, [this] { back(true); });
    connect(cmdExit, &QPushButton::clicked, this, &EndProgram);
    connect(cmdDonate, &QPushButton::clicked, this, [] { OpenProductPage(pages::donate); });
    // The button frame is built above, so this lookup finds the Comprehensive Reading button.
    connect(buttons.value(QStringLiteral("cmdComprehensiveReading")), &QPushButton::clicked, this,
            &frmNumerology::comprehensiveReading);
    buildMenus();
    endOnQuit(this);
    // Every member of a control array (cmdChallenge has two) runs the same number.
    for (const NumberEntry& entry : numberEntries())
        for (QPushButton* button : findChildren<QPushButton*>(entry.button))
            connect(button, &QPushButton::clicked, this, [this, &entry] { runNumber(entry); });
}

void frmNumerology::runNumber(const NumberEntry& entry)
{
    NumerologyState& state = numerologyState();
    // Today comes from the platform clock at the click, so the date-based numbers follow the
    // current day.
    const auto reading = entry.run(person(), state, platform::clock().today());
    // The labels are refreshed before the reading is delivered, because delivery can open a modal
    // window and block until it closes.
    refreshLabels();
    // The state's ComprehensiveMode flag goes along with the reading to deliverReading.
    deliverReading(reading, state.ComprehensiveMode, readingWindows());
}

void frmNumerology::comprehensiveReading()
{
    // The person and day are taken once, so the collected reading and the PDF chart use the same
    // values.
    const PersonFields fields = person();
    const QDate today = platform::clock().today();
    // The reading is collected into frmSaveDocument's model through readingWindows().collection()
    // before the window shows it.
    ComprehensiveReading(fields, numerologyState(), today, readingWindows());
    refreshLabels();
    frmSaveDocument* window = frmSaveDocument::instance();
    window->person = fields;
    window->today = today;
    // exec shows the collected text, which showEvent renders, and blocks until the window is left.
    window->exec();
}

QWidget* frmNumerology::buildButtonFrame()
{
    auto* frame =
        named(new QGroupBox(QStringLiteral("zorvane.example  \u2022  QV Pellara Numerology")),
              "fraButtons");
    auto* grid = new QGridLayout(frame);
    int position = 0;
    for (const auto& [name, caption] : numberButtons) {
        const QString objectName = QString::fromLatin1(name);
        auto* button =
            objectName == u"cmdChallenge"
                ? challengeButton(1, frame)
                : named(new QPushButton(QString::fromLatin1(caption), frame), objectName);
        button->setMinimumHeight(34);
        // Keys are object names. Only the grid's cmdChallenge is stored; the marriage frame's one
        // is not.
        buttons.insert(objectName, button);
        grid->addWidget(button, position / buttonColumns, position % buttonColumns);
        ++position;
    }
    auto* comprehensive = named(new QPushButton(QStringLiteral("Comprehensive Reading"), frame),
                                "cmdComprehensiveReading");
    comprehensive->setMinimumHeight(40);
    QFont bold = comprehensive->font();
    bold.setBold(true);
    comprehensive->setFont(bold);
    buttons.insert(comprehensive->objectName(), comprehensive);
    // With 22 number buttons, the last one sits at row 7, column 0. position / 3 + 1 gives row 8,
    // spanning all three columns below it.
    grid->addWidget(comprehensive, position / buttonColumns + 1, 0, 1, buttonColumns);
    return frame;
}

QWidget* frmNumerology::buildLabelFrame()
{
    auto* frame = named(new QGroupBox(QStringLiteral("All Labels")), "fraAllLabels");
    auto* column = new QVBoxLayout(frame);
    for (const auto& [name, caption] : labelDesignCaptions()) {
        auto* label = named(new QLabel(caption, frame), name);
        labels.insert(name, label);
        column->addWidget(label);
    }
    // The labels hold the state's text but are never shown. refreshLabels still keeps them
    // current.
    frame->setVisible(false);
    return frame;
}

QWidget* frmNumerology::buildMarriageFrame()
{
    auto* frame = named(new QGroupBox(QStringLiteral("Marriage Day")), "fraMarriage");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(challengeButton(0, frame));
    row->addWidget(named(new QPushButton(QStringLiteral("Challenge Number"), frame), "Command1"));
    for (const char* name : {"cboMarriageDate", "cboMarriageMonth", "cboMarriageYear"})
        row->addWidget(named(new QComboBox(frame), QString::fromLatin1(name)));
    row->addWidget(named(new QPushButton(QStringLiteral("Marriage Vibration Number"), frame),
                         "cmdMarriageVibrationNumber"));
    // The frame is hidden, but its cmdChallenge button is still wired by name in the constructor.
    frame->setVisible(false);
    return frame;
}

void frmNumerology::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuBack = named(file->addAction(QStringLiteral("&Back")), "mnuBack");
    QAction* mnuForecast = named(file->addAction(QStringLiteral("&Forecast...")), "mnuForecast");
    QAction* mnuChart = named(file->addAction(QStringLiteral("&Chart...")), "mnuChart");
    QAction* mnuCompatibility =
        named(file->addAction(QStringLiteral("Com&patibility...")), "mnuCompatibility");
    QAction* mnuExit = named(file->addAction(QStringLiteral("E&xit")), "mnuExit");
    // The File menu Back keeps the typed names; the Back button clears them.
    connect(mnuBack, &QAction::triggered, this, [this] { back(false); });
    // The person as the entry window holds it now, as the number buttons take it.
    connect(mnuForecast, &QAction::triggered, this, [this] {
        // Each dialog lives on the stack for the length of exec and is destroyed when it returns.
        frmForecast forecast(person(), platform::clock().today(), this);
        forecast.exec();
    });
    connect(mnuChart, &QAction::triggered, this, [this] {
        frmChart chart(person(), platform::clock().today(), this);
        chart.exec();
    });
    connect(mnuCompatibility, &QAction::triggered, this, [this] {
        frmCompatibility compatibility(person(), platform::clock().today(), this);
        compatibility.exec();
    });
    connect(mnuExit, &QAction::triggered, this, &EndProgram);
    addHelpMenu(this, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"));
}

void frmNumerology::refreshLabels()
{
    const NumerologyState& state = numerologyState();
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        it.value()->setText(state.labels.value(it.key()));
    // Where the debt was found is no part of its reading: the button tells it on hover.
    buttons.value(QStringLiteral("cmdKarmicDebtNumbers"))->setToolTip(state.KarmicDebtSources);
}

void frmNumerology::back(bool emptyNames)
{
    // The window unloads first, then backAction shows the entry window. frmMain sets this
    // two-argument backAction; it is not ReadingWindow's.
    unload();
    backAction(emptyNames);
}

void frmNumerology::closeEvent(QCloseEvent* event)
{
    // Closing this window ends the program instead of returning to the entry window.
    event->accept();
    EndProgram();
}
