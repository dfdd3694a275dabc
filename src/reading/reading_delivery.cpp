/*
 * Routes a reading: nothing happens when there is none, it is appended to the collection in
 * Comprehensive Reading mode unless it is a notice, and otherwise it gets its own window.
 */
#include "reading/reading_delivery.h"

void deliverReading(const std::optional<Reading>& reading, bool comprehensiveMode,
                    ReadingWindows& windows)
{
    if (!reading)
        return;
    if (comprehensiveMode && !reading->notice)
        windows.collection().append(reading->text);
    else
        windows.showSingle(*reading);
}
