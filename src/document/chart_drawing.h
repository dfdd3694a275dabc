#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// What every part of the chart page draws with: its colours, its type and its text boxes.
// Units are points.
namespace chart {

// The readings' dark cyan and dark red, the logo's yellow (which marks only what to look at
// first: today and the passion); ink and greys for the rest.
inline const QColor cyan(0x00, 0x80, 0x80);
inline const QColor red(0x80, 0x00, 0x00);
inline const QColor yellow(255, 236, 170);
inline const QColor ink(0x1d, 0x1d, 0x1f);
inline const QColor grey(0x4a, 0x4a, 0x4c);
inline const QColor hairline(0xc4, 0xc7, 0xcc);

QFont font(qreal points, QFont::Weight weight = QFont::Normal);

// One line in the box, smaller as needed down to 7 points, then elided.
void fitted(QPainter& p, const QRectF& box, const QString& text, qreal points,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
            QFont::Weight weight = QFont::Normal);
// Wrapped text in the box, smaller as needed down to 7 points.
void wrapped(QPainter& p, const QRectF& box, const QString& text, qreal points,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// The width of one line of text, in points.
qreal textWidth(const QString& text, qreal points, QFont::Weight weight = QFont::Normal);

// A section's heading in small capitals over a hairline; returns the top of its body.
qreal heading(QPainter& p, qreal x, qreal y, qreal width, const QString& text);

bool isMaster(int value);
// The rule under a master number drawn in the box, as wide as its digits.
void underlineMaster(QPainter& p, const QRectF& digits, qreal weight);

} // namespace chart
