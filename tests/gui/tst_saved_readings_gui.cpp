/*
 * Drives the entry window, the numbers window and the reading windows through their buttons, as a
 * user would, to check how saved readings are opened, saved and printed. Each test starts with a
 * new TestEnvironment and temporary folder. The environment records every file dialog in
 * env->files.asked and every message in env->messages.shown. It answers them from the queues
 * env->files.nextFiles and env->messages.answers, which a test fills before the click that needs
 * them. Reading windows are modal, so a whenModal callback is registered before the click that
 * opens one; it acts inside the window and then leaves by Back so the click can return. cleanup
 * unloads every window so the next test gets fresh instances.
 */
#include "app/desktop_services.h"
#include "numerology/window_state.h"
#include "person/saved_reading.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/full_disk.h"
#include "support/gui_helpers.h"
#include "support/read_only_folder.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// Gives the whole file; if the file cannot be opened, QFile::readAll on the closed device gives an
// empty array, which then fails any comparison with expected bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// WriteOnly truncates, so the file ends up holding exactly `bytes`; used to place hand-made
// content where the Open dialog's answer points.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Born on a leap day, 29 February 2000, so a round trip through a file must keep a date that only
// a leap year allows.
const PersonFields ann{"ANN", "", "LEE", "February", "29", "2000"};

} // namespace

