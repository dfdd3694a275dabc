#pragma once

#include "reading/reading_text.h"
#include "reading/rich_text_model.h"

#include <optional>

// The two reading windows as a number sees them.
class ReadingWindows {
public:
    virtual ~ReadingWindows() = default;
    // frmDisp: loaded empty, the caption set, the reading appended, shown until closed.
    virtual void showSingle(const Reading& reading) = 0;
    // The text box of frmSaveDocument, loaded if it is not.
    virtual RichTextModel& collection() = 0;
};

// Sends a reading where the mode says: into the collection during the Comprehensive
// Reading (no caption, nothing shown), otherwise, and always for a notice, to a window
// of its own.
void deliverReading(const std::optional<Reading>& reading, bool comprehensiveMode,
                    ReadingWindows& windows);
