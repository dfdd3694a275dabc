#pragma once

#include "reading/reading_delivery.h"

#include <deque>

// Reading windows without a screen: each filled window is kept, in order, as it would
// have been shown.
class RecordedReadings : public ReadingWindows {
public:
    struct Window {
        QString name; // "frmDisp" or "frmSaveDocument"
        QString caption;
        RichTextModel text;
    };

    void showSingle(const Reading& reading) override;
    RichTextModel& collection() override;

    const std::deque<Window>& windows() const { return filled; }

private:
    // A deque, so the collection's text box stays where it is while windows are added.
    std::deque<Window> filled;
    qsizetype collectionIndex = -1;
};
