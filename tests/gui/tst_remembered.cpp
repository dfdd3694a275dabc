#include "numerology/window_state.h"
#include "person/recent_readings.h"
#include "person/saved_reading.h"
#include "reading_windows/frm_disp.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"
#include "support/reading_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>

// What the program keeps from one run to the next: window places, the folders of the file
// dialogs and the saved readings last used. A restart is every window unloaded and made
// again from the settings on disk.
class TestRemembered : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> dir;

    // Windows are hidden as the program ends, which is when they keep their places.
    static void restart()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        unloadAllWindows();
        numerologyState() = NumerologyState{};
    }

    // Written by the program's own Save; empty if that failed.
    QString savedFile(const QString& name, const PersonFields& person)
    {
        const QString path = dir->filePath(name);
        return writeSavedReading(path, person) ? QString() : path;
    }

    // Opens the entry window's File > Open Recent as a user does and gives its items.
    static QList<QAction*> recentItems()
    {
        auto* menu = frmMain::instance()->findChild<QMenu*>("mnuRecent");
        if (!menu)
            return {};
        emit menu->aboutToShow();
        return menu->actions();
    }

    QWidget* openWindow(const QString& name)
    {
        if (name == "frmMain") {
            frmMain::instance()->show();
            return frmMain::loaded();
        }
        return openReadingsForJohn();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        dir = std::make_unique<QTemporaryDir>();
        numerologyState() = NumerologyState{};
    }
    void cleanup()
    {
        unloadAllWindows();
        env.reset();
        dir.reset();
    }

    void windowComesBackAtItsSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("entry window") << "frmMain";
        QTest::newRow("numbers window") << "frmNumerology";
    }
    void windowComesBackAtItsSize()
    {
        QFETCH(QString, window);
        QWidget* first = openWindow(window);
        QVERIFY(first && first->isVisible());
        const QRect available = first->screen()->availableGeometry();
        const QSize size = first->size() + QSize(37, 23);
        const QPoint place = available.topLeft() + QPoint(41, 29);
        first->resize(size);
        first->move(place);
        restart();
        QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Zorvane", "zorvane")
                    .contains("Windows/" + window));

        QWidget* again = openWindow(window);
        QVERIFY(again && again != first);
        QCOMPARE(again->size(), size);
        QCOMPARE(again->pos(), place);
    }

    // A place kept on a screen no longer there is brought back onto this one.
    void aPlaceOffTheScreenIsBroughtBack()
    {
        frmMain* first = frmMain::instance();
        first->show();
        const QSize size = first->size() + QSize(37, 23);
        first->resize(size);
        first->move(first->screen()->geometry().bottomRight() + QPoint(3000, 2000));
        restart();
        frmMain* again = frmMain::instance();
        again->show();
        QCOMPARE(again->size(), size);
        QVERIFY(again->screen()->geometry().intersects(again->frameGeometry()));
    }

    void dialogsOpenInTheFolderLastUsed()
    {
        QDir(dir->path()).mkpath("readings");
        QDir(dir->path()).mkpath("papers");
        const QString person =
            savedFile("readings/ann.num", {"ANN", "", "LEE", "May", "4", "1990"});
        env->files.nextFiles = {person};
        QTest::mouseClick(openWindow("frmMain")->findChild<QPushButton*>("cmdOpen"),
                          Qt::LeftButton);
        QVERIFY(frmNumerology::loaded());
        QCOMPARE(env->files.asked.last().folder, QString()); // nothing used yet
        restart();

        env->files.nextFiles = {QString()};
        QTest::mouseClick(openWindow("frmMain")->findChild<QPushButton*>("cmdOpen"),
                          Qt::LeftButton);
        QCOMPARE(env->files.asked.last().folder, dir->filePath("readings"));
        // Each kind of file has its folder: a PDF saved elsewhere leaves the readings' one.
        env->messages.answers = {true};
        env->files.nextFiles = {dir->filePath("papers/john.pdf")};
        whenModal([](QWidget* modal) {
            auto* reading = qobject_cast<ReadingWindow*>(modal);
            QTest::mouseClick(reading->cmdPrint, Qt::LeftButton);
            QTest::mouseClick(reading->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(openReadingsForJohn()->button("cmdLifePath"), Qt::LeftButton);
        QVERIFY(QFile::exists(dir->filePath("papers/john.pdf")));
        restart();

        env->files.nextFiles = {QString()};
        QTest::mouseClick(openWindow("frmMain")->findChild<QPushButton*>("cmdOpen"),
                          Qt::LeftButton);
        QCOMPARE(env->files.asked.last().folder, dir->filePath("readings"));
        // A folder since removed is not offered.
        QVERIFY(QDir(dir->filePath("readings")).removeRecursively());
        env->files.nextFiles = {QString()};
        QTest::mouseClick(frmMain::loaded()->cmdOpen, Qt::LeftButton);
        QCOMPARE(env->files.asked.last().folder, QString());
    }

    void openRecentListsTheLastSavedReadings()
    {
        QVERIFY(recentItems().size() == 1 && !recentItems()[0]->isEnabled());
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            files.append(savedFile(QStringLiteral("p%1.num").arg(i),
                                   {QStringLiteral("P%1").arg(QChar('A' + i)), "", "LEE", "May",
                                    QString::number(i + 1), "1990"}));
            noteRecentReading(files.last());
        }
        // Saved from a reading window, with a name that has an access key's ampersand.
        frmNumerology* readings = openReadingsForJohn();
        const QString saved = dir->filePath("smith & son.num");
        env->files.nextFiles = {saved};
        whenModal([](QWidget* modal) {
            auto* reading = qobject_cast<ReadingWindow*>(modal);
            QTest::mouseClick(reading->cmdSave, Qt::LeftButton);
            QTest::mouseClick(reading->cmdBack, Qt::LeftButton);
        });
        QTest::mouseClick(readings->button("cmdBirthDay"), Qt::LeftButton);
        QVERIFY(QFile::remove(files[8])); // moved away since: left out
        restart();

        frmMain::instance()->show();
        const QList<QAction*> items = recentItems();
        QStringList texts;
        for (QAction* item : items)
            texts << item->text();
        QCOMPARE(texts, (QStringList{"&1 smith && son.num", "&2 p9.num", "&3 p7.num", "&4 p6.num",
                                     "&5 p5.num", "&6 p4.num", "&7 p3.num", "&8 p2.num"}));
        QCOMPARE(items[1]->toolTip(), QDir::toNativeSeparators(files[9]));

        items[1]->trigger();
        QVERIFY(frmNumerology::loaded() && frmNumerology::loaded()->isVisible());
        QCOMPARE(PersonRecord().firstName, QStringLiteral("PJ"));
        QCOMPARE(PersonRecord().day, QStringLiteral("10"));
        QVERIFY(env->messages.shown.isEmpty());
        QCOMPARE(recentReadings().first(), files[9]); // opened: at the head again
    }
};

QTEST_MAIN(TestRemembered)
#include "tst_remembered.moc"