class TestSavedReadingsGui : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Holds every file a test writes; resetting it in cleanup removes the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> dir;

    // Shown so that clicks and key focus reach the entry window, which instance() alone does not
    // display.
    frmMain* entry()
    {
        frmMain* form = frmMain::instance();
        form->show();
        return form;
    }

    frmNumerology* openReadings() { return openReadingsForJohn(); }

    // Opens a number's reading and runs `step` on its window before leaving it by Back.
    void inReading(const QString& button, std::function<void(ReadingWindow*)> step)
    {
        // Must be registered before the click below, since the modal reading window runs its own
        // loop inside mouseClick. Without the Back click that loop would not end and the test
        // would hang.
        whenModal([step](QWidget* modal) {
            auto* window = qobject_cast<ReadingWindow*>(modal);
            step(window);
            QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(frmNumerology::loaded()->button(button), Qt::LeftButton);
    }

    QString readingText(const QString& button)
    {
        QString text;
        // Captures by reference; this is safe because the callback runs and finishes before
        // inReading returns.
        inReading(button, [&](ReadingWindow* window) { text = window->RTB->toPlainText(); });
        return text;
    }

    QString saveFrom(const QString& button, const QString& answer)
    {
        // Queued before the click so the Save dialog takes this path; an empty string acts as
        // Cancel. The returned path is only what was asked for and does not prove that a file was
        // written.
        env->files.nextFiles = {answer};
        inReading(button, [](ReadingWindow* window) {
            QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        });
        return answer;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        dir = std::make_unique<QTemporaryDir>();
        numerologyState() = NumerologyState{};
        // Clears labels left by an earlier test, since numerologyState() is shared by all windows
        // and outlives them.
        numerologyState().resetLabels();
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
        dir.reset();
    }

    void openCancelledDoesNothing()
    {
        frmMain* form = entry();
        // No file is queued, so the Open dialog comes back empty, as when the user cancels.
        QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
        QCOMPARE(env->files.asked.size(), 1);
        const platform::FileDialogOptions& asked = env->files.asked[0];
        // The index picks the second filter, the one with the plain label.
        QCOMPARE(asked.filter,
                 QStringLiteral("QV Free Pellara (*.num)|*.num|Saved readings (*.num)|*.num"));
        QCOMPARE(asked.filterIndex, 2);
        QCOMPARE(asked.defaultExtension, QStringLiteral("num"));
        QCOMPARE(asked.flags, 36868);
        QCOMPARE(asked.title, QStringLiteral("Select the source file"));
        QVERIFY(env->messages.shown.isEmpty());
        QVERIFY(form->isVisible());
        QVERIFY(!frmNumerology::loaded());
    }

    void openRefusesOtherExtensions()
    {
        // An upper-case ".NUM" counts as another extension: it is refused with a Critical message
        // before any field is filled.
        const QString path = dir->filePath("ann.NUM");
        writeAll(path, savedReadingBytes(ann));
        frmMain* form = entry();
        env->files.nextFiles = {path};
        QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Critical, "Please Check The File."}}));
        QCOMPARE(form->txtFirstName->text(), QString());
        QVERIFY(!frmNumerology::loaded());
    }

    // A pipe would block the window and a device would fill its memory.
    void openRefusesWhatIsNoRegularFile()
    {
        const QString fifo = dir->filePath("pipe.num");
        // Needs a system with mkfifo; opening a FIFO for reading with no writer would wait
        // forever, and /dev/zero never ends. Both must be turned away before they are read.
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        QVERIFY(QFile::link("/dev/zero", dir->filePath("zero.num")));
        frmMain* form = entry();
        for (const QString& path : {fifo, dir->filePath("zero.num")}) {
            // Cleared on each round so the comparison sees only this path's message.
            env->messages.shown.clear();
            env->files.nextFiles = {path};
            QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
            QCOMPARE(env->messages.shown, (QList<ShownMessage>{{ShownMessage::Critical,
                                                                notASavedReadingMessage(path)}}));
            QVERIFY(!frmNumerology::loaded());
        }
    }

    void openFillsTheFieldsAndGoesOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<PersonFields>("fields");
        const QByteArray annBytes = savedReadingBytes(ann);
        QTest::newRow("good file") << annBytes << QString() << ann;
        // chopped(2) drops the final CR LF, so a file whose last line has no line end must still
        // read as all six fields.
        QTest::newRow("last line without its line end") << annBytes.chopped(2) << QString() << ann;
        // trimmed() turns the blank first name into an empty one before it is written, so Open
        // fills the boxes and then stops at the same check Next makes, with no numbers window.
        QTest::newRow("blank-only first name saved")
            << savedReadingBytes(PersonFields{"  ", "", "LEE", "May", "5", "1980"}.trimmed())
            << "Please Enter Your First Name" << PersonFields{"", "", "LEE", "May", "5", "1980"};
    }
    void openFillsTheFieldsAndGoesOn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(PersonFields, fields);
        frmMain* form = entry();
        // The date boxes are moved off their defaults first, so equal fields afterwards prove that
        // Open overwrote them from the file.
        form->cboDate->setCurrentIndex(28);
        form->cboMonth->setCurrentIndex(10);
        form->cboYear->setCurrentIndex(99);
        const QString path = dir->filePath("person.num");
        writeAll(path, bytes);
        env->files.nextFiles = {path};
        QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
        QCOMPARE(form->fields(), fields);
        if (message.isEmpty()) {
            QVERIFY(env->messages.shown.isEmpty());
            QVERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
            // The shared record holds the trimmed fields; for the good rows trimming changes
            // nothing.
            QCOMPARE(PersonRecord(), fields.trimmed());
        } else {
            QCOMPARE(env->messages.shown,
                     (QList<ShownMessage>{{ShownMessage::Information, message}}));
            QVERIFY(!frmNumerology::loaded());
        }
    }

    // A saved reading dropped on the entry window opens as with Open; a drop of anything
    // else is not taken.
    void aDroppedSavedReadingOpens()
    {
        const QString path = dir->filePath("ann.num");
        writeAll(path, savedReadingBytes(ann));
        frmMain* form = entry();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The window must accept the drag-enter for a desktop to deliver the drop; here both
        // events are sent by hand, and the acceptance is checked.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &drop);
        QVERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
        QCOMPARE(PersonRecord(), ann);

        QMimeData text;
        text.setText("ANN LEE");
        QDragEnterEvent words(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // A QEvent starts out accepted, so it is ignored first; otherwise isAccepted would pass
        // whether or not the window took it.
        words.ignore();
        QApplication::sendEvent(form, &words);
        QVERIFY(!words.isAccepted());
    }

    // A file that is not a saved reading says so and leaves what was typed as it was.
    void aFileThatIsNoSavedReadingLeavesTheBoxes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray annBytes = savedReadingBytes(ann);
        // Appends the start of another reading after Ann's six lines, so the file has too many
        // lines.
        QTest::newRow("seven lines")
            << annBytes + savedReadingBytes({"X", "", "", "", "", ""}).left(3);
        // Searching back from size − 3 skips the final CR LF and finds the one before it;
        // left(index + 2) keeps through that line end, dropping the last line and leaving five.
        QTest::newRow("five lines")
            << annBytes.left(annBytes.lastIndexOf("\r\n", annBytes.size() - 3) + 2);
        QTest::newRow("plain text")
            << QByteArray("Dear diary,\r\ntoday was\r\nquite\r\nan ordinary\r\nday in\r\nMay.\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void aFileThatIsNoSavedReadingLeavesTheBoxes()
    {
        QFETCH(QByteArray, bytes);
        frmMain* form = entry();
        form->txtFirstName->setText("ANNA");
        form->txtLastName->setText("LEE");
        form->cboYear->setCurrentIndex(77);
        // Taken after typing, so the later comparison shows that the refused file changed no box.
        const PersonFields typed = form->fields();
        const QString path = dir->filePath("diary.num");
        writeAll(path, bytes);
        env->files.nextFiles = {path};
        QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Critical, notASavedReadingMessage(path)}}));
        // The message names the file the user picked.
        QVERIFY(env->messages.shown[0].text.contains("diary.num"));
        QCOMPARE(form->fields(), typed);
        QVERIFY(!frmNumerology::loaded());
    }

    // Save then Open gives the same readings, computed afresh.
    void savedPersonReopensToTheSameReadings()
    {
        frmNumerology* form = openReadings();
        // Read before saving, so after the restart below the texts can be compared with ones
        // computed from the reopened file.
        const QString lifePath = readingText("cmdLifePath");
        const QString destiny = readingText("cmdDestiny");
        const QString path = saveFrom("cmdLifePath", dir->filePath("john.num"));
        const platform::FileDialogOptions& asked = env->files.asked.last();
        QCOMPARE(asked.filter, QStringLiteral("Rich Text Format | *.num"));
        QCOMPARE(asked.filterIndex, 2);
        QCOMPARE(asked.defaultExtension, QStringLiteral("num"));
        QCOMPARE(asked.flags, 34822);
        QCOMPARE(asked.title, QStringLiteral("Save Your Pellara Result ...."));
        // The file's bytes are exactly the serialized shared record, so nothing beyond the
        // person's fields is saved.
        QCOMPARE(readAll(path), savedReadingBytes(PersonRecord()));
        Q_UNUSED(form);

        // Unloading every window and clearing the shared state makes the second reading depend
        // only on what the file gave back.
        unloadAllWindows();
        numerologyState() = NumerologyState{};
        frmMain* fresh = entry();
        env->files.nextFiles = {path};
        QTest::mouseClick(fresh->cmdOpen, Qt::LeftButton);
        QVERIFY(frmNumerology::loaded());
        QCOMPARE(readingText("cmdLifePath"), lifePath);
        QCOMPARE(readingText("cmdDestiny"), destiny);
    }

    void saveCancelledWritesNothing()
    {
        openReadings();
        saveFrom("cmdBirthDay", QString());
        // An empty folder shows that a cancelled save leaves not even a partial or temporary file.
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(env->messages.shown.isEmpty());
    }

    void saveAddsTheExtension()
    {
        openReadings();
        // The answer has no extension; Save adds ".num", and that file is the only one in the
        // folder.
        saveFrom("cmdBirthDay", dir->filePath("john"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"john.num"});
    }

    void saveReplacesOnlyAfterConfirmation()
    {
        openReadings();
        const QString path = dir->filePath("old.num");
        writeAll(path, "old");
        // The first answer, false, declines the replace question; the question carries the full
        // path and a bare CR as its line break.
        env->messages.answers = {false};
        saveFrom("cmdBirthDay", path);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Question,
                                       path + " already exists.\rDo you want to replace it?"}}));
        env->messages.answers = {true};
        saveFrom("cmdBirthDay", path);
        QCOMPARE(readAll(path), savedReadingBytes(PersonRecord()));
    }

    void failedSaveKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("full disk") << true;
    }
    void failedSaveKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(bool, fullDisk);
        openReadings();
        // Optionals let each row build only its own fixture, which then lives until the test
        // returns.
        std::optional<FullDisk> disk;
        std::optional<ReadOnlyFolder> folder;
        QString path = dir->filePath("old.num");
        if (fullDisk) {
            disk.emplace("old.num", "old");
            // When the small file system cannot be set up, the row is skipped rather than failed.
            if (!disk->isFull())
                QSKIP("mounting a small file system needs root");
            path = disk->filePath("old.num");
        } else {
            writeAll(path, "old");
            folder.emplace(dir->path());
            if (!folder->isLocked())
                QSKIP("this file system cannot lock the folder");
        }
        // Replacing is confirmed, so the failure comes from the write itself and not from the
        // question.
        env->messages.answers = {true};
        saveFrom("cmdBirthDay", path);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(env->messages.shown.size(), 2); // the question to replace, then the failure
        const ShownMessage failure = env->messages.shown.last();
        QCOMPARE(failure.kind, ShownMessage::Critical);
        // The failure starts with the text saveFailedMessage gives with no reason and is longer
        // than it, so some reason follows; on a full disk that reason is the system's.
        QVERIFY2(failure.text.startsWith(saveFailedMessage(path, {})), qPrintable(failure.text));
        QVERIFY(failure.text.size() > saveFailedMessage(path, {}).size()); // and the reason
        if (fullDisk)
            QVERIFY(failure.text.endsWith("No space left on device"));
    }

    // A pasted name keeps its marks; the file cannot hold them, so the save says so and
    // writes nothing instead of dropping the letter.
    void aNameTheFileCannotHoldIsNotSaved()
    {
        // The middle name carries an accented É. The save refuses before creating the file, so the
        // test checks for no file at all, not merely for unchanged bytes.
        openReadingsForJohn(QStringLiteral("REN\u00c9E"));
        const QString path = dir->filePath("john.num");
        saveFrom("cmdBirthDay", path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{
                     {ShownMessage::Critical,
                      saveFailedMessage(path, "The middle name holds \u201C\u00c9\u201D, which a "
                                              "saved reading cannot keep. Nothing was saved.")}}));
    }

    void documentWindowSavesTheSameLines()
    {
        openReadings();
        // A single reading saved first gives the bytes that the document window's save must match.
        const QString single = saveFrom("cmdLifePath", dir->filePath("single.num"));
        const QString collected = dir->filePath("collected.num");
        env->files.nextFiles = {collected};
        whenModal([](QWidget* modal) {
            auto* window = qobject_cast<frmSaveDocument*>(modal);
            QTest::mouseClick(window->cmdSave, Qt::LeftButton);
            QTest::mouseClick(window->cmdBack, Qt::LeftButton);
        });
        // exec() runs the document window modally; the callback registered above saves and then
        // clicks Back so that exec returns.
        frmSaveDocument::instance()->exec();
        QCOMPARE(readAll(collected), readAll(single));
        // Six CR LF line ends, one for each person field.
        QCOMPARE(readAll(collected).count("\r\n"), 6);
    }

    void printPutsTheReadingOnPaper()
    {
        openReadings();
        // With pdfPath set, the environment's printer writes what it prints to this PDF and counts
        // it in printed.
        env->printer.pdfPath = dir->filePath("printed.pdf");
        inReading("cmdLifePath", [](ReadingWindow* window) {
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
        });
        QCOMPARE(env->printer.printed, 1);
        QProcess pdfToText;
        // Needs the pdftotext tool; "-layout" keeps each printed line together, and "-" sends the
        // text to standard output.
        pdfToText.start("pdftotext", {"-layout", env->printer.pdfPath, "-"});
        QVERIFY(pdfToText.waitForFinished());
        const QString text = QString::fromUtf8(pdfToText.readAllStandardOutput());
        QVERIFY2(text.contains("Your LifePath Number is: 5"), qPrintable(text.left(200)));
        QVERIFY(text.contains("Report Generated By https://www.zorvane.example"));
        QVERIFY(env->messages.shown.isEmpty());
    }

    // With no printer the reading is not lost in silence: Print offers a PDF instead.
    void printWithoutPrinterOffersAPdf()
    {
        openReadings();
        const QString pdf = dir->filePath("reading.pdf");
        env->messages.answers = {true};
        // Yes is queued for the no-printer question; the dialog's answer lacks ".pdf", and the
        // file is expected at reading.pdf.
        env->files.nextFiles = {dir->filePath("reading")}; // the extension comes by itself
        inReading("cmdLifePath", [](ReadingWindow* window) {
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
        });
        // Unlike printPutsTheReadingOnPaper, no pdfPath is set here, and nothing reaches the
        // printer.
        QCOMPARE(env->printer.printed, 0);
        QCOMPARE(env->messages.shown,
                 (QList<ShownMessage>{{ShownMessage::Question, noPrinterQuestion}}));
        QCOMPARE(env->files.asked.last().defaultExtension, QStringLiteral("pdf"));
        QVERIFY(readAll(pdf).startsWith("%PDF"));

        // No thanks: nothing is asked or written.
        env->messages.shown.clear();
        env->messages.answers = {false};
        QFile::remove(pdf);
        // The dialog count is kept so the declined round can show that no save dialog was asked
        // for.
        const qsizetype asked = env->files.asked.size();
        inReading("cmdLifePath", [](ReadingWindow* window) {
            QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
        });
        QCOMPARE(env->messages.shown.size(), 1);
        QCOMPARE(env->files.asked.size(), asked);
        QVERIFY(!QFile::exists(pdf));
    }

    void theDesktopPrinterSaysWhenThereIsNone()
    {
        // Skipped where a real default printer exists, so that nothing is sent to it.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a real printer here: do not print on it");
        // Installs the real desktop services in place of the environment's, so print() is the real
        // printer's call.
        platform::installDesktopServices();
        QTextDocument document("reading");
        QVERIFY(!platform::printer().print(document));
    }
};

QTEST_MAIN(TestSavedReadingsGui)
#include "tst_saved_readings_gui.moc"
