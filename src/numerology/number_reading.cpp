/*
 * Builds the shared reading layouts: a five-piece reading where the caller picks the breaks after
 * the heading and each later piece gets two, a dark red closing of footer and breaks, and the
 * shorter heading gap of the Comprehensive Reading.
 */
#include "numerology/number_reading.h"

namespace {

QString breaks(int count)
{
    return lineBreak.repeated(count);
}

} // namespace

Reading numberReading(const QString& caption, const QString& heading, int headingBreaks,
                      const QString& explanation, const QString& interpretation)
{
    return {caption,
            {{heading + breaks(headingBreaks)},
             {explanation + breaks(2)},
             {interpretation + breaks(2)},
             {ReportFooter() + breaks(2)},
             {breaks(2)}}};
}

ReadingText darkRedClosing()
{
    return {{ReportFooter() + breaks(2), false, colors::darkRed},
            {breaks(2), false, colors::darkRed}};
}

int headingBreaks(bool comprehensive)
{
    return comprehensive ? 1 : 2;
}
