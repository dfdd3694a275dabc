#include "app/startup.h"

#include "app/behind_start.h"
#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "common/update_reminder.h"
#include "platform/services.h"
#include "widgets/end_program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Runs the step once the dialog hides, from the event loop rather than inside its hiding.
class AfterHidden : public QObject {
public:
    AfterHidden(QWidget* dialog, std::function<void()> step)
        : QObject(dialog)
        , step(std::move(step))
    {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            QTimer::singleShot(0, qApp, step);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> step;
};

// A dialog the user is in (a reading, a question) is not pulled away from them.
void whenNoDialog(const std::function<void()>& step)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return step();
    dialog->raise();
    dialog->activateWindow();
    new AfterHidden(dialog, [step] { whenNoDialog(step); });
}

} // namespace

void openSavedReadingFile(const QString& path)
{
    whenNoDialog([path] {
        if (openBehindStart(StartChoice::Readings, path))
            frmAtFirst::unload();
        else if (!frmAtFirst::loaded())
            frmAtFirst::instance()->show(); // never a running program without a window
    });
}

bool startUp(SingleInstance& instance, const QString& savedReading)
{
    connectWindows([] { frmAtFirst::instance()->show(); });
    if (!instance.acquire()) {
        if (!savedReading.isEmpty() && instance.handOver(savedReading))
            return false;
        platform::messageBox().information(QStringLiteral("Application is already running"));
        EndProgram();
        return false;
    }
    instance.listen(openSavedReadingFile);
    UpdateReminder();
    if (savedReading.isEmpty())
        frmAtFirst::instance()->show();
    else
        openSavedReadingFile(savedReading);
    return true;
}
