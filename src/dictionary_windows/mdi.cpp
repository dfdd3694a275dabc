/*
 * Builds the dictionary's main window: the toolbar, the menus, the top panel, the keyword panel
 * beside an MDI area and the bottom panel, then sizes the window from design twips. It serves as
 * the PaneHost of the definition pane through the static host callback set in its constructor, and
 * pane() loads that pane into the MDI area on first demand. Toolbar keys reach only a pane that is
 * already loaded. The Update menu merges an update file into the installed dictionary and reports
 * the outcome, and layoutWindow runs on every resize to place the keyword panel and the buttons
 * aligned to the right.
 */
#include "dictionary_windows/mdi.h"

#include "common/deployment.h"
#include "common/product_pages.h"
#include "dictionary/location.h"
#include "dictionary/store.h"
#include "dictionary/update_merge.h"
#include "dictionary_windows/frm_main_dict.h"
#include "dictionary_windows/frm_pb.h"
#include "dictionary_windows/keyword_panel.h"
#include "dictionary_windows/twips.h"
#include "platform/ask_path.h"
#include "platform/services.h"
#include "widgets/brand_widgets.h"
#include "widgets/end_program.h"
#include "widgets/help_menu.h"
#include "widgets/window_place.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A button keeps its design size unless its caption needs more at the font in use.
void fitText(QWidget* widget)
{
    // expandedTo keeps the larger value of each dimension, so a button never shrinks below its
    // design size.
    widget->resize(widget->size().expandedTo(widget->sizeHint()));
}

// Only a length the window can take is applied; any other leaves the step out.
void setLeft(QWidget* widget, int leftTwips)
{
    if (leftTwips >= 0)
        widget->move(twips(leftTwips, widget), widget->y());
}

} // namespace

MDI::MDI()
{
    // Another program's write can hold the dictionary for a while: show that it waits.
    onDictionaryWait([] {
        // The cursor is restored by a zero-delay timer, which fires only once control returns to
        // the event loop, so it shows for as long as the waiting call blocks.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::sync();
        QTimer::singleShot(0, [] { QGuiApplication::restoreOverrideCursor(); });
    });
    // Set before any pane exists, so the pane's layout and search-page code can reach this window
    // through PaneHost.
    frmMainDict::host = []() -> PaneHost* { return MDI::loaded(); };
    setObjectName(QStringLiteral("MDI"));
    rememberPlace(this);
    setWindowTitle(QStringLiteral("QV Zorvane v2.20"));
    setFont(QFont(QStringLiteral("Verdana"), font().pointSize()));
    buildToolBar();
    buildMenus();

    picLeft = new KeywordPanel(this);
    area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("area"));
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(picLeft);
    middle->addWidget(area, 1);
    // Both signals go through pane(): the first loads and shows the pane if needed, and the second
    // then finds it loaded before navigating.
    connect(picLeft, &KeywordPanel::paneWanted, this, &MDI::pane);
    connect(picLeft, &KeywordPanel::navigateRequested, this,
            [this](const QString& text) { pane()->navigate(text); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addLayout(middle, 1);
    layout->addWidget(buildBottomPanel());
    setCentralWidget(central);
    // At a font larger than the design's the window grows by what the controls took, so
    // that the keyword list keeps its height.
    const int grown = picLeft->pushedDown() + picBottom->height() - twips(765, this);
    resize(twips(9900, this), twips(7080, this) + menuBar()->sizeHint().height() + grown);
}

void MDI::buildToolBar()
{
    TB = addToolBar(QStringLiteral("Browser"));
    TB->setObjectName(QStringLiteral("TB"));
    TB->setMovable(false);
    TB->setFixedHeight(twips(540, this));
    TB->setToolButtonStyle(Qt::ToolButtonIconOnly); // the keys show as tips
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        {"Back", QStyle::SP_ArrowBack},   {"Forward", QStyle::SP_ArrowForward},
        {"Stop", QStyle::SP_BrowserStop}, {"Refresh", QStyle::SP_BrowserReload},
        {"Home", QStyle::SP_DirHomeIcon}, {"Search", QStyle::SP_FileDialogContentsView}};
    for (const auto& [key, picture] : buttons) {
        QAction* action = TB->addAction(style()->standardIcon(picture), QString::fromLatin1(key));
        action->setObjectName(QString::fromLatin1(key));
        // The key is kept as the action's data and read back when triggered; it must match the
        // names browserCommand tests.
        action->setData(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(key));
        connect(action, &QAction::triggered, this, [action] {
            // With no pane loaded the toolbar does nothing; it never loads one.
            if (frmMainDict* pane = frmMainDict::loaded())
                pane->browserCommand(action->data().toString());
        });
    }
    auto* strip =
        new QLabel(QStringLiteral("  Numbers speak. Look up any term, free, any time."), TB);
    strip->setObjectName(QStringLiteral("picAdvert"));
    strip->setFixedWidth(twips(6525, this));
    TB->addWidget(strip);
}

