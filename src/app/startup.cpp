#include "app/startup.h"

#include "app/behind_start.h"
#include "app/frm_at_first.h"
#include "app/single_instance.h"
#include "common/update_reminder.h"
#include "platform/services.h"
#include "widgets/end_program.h"

bool startUp(SingleInstance& instance)
{
    connectWindows([] { frmAtFirst::instance()->show(); });
    if (!instance.acquire()) {
        platform::messageBox().information(QStringLiteral("Application is already running"));
        EndProgram();
        return false;
    }
    UpdateReminder();
    frmAtFirst::instance()->show();
    return true;
}
