#pragma once

#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/online_check.h"
#include "platform/printer.h"
#include "platform/web_search.h"

namespace platform {

// Every call to the desktop goes through these. The program installs the desktop
// implementations at start-up; tests install their doubles.
struct Services {
    MessageBox* messageBox = nullptr;
    FileDialog* fileDialog = nullptr;
    Clock* clock = nullptr;
    Launcher* launcher = nullptr;
    Printer* printer = nullptr;
    OnlineCheck* onlineCheck = nullptr;
    WebSearch* webSearch = nullptr;
};

Services& services();

inline MessageBox& messageBox()
{
    return *services().messageBox;
}
inline FileDialog& fileDialog()
{
    return *services().fileDialog;
}
inline Clock& clock()
{
    return *services().clock;
}
inline Launcher& launcher()
{
    return *services().launcher;
}
inline Printer& printer()
{
    return *services().printer;
}
inline OnlineCheck& onlineCheck()
{
    return *services().onlineCheck;
}
inline WebSearch& webSearch()
{
    return *services().webSearch;
}

} // namespace platform