void MDI::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back")),
            &QAction::triggered, this, &MDI::back);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    connect(addMenuItem(file, QStringLiteral("mnuUpdate"), QStringLiteral("&Update")),
            &QAction::triggered, this, &MDI::updateDictionary);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    connect(addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit")),
            &QAction::triggered, this, &EndProgram);

    addHelpMenu(this, QStringLiteral("mnuUpdateSoftware"),
                QStringLiteral("Check for Software &Update"));
}

void MDI::updateDictionary()
{
    // A plain open dialog: no filter, the system's own title.
    const QString path = platform::askOpenPath({{}, 1, {}, 0, {}});
    if (path.isEmpty())
        return;
    QString whyNot;
    // The installed dictionary is checked only after a file is chosen; on failure whyNot carries
    // the reason shown.
    const auto dictionary = dictionaryToUpdate(&whyNot);
    if (!dictionary) {
        platform::messageBox().critical(whyNot);
        picLeft->txtKey->setFocus();
        return;
    }
    // Copying a large update takes a while: show how far it has come, not a frozen window.
    QProgressDialog copying(QStringLiteral("Adding the new terms ...."), QString(), 0, 0, this);
    copying.setWindowTitle(deployment::appTitle());
    copying.setWindowModality(Qt::WindowModal);
    copying.setMinimumDuration(500);
    const UpdateResult result =
        mergeUpdate(path, *dictionary, [&copying](qint64 done, qint64 total) {
            copying.setMaximum(int(total));
            copying.setValue(int(done));
        });
    // Hides the dialog before any message box opens.
    copying.reset();
    switch (result.outcome) {
    case UpdateResult::NothingToUpdate:
        platform::messageBox().information(nothingToUpdateMessage);
        break;
    case UpdateResult::WrongFile:
        platform::messageBox().information(wrongDictionaryFileMessage);
        break;
    case UpdateResult::NotWritten:
        platform::messageBox().critical(result.problem);
        break;
    case UpdateResult::Updated:
        // On success the animation runs to its end before the message shows.
        frmPB().exec();
        platform::messageBox().information(updatedMessage);
        break;
    }
    picLeft->txtKey->setFocus();
}

QWidget* MDI::buildTopPanel()
{
    picTop = new QWidget(this);
    picTop->setObjectName(QStringLiteral("picTop"));
    picTop->setFixedHeight(twips(645, this));
    cmdDonate = button(QStringLiteral("cmdDonate"), QStringLiteral("&Donate"), picTop);
    cmdDonate->setGeometry(0, twips(120, this), twips(990, this), twips(400, this));
    fitText(cmdDonate);
    connect(cmdDonate, &QPushButton::clicked, this, [] { OpenProductPage(pages::donate); });
    return picTop;
}

