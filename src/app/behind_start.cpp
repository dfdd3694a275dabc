#include "app/behind_start.h"

#include "dictionary/location.h"
#include "dictionary_windows/mdi.h"
#include "platform/services.h"
#include "reading_windows/frm_main.h"

#include <QFile>

bool openBehindStart(StartChoice choice)
{
    if (choice == StartChoice::Readings) {
        frmMain::instance()->show();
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
