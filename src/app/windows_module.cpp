// The windows behind the start choice as a module of their own, loaded when the user
// proceeds: the start window then needs none of their libraries. The module keeps its
// own copy of the lower rooms, so the program hands it the state they share.
#include "app/behind_start.h"
#include "app/desktop_services.h"
#include "platform/services.h"
#include "widgets/end_program.h"

extern "C" Q_DECL_EXPORT bool openWindowsBehindStart(StartChoice choice,
                                                     const QString& savedReading,
                                                     const platform::Services& services,
                                                     const std::function<void()>& endProgram,
                                                     const std::function<void()>& showStart)
{
    platform::services() = services;
    platform::installWindowServices();
    programEndAction() = endProgram;
    connectWindows(showStart);
    return openBehindStart(choice, savedReading);
}
