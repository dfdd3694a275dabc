#include "app/startup.h"

#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "common/update_reminder.h"
#include "dictionary_windows/mdi.h"
#include "platform/services.h"
#include "widgets/end_program.h"

void connectWindows()
{
    MDI::backAction = [] { frmAtFirst::instance()->show(); };
}

bool startUp(SingleInstance& instance)
{
    connectWindows();
    if (!instance.acquire()) {
        platform::messageBox().information(QStringLiteral("Application is already running"));
        EndProgram();
        return false;
    }
    UpdateReminder();
    frmAtFirst::instance()->show();
    return true;
}
