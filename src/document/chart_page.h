#pragma once

#include "numerology/chart.h"

#include <QByteArray>
#include <QSizeF>

class QPainter;
class QPagedPaintDevice;

// The chart page in points: the locale's paper (Letter where measurements are imperial,
// A4 elsewhere).
QSizeF chartPageSize();

// Draws the chart on a page of the given size, in the painter's units, which must be
// points: one painter draws it for the screen, the printer, PDF and pictures alike.
void paintChart(QPainter& painter, const QSizeF& page, const Chart& chart);

// Draws the chart filling the device's current page, whatever its resolution.
void paintChartPage(QPainter& painter, QPagedPaintDevice& device, const Chart& chart);

QByteArray chartPdf(const Chart& chart, const QString& title);
// PNG at the given pixels per point, or SVG; empty on a format it does not know.
QByteArray chartPicture(const Chart& chart, const QString& format, qreal pixelsPerPoint = 2);

// The chart's title: "Numerology chart for NAME".
QString chartTitle(const Chart& chart);
