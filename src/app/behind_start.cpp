#include "app/behind_start.h"

#include "dictionary/location.h"
#include "dictionary_windows/mdi.h"
#include "platform/services.h"
#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"

#include <QFile>

namespace {

// The names typed in the entry window stay, as with File > Back, so that a file that is
// not a saved reading costs nothing.
void openSavedReadingOf(const QString& path)
{
    MDI::unload();
    frmNumerology::unload();
    frmMain* entry = frmMain::instance();
    entry->show();
    entry->openSavedReading(path);
    QWidget* front = frmNumerology::loaded();
    if (!front)
        front = entry;
    front->raise();
    front->activateWindow();
}

} // namespace

bool openBehindStart(StartChoice choice, const QString& savedReading)
{
    if (choice == StartChoice::Readings) {
        if (savedReading.isEmpty())
            frmMain::instance()->show();
        else
            openSavedReadingOf(savedReading);
        return true;
    }
    if (!QFile::exists(dictionaryPath())) {
        platform::messageBox().critical(missingFilesMessage);
        return false;
    }
    MDI::showDictionary();
    return true;
}

void connectWindows(std::function<void()> showStart)
{
    MDI::backAction = std::move(showStart);
}
