/*
 * A copy that cannot take the lock says so, ends everything and returns false; otherwise the
 * update reminder runs before the first window shows.
 */
#include "shell/startup.h"

#include "platform/services.h"
#include "shell/end_program.h"
#include "shell/frm_at_first.h"
#include "shell/single_instance.h"
#include "shell/update_reminder.h"

bool startUp(SingleInstance& instance)
{
    if (!instance.acquire()) {
        platform::messageBox().information(QStringLiteral("Application is already running"));
        EndProgram();
        return false;
    }
    UpdateReminder();
    frmAtFirst::instance()->show();
    return true;
}
