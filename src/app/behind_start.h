#pragma once

#include <QString>
#include <functional>

// The options of the start choice, in their order.
enum class StartChoice { Readings, Dictionary };

inline const QString missingFilesMessage =
    QStringLiteral("Files Needed To Run ZI Vire Zodiduvuvo Zeruriruvi Is Missing\r"
                   "Please Reinstall Software.");

// Opens the windows of a choice: the entry window, or the dictionary when its file is
// there. False, the user told why, when they cannot open. With a saved reading, the
// readings open on it as Open does, whatever was open before making way.
bool openBehindStart(StartChoice choice, const QString& savedReading = {});

// Ties the windows behind the start choice to it: Back from the dictionary calls showStart.
void connectWindows(std::function<void()> showStart);
