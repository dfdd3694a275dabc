#pragma once

#include "reading/reading_delivery.h"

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

    const QList<Window>& windows() const { return filled; }

private:
    QList<Window> filled;
    qsizetype collectionIndex = -1;
};
