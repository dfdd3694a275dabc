#pragma once

#include "numerology/chart.h"

#include <QRectF>

class QPainter;

// The life from birth to chartLastAge on the chart page: Pinnacles, Challenges, Life Path
// periods and the Essence year by year, with this year marked. Draws from y across the
// area's width, timelineHeight points down.
inline constexpr qreal timelineHeight = 144;
void paintTimeline(QPainter& p, const QRectF& area, qreal y, const Chart& chart);
