/*
 * Tests the dictionary window end to end. This covers the keyword panel's exact, wildcard and web
 * searches and the list and message each gives, the browser pane's pages and toolbar, File Update
 * and its failures, a dictionary held busy by another thread, and the layout at other sizes and
 * fonts. Each test starts with a new TestEnvironment, a call that shows the start window, the
 * shared dictionary state reset and a dictionary file written from rows. cleanup unloads every
 * window and deletes that file. Helpers open the window and return its panel, set the search box's
 * text, click a list row at its centre and read the address the pane shows.
 */
#include "app/behind_start.h"
#include "app/frm_at_first.h"
#include "dictionary/dictionary_state.h"
#include "dictionary/location.h"
#include "dictionary_windows/browser.h"
#include "dictionary_windows/frm_main_dict.h"
#include "dictionary_windows/frm_pb.h"
#include "dictionary_windows/keyword_panel.h"
#include "dictionary_windows/mdi.h"
#include "dictionary_windows/twips.h"
#include "support/dictionary_fixture.h"
#include "support/gui_helpers.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"

#include <QLabel>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QUrlQuery>
#include <future>
#include <thread>

namespace {

// The two lines are joined by a bare carriage return, and the comparisons against this text are
// exact.
const QString notFound = "Keyword not found - Please search in google\r"
                         "Or write to us so that we can add the term in our dictionary";
const QString enterTerm = "Please Enter Search Term";
// The rows are written in this order, and the full list shows them the same way: unsorted, with
// Abc twice, alpha and Alpha differing only in case, a key holding a star, and ABCD pointing at a
// web address.
const QList<std::pair<QString, QString>> rows{
    {"Abc", "qrc:/dictionary/pages/numerology.html"},
    {"ABCD", "https://abcd.example/"},
    {"xabc", "qrc:/x"},
    {"5*5", "qrc:/star"},
    {"Life Path Number", "qrc:/dictionary/pages/life-path-number.html"},
    {"alpha", "qrc:/lower"},
    {"Alpha", "qrc:/upper"},
    {"Abc", "qrc:/second"},
};

// Reads the first column of every row of the list's model, in row order.
QStringList listed(KeywordPanel* panel)
{
    QStringList keys;
    QAbstractItemModel* model = panel->lstKeys->model();
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data().toString();
    return keys;
}

// The full list expected after loading: every key of rows in order, duplicates kept.
QStringList allKeys()
{
    QStringList keys;
    for (const auto& row : rows)
        keys << row.first;
    return keys;
}

} // namespace

class TestDictionaryWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

    // Returns null when the window did not load, so callers that check the result stop there.
    KeywordPanel* open()
    {
        MDI::showDictionary();
        return MDI::loaded() ? MDI::loaded()->keywords() : nullptr;
    }
    // setText sets the box with no key presses and still emits the box's change signals. Some
    // tests block those signals when the list must stay as it is.
    static void type(KeywordPanel* panel, const QString& text) { panel->txtKey->setText(text); }
    // Clicks the centre of the row's visual rectangle. With twice set, a double click follows the
    // single click.
    static void clickItem(KeywordPanel* panel, int row, bool twice = false)
    {
        const QModelIndex index = panel->lstKeys->model()->index(row, 0);
        const QPoint at = panel->lstKeys->visualRect(index).center();
        QTest::mouseClick(panel->lstKeys->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(panel->lstKeys->viewport(), Qt::LeftButton, {}, at);
    }
    // The address the pane's browser currently shows.
    static QUrl shown() { return frmMainDict::loaded()->WB->url(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // The start window is shown by this call; backAndReopenReadsTheListAgain expects it to be
        // visible after Back.
        connectWindows([] { frmAtFirst::instance()->show(); });
        // The dictionary state is shared by windows and outlives them, so it is reset to defaults
        // before each test.
        dictionaryState() = DictionaryState{};
        QVERIFY(makeDictionary(dictionaryPath(), rows));
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
        // Deleting the file means each test starts from the rows written in init.
        QFile::remove(dictionaryPath());
    }

    // The program starts without a graphics context; the browser engine's arrives with the
    // dictionary, and its pages show (the first test to open the dictionary).
    void graphicsContextArrivesWithTheDictionary()
    {
        // There is no share context yet, because nothing earlier in the process created one.
        QVERIFY(!QOpenGLContext::globalShareContext());
        QVERIFY(open());
        QVERIFY(QOpenGLContext::globalShareContext());
        QTRY_VERIFY(frmMainDict::loaded()->WB->title().contains(QStringLiteral("Dictionary")));
    }

    void opensWithTheFullListAndExactSearch()
    {
        KeywordPanel* panel = open();
        QVERIFY(panel);
        MDI* window = MDI::loaded();
        QCOMPARE(window->windowTitle(), QStringLiteral("QV Zorvane v2.20"));
        QCOMPARE(frmMainDict::loaded()->windowTitle(), QStringLiteral("QV Zorvane v1.90"));
        QCOMPARE(listed(panel), allKeys());
        QCOMPARE(panel->lstKeys->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Keywords"));
        // Sized once, at load, to the list's design width less 200 twips.
        QCOMPARE(panel->lstKeys->columnWidth(0), twips(2775, panel) - twips(200, panel));
        // Exact search is the option selected when the window opens.
        QVERIFY(panel->optExact->isChecked());
        QStringList keys;
        // Only toolbar actions carrying data are collected, and their data must be these six keys
        // in this order.
        for (QAction* action : window->TB->actions())
            if (!action->data().isNull())
                keys << action->data().toString();
        QCOMPARE(keys, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
        QVERIFY(env->messages.shown.isEmpty());
    }

    void searches_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Exact mode matches from the start of a key and ignores case: ABC and abc both find the
        // two Abc rows and ABCD, while bc finds nothing.
        QTest::newRow("prefix ABC") << "optExact"
                                    << "ABC" << QStringList{"Abc", "ABCD", "Abc"};
        QTest::newRow("prefix abc") << "optExact"
                                    << "abc" << QStringList{"Abc", "ABCD", "Abc"};
        QTest::newRow("prefix bc") << "optExact"
                                   << "bc" << QStringList{};
        // Wildcard mode matches anywhere, so bc also finds xabc. A star is an ordinary character,
        // so it finds only 5*5.
        QTest::newRow("substring bc") << "optWildCard"
                                      << "bc" << QStringList{"Abc", "ABCD", "xabc", "Abc"};
        QTest::newRow("a star is itself") << "optWildCard"
                                          << "*" << QStringList{"5*5"};
        // Text longer than every key finds nothing, even though a key is a prefix of it.
        QTest::newRow("longer than every key") << "optExact"
                                               << "Life Path Number Two" << QStringList{};
    }
    void searches()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        KeywordPanel* panel = open();
        // clickOption selects the mode, and the search box should then take focus; focus is
        // checked only while the panel is active.
        clickOption(child<QRadioButton>(panel, mode));
        QTRY_VERIFY(panel->txtKey->hasFocus() || !panel->isActiveWindow());
        type(panel, text);
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(listed(panel), found);
        // A search that finds nothing shows exactly one not-found message; a search that finds
        // rows shows none.
        if (found.isEmpty())
            QCOMPARE(env->messages.shown,
                     (QList<ShownMessage>{{ShownMessage::Information, notFound}}));
        else
            QVERIFY(env->messages.shown.isEmpty());
        // A wildcard search also stores its text, in lower case, as the pending address.
        if (mode == u"optWildCard")
            QCOMPARE(dictionaryState().PendingURL, text.toLower());
    }

    // File, Update: the progress window fills and closes itself, the success message
    // follows, and the next search finds the new term; the list itself waits.
    void updateAddsWhatTheNextSearchFinds()
    {
        KeywordPanel* panel = open();
        QTemporaryDir dir;
        const QString update = dir.filePath("update.dll");
        // The update holds a new term and a second Abc; only the new term is searched for
        // afterwards.
        QVERIFY(makeDictionary(update, {{"Zodiac Number", "qrc:/z"}, {"Abc", "qrc:/dup"}}));
        // The open dialog answers with the update file's path.
        env->files.nextFiles = {update};
        int seenStep = 0;
        // The progress window is modal. These steps run on it, wait until its bar reaches at least
        // 10 and record the value.
        whenModal([&](QWidget* modal) {
            auto* progress = qobject_cast<frmPB*>(modal);
            QVERIFY(progress);
            QCOMPARE(progress->cmdPB->text(), QStringLiteral("Show Progress"));
            QTRY_VERIFY(progress->PB->value() >= 10);
            seenStep = progress->PB->value();
        });
        child<QAction>(MDI::loaded(), "mnuUpdate")->trigger(); // returns once it has closed
        QVERIFY(seenStep >= 10);
        // The open dialog for the update is asked with an empty title.
        QCOMPARE(env->files.asked.last().title, QString());
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Information,
                                       "Numerology Dictionary Successfully Updated\r"
                                       "Please restart dictionary "}}));
        QCOMPARE(listed(panel), allKeys()); // not refreshed by the update
        // Typing alone does not search. The click searches the file again and finds the merged
        // row.
        type(panel, "zodiac");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(listed(panel), QStringList{"Zodiac Number"});
    }

    // An update that cannot go in changes nothing and says so: a damaged update file as
    // nothing to update, a dictionary that cannot be written by its name, in words.
    void updateThatCannotGoInSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("update file damaged part-way") << "damaged";
        QTest::newRow("dictionary read-only") << "read-only";
    }
    void updateThatCannotGoInSaysWhy()
    {
        QFETCH(QString, fault);
        open();
        QTemporaryDir dir;
        const QString update = dir.filePath("update.dll");
        QList<std::pair<QString, QString>> terms{{"Zodiac Number", "qrc:/z"}};
        // For the damaged case only, sixty terms of 3000 characters each are added before the file
        // is damaged part-way.
        for (int i = 0; fault == "damaged" && i < 60; ++i)
            terms.append({QStringLiteral("Term %1").arg(i), QString(3000, 'x')});
        QVERIFY(makeDictionary(update, terms));
        // ReadOnlyFolder keeps the dictionary unwritable while it exists. The reset below ends
        // that before the keys are read back.
        std::optional<ReadOnlyFolder> locked;
        ShownMessage expected{ShownMessage::Information, "There is nothing to Update"};
        if (fault == "damaged") {
            QVERIFY(damagePartWay(update));
        } else {
            locked.emplace(dictionaryPath());
            if (!locked->isLocked())
                QSKIP("this file system cannot lock the file");
            // A read-only dictionary gets a critical message naming the file with native
            // separators. A damaged update gets the nothing-to-update notice instead.
            expected = {ShownMessage::Critical, "The dictionary file " +
                                                    QDir::toNativeSeparators(dictionaryPath()) +
                                                    " cannot be written: it is read-only."};
        }
        env->files.nextFiles = {update};
        child<QAction>(MDI::loaded(), "mnuUpdate")->trigger();
        QCOMPARE(env->messages.shown, QList<ShownMessage>{expected});
        locked.reset();
        // In both cases the dictionary keeps exactly its original keys.
        QCOMPARE(dictionaryKeys(dictionaryPath()), allKeys());
    }

    // Another program holds the dictionary past the wait: a wait cursor while it waits,
    // then word that it is busy rather than that the term is missing.
    void aBusyDictionaryShowsAWaitCursorAndSaysSo()
    {
        KeywordPanel* panel = open();
        // The busy wait is cut to 200 so the search gives up quickly. It is set back to 10000 once
        // the holding thread has ended.
        setDictionaryBusyWait(200);
        std::promise<void> locked, release;
        // A second thread holds an exclusive lock on the file, and two promises order the steps.
        // The main thread searches only once the lock is held, and the holder rolls back only when
        // released.
        std::thread holder([&] {
            // It writes (so the list kept from the last read is out of date), then holds on.
            const auto other = DictionaryConnection::OpenConnection(dictionaryPath(), true);
            other->appendRow({"numerology", "Added Meanwhile", "qrc:/m"});
            other->exec("BEGIN EXCLUSIVE");
            locked.set_value();
            release.get_future().wait();
            other->exec("ROLLBACK");
        });
        locked.get_future().wait();
        QVERIFY(!QGuiApplication::overrideCursor());
        type(panel, "abc");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        // The cursor is read just after the click returns, while the lock is still held. The shape
        // is compared only after the thread is joined, so a failed check cannot return with the
        // holder still waiting.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        const Qt::CursorShape shape = cursor ? cursor->shape() : Qt::ArrowCursor;
        release.set_value();
        holder.join();
        setDictionaryBusyWait(10000);
        QCOMPARE(shape, Qt::WaitCursor);
        // The wait cursor must be removed once the search is over.
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        // The message must be the busy one, not not-found, even though the row added by the holder
        // left the kept list out of date.
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Information, dictionaryBusyMessage}}));
    }

    void theSearchCaptionIsShownWhole()
    {
        KeywordPanel* panel = open();
        QLabel* label = child<QLabel>(panel, "Label1");
        QCOMPARE(label->text(), QStringLiteral("Type in the Key&word to find:"));
        // The label must be at least its size hint, end inside the panel and lie above the search
        // box, so its whole text shows.
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->height() >= label->sizeHint().height());
        QVERIFY(label->geometry().right() < panel->width());
        QVERIFY(label->geometry().bottom() < panel->txtKey->y());
    }

    // At a larger system font the controls grow to their text and push the ones below
    // them down; the list gives up the room. Nothing is cut off.
    void keepsItsLayoutAtALargerFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9 pt") << 9;
        QTest::newRow("11 pt") << 11;
        QTest::newRow("14 pt") << 14;
    }
    void keepsItsLayoutAtALargerFont()
    {
        QFETCH(int, points);
        // The scope guard restores the application font even when a check fails.
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        KeywordPanel* panel = open();
        QVERIFY(panel);
        // The list scrolls: its own height is checked below.
        const auto needed = [panel](QWidget* control) {
            if (control == panel->lstKeys)
                return 0;
            // A control whose height depends on its width needs heightForWidth at its current
            // width instead of its size hint.
            return control->hasHeightForWidth() ? control->heightForWidth(control->width())
                                                : control->sizeHint().height();
        };
        // Neighbouring controls may overlap by up to 30 twips, as they do in the design.
        const int designOverlap = twips(30, panel);
        // The panel's controls from top to bottom. Each must be tall enough, end inside the panel,
        // and start no higher than the end of the one above less the overlap.
        QWidget* const stack[] = {panel->optWildCard, panel->optExact,  panel->optGoogle,
                                  panel->Label1,      panel->txtKey,    panel->cmdSearch,
                                  panel->lstKeys,     panel->cmdDisplay};
        for (int i = 0; i < int(std::size(stack)); ++i) {
            QWidget* control = stack[i];
            QVERIFY2(control->height() >= needed(control), qPrintable(control->objectName()));
            QVERIFY2(control->geometry().right() < panel->width(),
                     qPrintable(control->objectName()));
            if (i + 1 < int(std::size(stack)))
                QVERIFY2(stack[i + 1]->y() >= control->y() + needed(control) - designOverlap,
                         qPrintable(control->objectName()));
        }
        for (QRadioButton* option : {panel->optWildCard, panel->optExact, panel->optGoogle})
            QVERIFY(option->width() >= option->sizeHint().width());
        QVERIFY(panel->cmdDisplay->geometry().bottom() < panel->height());
        // The list gives up height but keeps room for more than three lines of text.
        QVERIFY(panel->lstKeys->height() > 3 * panel->lstKeys->fontMetrics().height());

        MDI* window = MDI::loaded();
        QWidget* bottom = child<QWidget>(window, "picBottom");
        // Each brand link in the bottom strip must be tall enough, must be at least as wide as its
        // hint unless it wraps, and must lie wholly inside the strip.
        for (const char* name : {"lblCobrand", "lblFullBrand"}) {
            auto* link = child<QLabel>(bottom, name);
            QVERIFY2(link->height() >= needed(link), name);
            if (!link->wordWrap())
                QVERIFY2(link->width() >= link->sizeHint().width(), name);
            const QRect inBottom(link->mapTo(bottom, QPoint(0, 0)), link->size());
            QVERIFY2(bottom->rect().contains(inBottom), name);
        }
        // Each button is already at least its size hint, so expanding it to the hint changes
        // nothing.
        for (QPushButton* button : {window->cmdBack, window->cmdExit, window->cmdDonate})
            QVERIFY(button->size().expandedTo(button->sizeHint()) == button->size());
    }

    void updateCancelledDoesNothing()
    {
        open();
        // The dialog returns an empty path, as it does when cancelled. No message follows and the
        // keys stay as they were.
        env->files.nextFiles = {QString()};
        child<QAction>(MDI::loaded(), "mnuUpdate")->trigger();
        QVERIFY(env->messages.shown.isEmpty());
        QCOMPARE(dictionaryKeys(dictionaryPath()), allKeys());
    }

    void enterKeySearchesToo()
    {
        KeywordPanel* panel = open();
        type(panel, "life");
        // Return in the box runs the same search as the button, here finding only Life Path
        // Number.
        QTest::keyClick(panel->txtKey, Qt::Key_Return);
        QCOMPARE(listed(panel), QStringList{"Life Path Number"});
        QVERIFY(env->messages.shown.isEmpty());
    }

    void emptyBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enterKey");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("messages");
        // The button with an empty or blank box shows the enter-term message and leaves the list
        // alone. Return with an empty box refills the full list and then shows the message. Return
        // with blanks lists every key and shows no message.
        QTest::newRow("button, empty") << "" << false << QStringList{} << QStringList{enterTerm};
        QTest::newRow("button, blanks")
            << "   " << false << QStringList{} << QStringList{enterTerm};
        QTest::newRow("enter, empty: full list, then the message")
            << "" << true << allKeys() << QStringList{enterTerm};
        QTest::newRow("enter, blanks: every key") << "   " << true << allKeys() << QStringList{};
    }
    void emptyBoxes()
    {
        QFETCH(QString, text);
        QFETCH(bool, enterKey);
        QFETCH(QStringList, found);
        QFETCH(QStringList, messages);
        KeywordPanel* panel = open();
        // The list is first narrowed to the three Abc-prefix rows, so a refill to the full list
        // can be seen.
        type(panel, "Abc");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        const QStringList narrowed{"Abc", "ABCD", "Abc"};
        QCOMPARE(listed(panel), narrowed);
        panel->txtKey->blockSignals(true); // keep the narrowed list while the box changes
        type(panel, text);
        panel->txtKey->blockSignals(false);
        if (enterKey)
            QTest::keyClick(panel->txtKey, Qt::Key_Return);
        else
            QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QList<ShownMessage> expected;
        for (const QString& message : messages)
            expected.append({ShownMessage::Information, message});
        QCOMPARE(env->messages.shown, expected);
        QCOMPARE(listed(panel), found.isEmpty() ? narrowed : found); // empty: left as it was
    }

    void deletingTheTextBringsTheFullListBack()
    {
        KeywordPanel* panel = open();
        type(panel, "xa");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(listed(panel), QStringList{"xabc"});
        panel->txtKey->setFocus();
        // The cursor is moved to the end so Backspace takes the last character: xa becomes x, then
        // empty.
        panel->txtKey->end(false);
        QTest::keyClick(panel->txtKey, Qt::Key_Backspace);
        QCOMPARE(listed(panel), QStringList{"xabc"}); // "x" is no search
        QTest::keyClick(panel->txtKey, Qt::Key_Backspace);
        // An emptied box brings back the full list with no search.
        QCOMPARE(listed(panel), allKeys());
        QVERIFY(env->messages.shown.isEmpty());
    }

    void listClickCopiesTheKey()
    {
        KeywordPanel* panel = open();
        // Row 3 is 5*5. The click copies it into the box, and searching for it finds only that
        // row, star included.
        clickItem(panel, 3);
        QCOMPARE(panel->txtKey->text(), QStringLiteral("5*5"));
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(listed(panel), QStringList{"5*5"});
    }

    void googleSearchFromEachEntryPoint()
    {
        KeywordPanel* panel = open();
        clickOption(panel->optGoogle);
        QVERIFY(panel->optGoogle->isChecked());
        const QString home = "https://www.zorvane.example/pellara.php?page=home-page";
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton); // empty box: asks for a term
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Information, enterTerm}}));
        QTest::keyClick(panel->txtKey, Qt::Key_Return); // the Enter key searches the web even so
        type(panel, " Pi Day ");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);
        // Three web searches are recorded, each with the home address and the box's text
        // unchanged, blanks kept. The first comes from Return with the empty box, and the others
        // from the Search and Display clicks.
        QCOMPARE(env->webSearch.searches,
                 (QList<QStringList>{{"", home}, {" Pi Day ", home}, {" Pi Day ", home}}));
        // Web searches leave the list alone, and the only message is the one from the first click.
        QCOMPARE(listed(panel), allKeys());
        QCOMPARE(env->messages.shown.size(), 1);
    }

    void displayLooksUpTheSelectedKey()
    {
        KeywordPanel* panel = open();
        type(panel, "something else");
        // Signals are blocked while the row is clicked, so the box keeps the typed text. Display
        // then replaces it with the selected key.
        panel->txtKey->blockSignals(true);
        clickItem(panel, 2);
        panel->txtKey->blockSignals(false);
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);
        QCOMPARE(panel->txtKey->text(), QStringLiteral("xabc"));
        QTRY_COMPARE(shown(), QUrl("qrc:/x"));
        // The pending address is the selected key's own address.
        QVERIFY(dictionaryState().PendingURL == "qrc:/x");
    }

    void displayWithoutSelectionSendsTheTypedText()
    {
        KeywordPanel* panel = open();
        type(panel, "  no such term ");
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);
        // With no selection, Display sends the typed text, trimmed, as the pending address, so "
        // no such term " becomes "no such term". The pane shows the index page.
        QCOMPARE(dictionaryState().PendingURL, QStringLiteral("no such term"));
        QTRY_COMPARE(shown(), QUrl("qrc:/dictionary/pages/index.html"));
        QVERIFY(env->messages.shown.isEmpty());
        // Once the box is emptied, Display gives the enter-term message and the full list stays.
        type(panel, "");
        env->messages.shown.clear();
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Information, enterTerm}}));
        QCOMPARE(listed(panel), allKeys());
    }

    void doubleClickTakesTheExactCaseAndTheFirstRow()
    {
        KeywordPanel* panel = open();
        // Rows 5 and 6 differ only in case, and each double click opens its own row's address.
        clickItem(panel, 5, true); // alpha
        QCOMPARE(panel->txtKey->text(), QStringLiteral("alpha"));
        QTRY_COMPARE(shown(), QUrl("qrc:/lower"));
        clickItem(panel, 6, true); // Alpha
        QTRY_COMPARE(shown(), QUrl("qrc:/upper"));
        // Row 7 is the second Abc, but the address opened is that of the first Abc row.
        clickItem(panel, 7, true); // the second Abc: the first row wins
        QTRY_COMPARE(shown(), QUrl("qrc:/dictionary/pages/numerology.html"));
    }

    void removedFileGivesNotFound()
    {
        KeywordPanel* panel = open();
        // The file is deleted after the window has loaded its list. Search and Display then each
        // show not-found, two messages in all.
        QVERIFY(QFile::remove(dictionaryPath()));
        type(panel, "abc");
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(listed(panel), QStringList{});
        QCOMPARE(env->messages.shown, (QList<ShownMessage>{{ShownMessage::Information, notFound}}));
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);
        QCOMPARE(env->messages.shown.size(), 2);
        QCOMPARE(env->messages.shown.last().text, notFound);
    }

    void backAndReopenReadsTheListAgain()
    {
        // The QPointer becomes null once the panel is deleted after Back, which the QTRY below
        // waits for.
        QPointer<KeywordPanel> panel = open();
        QTest::mouseClick(MDI::loaded()->cmdBack, Qt::LeftButton);
        QVERIFY(frmAtFirst::loaded() && frmAtFirst::loaded()->isVisible());
        QTRY_VERIFY(panel.isNull() && !frmMainDict::loaded());
        // A row is added while the window is closed, so the reopened list must come from the file
        // and end with it.
        DictionaryConnection::OpenConnection(dictionaryPath(), true)
            ->appendRow({"numerology", "Omega", "qrc:/omega"});
        QCOMPARE(listed(open()).last(), QStringLiteral("Omega"));
    }

    // The pending address outlives the window: reopened, the pane shows the last definition.
    void reopenedPaneShowsTheLastDefinition()
    {
        clickItem(open(), 2, true); // xabc
        QTRY_COMPARE(shown(), QUrl("qrc:/x"));
        QTest::mouseClick(MDI::loaded()->cmdBack, Qt::LeftButton);
        // Deferred deletes run now so the old window is gone before the reopen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open();
        QTRY_COMPARE(shown(), QUrl("qrc:/x"));
        // The reopened pane uses the pending address and leaves it empty.
        QVERIFY(dictionaryState().PendingURL.isEmpty());
    }

    void toolbarMovesTheBrowser()
    {
        KeywordPanel* panel = open();
        frmMainDict* pane = frmMainDict::loaded();
        // Pages load in the real browser engine, so these waits allow up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(pane->WB->title().startsWith("Zorvane Numerology Dictionary"),
                                 20000);
        clickItem(panel, 4, true); // Life Path Number
        QTRY_VERIFY_WITH_TIMEOUT(pane->WB->title().startsWith("Life Path Number"), 20000);
        const auto press = [](const QString& key) {
            child<QAction>(MDI::loaded()->TB, key)->trigger();
        };
        // Back and Forward move through the pane's history between the start page and Life Path
        // Number.
        press("Back");
        QTRY_VERIFY_WITH_TIMEOUT(pane->WB->title().startsWith("Zorvane Numerology Dictionary"),
                                 20000);
        press("Forward");
        QTRY_VERIFY_WITH_TIMEOUT(pane->WB->title().startsWith("Life Path Number"), 20000);
        press("Home");
        QTRY_COMPARE(shown(), QUrl("qrc:/dictionary/pages/index.html"));
        // Refresh and then Stop leave the home page showing.
        press("Refresh");
        press("Stop");
        QCOMPARE(shown(), QUrl("qrc:/dictionary/pages/index.html"));
    }

    void exitAndCloseEndTheProgram()
    {
        // The comma operator opens the window and then takes it. Closing the window and clicking
        // Exit must each delete it, and the first must also remove the pane.
        QPointer<MDI> window = (open(), MDI::loaded());
        window->close();
        QTRY_VERIFY(window.isNull() && !frmMainDict::loaded());
        window = (open(), MDI::loaded());
        QTest::mouseClick(window->cmdExit, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }

    void layoutSteps_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        // Window sizes in twips: the design size, one lower than the fixed parts need, and a wide
        // one.
        QTest::newRow("design size") << 9900 << 7800;
        QTest::newRow("very low") << 9900 << 3000;
        QTest::newRow("wide") << 20000 << 9000;
    }
    void layoutSteps()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        open();
        MDI* window = MDI::loaded();
        KeywordPanel* panel = window->keywords();
        const int listBefore = panel->lstKeys->height();
        window->resize(twips(widthTwips, window), twips(heightTwips, window));
        QTRY_COMPARE(window->width(), twips(widthTwips, window));
        window->layoutWindow();
        // The list's height is the window height less 5200 twips; a window of 7800 gives a list of
        // 2600. At 3000 the result is negative, so the list keeps its height.
        const int height = toTwips(window->height(), window);
        if (height - 5200 >= 0)
            QCOMPARE(panel->lstKeys->height(), twips(height - 5200, window));
        else
            QCOMPARE(panel->lstKeys->height(), listBefore); // that step alone is left out
        // Display sits right below the list, 500 twips tall. The search box starts at the left
        // edge, and the list is 2875 twips wide.
        QCOMPARE(panel->cmdDisplay->y(), panel->lstKeys->y() + panel->lstKeys->height());
        QCOMPARE(panel->cmdDisplay->height(), twips(500, window));
        QCOMPARE(panel->txtKey->x(), 0);
        QCOMPARE(panel->lstKeys->width(), twips(2925 - 50, window));
        // Exit and Donate keep 300 twips from the right edge, and Back sits 100 twips left of
        // Exit.
        QCOMPARE(window->cmdExit->x(),
                 window->width() - window->cmdExit->width() - twips(300, window));
        QCOMPARE(window->cmdDonate->x(),
                 window->width() - window->cmdDonate->width() - twips(300, window));
        QCOMPARE(window->cmdBack->x(),
                 window->cmdExit->x() - window->cmdBack->width() - twips(100, window));
    }

    void menusAndLinksOpenPages()
    {
        open();
        MDI* window = MDI::loaded();
        // Each of these menu items, the Donate button and both brand labels open a page through
        // the launcher. The page query values are checked in order.
        for (const char* item :
             {"mnuOnline", "mnuVisit", "mnuUpdateSoftware", "mnuDonate", "mnuMakeMoney"})
            child<QAction>(window, item)->trigger();
        QTest::mouseClick(window->cmdDonate, Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(window, "lblCobrand"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(window, "lblFullBrand"), Qt::LeftButton);
        QStringList keys;
        for (const QUrl& url : env->launcher.opened)
            keys << QUrlQuery(url).queryItemValue("page");
        QCOMPARE(keys, (QStringList{"help-web-page", "home-page", "download-web-page", "donate",
                                    "fully-branded", "donate", "co-brand", "fully-branded"}));
    }

    // The real browser shows a shipped page, with or without a connection; a web address
    // while offline leaves the notice in place.
    void shippedPagesShowOfflineAndOnline_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("offline") << false;
        QTest::newRow("online") << true;
    }
    void shippedPagesShowOfflineAndOnline()
    {
        QFETCH(bool, online);
        // The environment's online flag decides the state's OnlineState: 1 online, 0 offline.
        env->online.online = online;
        KeywordPanel* panel = open();
        frmMainDict* pane = frmMainDict::loaded();
        QCOMPARE(dictionaryState().OnlineState, online ? 1 : 0);
        QVERIFY(pane->WB->isVisibleTo(pane)); // the start page is shipped
        // The spy records each finished load, so the wait below needs at least one.
        QSignalSpy loaded(pane->WB, &Browser::loadFinished);
        clickItem(panel, 4, true); // Life Path Number
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() &&
                                     pane->WB->url().toString().endsWith("life-path-number.html"),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pane->WB->title().startsWith("Life Path Number"), 20000);
        QVERIFY(pane->WB->isVisibleTo(pane));
        QVERIFY(!pane->lblCaption->isVisibleTo(pane));

        clickItem(panel, 1, true); // ABCD: a web address
        // Double-clicking a web address does not bring up the connection notice on the pane that
        // is already open.
        QCOMPARE(pane->lblCaption->isVisibleTo(pane), false);
        // Offline, the window is unloaded and reopened with the web address pending. The new pane
        // shows the notice instead of the browser, and the address stays pending.
        if (!online) {
            MDI::unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dictionaryState().PendingURL = "https://abcd.example/";
            open();
            pane = frmMainDict::loaded();
            QVERIFY(pane->lblCaption->isVisibleTo(pane));
            QCOMPARE(pane->lblCaption->text(),
                     QStringLiteral(
                         "You must be connected to the internet in order to use this software."));
            QVERIFY(!pane->WB->isVisibleTo(pane));
            QCOMPARE(dictionaryState().PendingURL, QStringLiteral("https://abcd.example/"));
            // Another double click on ABCD leaves the notice showing.
            clickItem(MDI::loaded()->keywords(), 1, true);
            QVERIFY(pane->lblCaption->isVisibleTo(pane));
        }
    }
};

// The QApplication is created here, and then the test object runs with the command-line arguments.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestDictionaryWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dictionary_window.moc"