QWidget* MDI::buildBottomPanel()
{
    picBottom = new QWidget(this);
    picBottom->setObjectName(QStringLiteral("picBottom"));
    picBottom->setFixedHeight(twips(765, this));
    QGroupBox* brand = makeBrandFrame(picBottom);
    brand->setTitle(QString());
    brand->setGeometry(twips(60, this), twips(30, this), twips(6600, this), twips(705, this));
    brand->layout()->setContentsMargins(6, 2, 6, 2);
    brand->layout()->setSpacing(2);
    // The links wrap only at a font too large for the frame, which then grows, and the
    // panel with it.
    const int room = brand->contentsRect().width() - 12;
    for (QLabel* label : brand->findChildren<QLabel*>()) {
        label->setWordWrap(false); // to measure the whole line
        label->setWordWrap(label->sizeHint().width() > room);
    }
    // The frame only grows, to what its layout needs at its width; the panel then grows to hold it
    // with 30 twips below.
    brand->resize(brand->width(),
                  std::max(brand->height(), brand->layout()->totalHeightForWidth(brand->width())));
    picBottom->setFixedHeight(
        std::max(picBottom->height(), brand->geometry().bottom() + 1 + twips(30, this)));
    cmdBack = button(QStringLiteral("cmdBack"), QStringLiteral("&Back"), picBottom);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), picBottom);
    for (QPushButton* b : {cmdBack, cmdExit})
        b->setGeometry(0, twips(200, this), twips(990, this), twips(360, this));
    for (QPushButton* b : {cmdBack, cmdExit})
        fitText(b);
    connect(cmdBack, &QPushButton::clicked, this, &MDI::back);
    connect(cmdExit, &QPushButton::clicked, this, &EndProgram);
    return picBottom;
}

void MDI::showDictionary()
{
    MDI* window = instance();
    window->show();
    window->showPane(frmMainDict::instance());
}

frmMainDict* MDI::pane()
{
    if (!frmMainDict::loaded())
        showPane(frmMainDict::instance());
    return frmMainDict::loaded();
}

void MDI::showPane(frmMainDict* pane)
{
    // A pane with no parent has not been added to the area yet, so adding, placing and sizing
    // happen only the first time.
    if (!pane->parentWidget()) {
        QMdiSubWindow* frame = area->addSubWindow(pane);
        frame->setWindowTitle(pane->windowTitle());
        frame->move(0, 0);
        pane->layoutPane();
    }
    pane->show();
}

QString MDI::typedKey() const
{
    return picLeft->txtKey->text().trimmed();
}

int MDI::keywordsWidth() const
{
    return picLeft->width();
}

int MDI::topPanelsHeightTwips() const
{
    return toTwips(picTop->height() + picBottom->height() + TB->height(), this);
}

void MDI::layoutWindow()
{
    const int windowWidth = toTwips(width(), this);
    // Step 1 (the left panel's height) does not apply to a panel docked at the left: it
    // always takes the height between the top and bottom panels.
    // Less what a font larger than the design's added to the bottom panel.
    const int bottomGrown = picBottom->height() - twips(765, this);
    // At the design font the bottom panel has not grown, so layoutFor receives the full window
    // height in twips.
    picLeft->layoutFor(toTwips(height(), this) - toTwips(bottomGrown, this));
    setLeft(cmdDonate, windowWidth - toTwips(cmdDonate->width(), this) - 300);
    setLeft(cmdExit, windowWidth - toTwips(cmdExit->width(), this) - 300);
    // Back is placed against Exit's new position, so Exit must move first.
    setLeft(cmdBack, toTwips(cmdExit->x(), this) - toTwips(cmdBack->width(), this) - 100);
}

void MDI::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutWindow();
}

void MDI::back()
{
    // backAction, when set, runs before this window unloads.
    if (backAction)
        backAction();
    unload();
}

void MDI::closeEvent(QCloseEvent* event)
{
    // Every close, however it is started, ends the whole program.
    event->accept();
    EndProgram();
}
