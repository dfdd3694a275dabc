#include "reading/recorded_readings.h"

void RecordedReadings::showSingle(const Reading& reading)
{
    Window window{QStringLiteral("frmDisp"), reading.caption, {}};
    window.text.append(reading.text);
    filled.append(window);
}

RichTextModel& RecordedReadings::collection()
{
    if (collectionIndex < 0) {
        collectionIndex = filled.size();
        filled.append(
            {QStringLiteral("frmSaveDocument"), QStringLiteral("QV Pellara Software"), {}});
    }
    return filled[collectionIndex].text;
}
