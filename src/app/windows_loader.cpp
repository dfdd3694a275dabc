// The program's side of the windows module: behind_start.h answered by loading it.
#include "app/behind_start.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "widgets/end_program.h"

namespace {

using OpenWindows = bool (*)(StartChoice, const QString&, const platform::Services&,
                             const std::function<void()>&, const std::function<void()>&);

// A function-local static, so it exists before connectWindows first assigns it and stays empty
// until then.
std::function<void()>& startWindow()
{
    static std::function<void()> show;
    return show;
}

} // namespace

void connectWindows(std::function<void()> showStart)
{
    startWindow() = std::move(showStart);
}

bool openBehindStart(StartChoice choice, const QString& savedReading)
{
    // Resolved on the first call and kept, a null result included, so later calls repeat the
    // missing-files message without looking again.
    static const auto open = reinterpret_cast<OpenWindows>(
        platform::resolveInModule(QStringLiteral("zorvane_windows"), "openWindowsBehindStart"));
    if (!open) {
        platform::messageBox().critical(missingFilesMessage);
        return false;
    }
    // The module receives this program's services, end action and start-window callback along with
    // the choice.
    return open(choice, savedReading, platform::services(), programEndAction(), startWindow());
}
