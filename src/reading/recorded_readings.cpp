#include "reading/recorded_readings.h"

void RecordedReadings::showSingle(const Reading& reading)
{
    const QString caption = reading.caption.isEmpty() ? readingWindowTitle : reading.caption;
    Window window{QStringLiteral("frmDisp"), caption, {}};
    window.text.append(reading.text);
    filled.append(window);
}

RichTextModel& RecordedReadings::collection()
{
    if (collectionIndex < 0) {
        collectionIndex = filled.size();
        filled.append({QStringLiteral("frmSaveDocument"), readingWindowTitle, {}});
    }
    return filled[collectionIndex].text;
}
