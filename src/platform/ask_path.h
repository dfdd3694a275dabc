#pragma once

#include "platform/file_dialog.h"

namespace platform {

// Both open the dialog in the folder last used for files of its kind (its default
// extension) and remember the folder of the file chosen. Empty when the user backs out.
QString askOpenPath(FileDialogOptions options);
// A name typed without extension gets the default one, and with the overwrite flag an
// existing file is only chosen after the user agrees to replace it.
QString askSavePath(FileDialogOptions options);

constexpr int overwritePromptFlag = 0x2;

} // namespace platform
