#pragma once

#include "reading/reading_text.h"

// The five bold dark-cyan pieces of most readings: heading with the number, explanation,
// interpretation, footer, and a closing pair of line breaks.
Reading numberReading(const QString& caption, const QString& heading, int headingBreaks,
                      const QString& explanation, const QString& interpretation);

// The end of the readings laid out in dark red lines: the footer and a closing pair of
// line breaks, not bold, in dark red.
ReadingText darkRedClosing();

// Line breaks after a heading: one in the Comprehensive Reading, two otherwise.
int headingBreaks(bool comprehensive);
