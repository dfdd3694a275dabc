/*
 * Records window contents instead of showing them: each single reading adds a new frmDisp entry,
 * while the collection entry is created once and then reused.
 */
#include "reading/recorded_readings.h"

void RecordedReadings::showSingle(const Reading& reading)
{
    const QString caption = reading.caption.isEmpty() ? readingWindowTitle : reading.caption;
    Window window{QStringLiteral("frmDisp"), caption, {}};
    window.text.append(reading.text);
    filled.push_back(window);
}

RichTextModel& RecordedReadings::collection()
{
    if (collectionIndex < 0) {
        collectionIndex = qsizetype(filled.size());
        filled.push_back({QStringLiteral("frmSaveDocument"), readingWindowTitle, {}});
    }
    return filled[size_t(collectionIndex)].text;
}
