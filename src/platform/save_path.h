#pragma once

#include "platform/file_dialog.h"

namespace platform {

// Asks for a file to save into, as the dialog's options say: a name typed without
// extension gets the default one, and with the overwrite flag an existing file is only
// chosen after the user agrees to replace it. Empty when the user backs out.
QString askSavePath(const FileDialogOptions& options);

constexpr int overwritePromptFlag = 0x2;

} // namespace platform
