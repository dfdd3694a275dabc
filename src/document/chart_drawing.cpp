/*
 * Shared text and mark helpers for the chart page, all taking lengths in points. Fonts are built
 * at four pixels per point and drawn under a 0.25 scale, so each text helper saves the painter,
 * scales it, draws in box coordinates multiplied by four, then restores it. fitted and wrapped
 * shrink the size in half-point steps until the text fits or reaches the 7-point floor.
 */
#include "document/chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>

namespace chart {

namespace {

constexpr qreal smallest = 7;

} // namespace

QFont font(qreal points, QFont::Weight weight)
{
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setFamily(QStringLiteral("DejaVu Sans"));
    // Pixels of the painter's units, which are points: the same size on every device.
    f.setPixelSize(qRound(points * 4));
    f.setWeight(weight);
    return f;
}

void fitted(QPainter& p, const QRectF& box, const QString& text, qreal points, Qt::Alignment align,
            QFont::Weight weight)
{
    QFont f = font(points, weight);
    // A line too wide at 8.5 points steps to 8, 7.5 and 7, then stops; whatever still overflows at
    // 7 is elided.
    while (points > smallest && textWidth(text, points, weight) > box.width()) {
        points -= 0.5;
        f = font(points, weight);
    }
    p.save();
    p.setFont(f);
    p.scale(0.25, 0.25);
    const QRectF scaled(box.topLeft() * 4, box.size() * 4);
    p.drawText(scaled, int(align),
               QFontMetricsF(f).elidedText(text, Qt::ElideRight, scaled.width()));
    p.restore();
}

void wrapped(QPainter& p, const QRectF& box, const QString& text, qreal points, Qt::Alignment align)
{
    const int flags = int(align) | Qt::TextWordWrap;
    const QRectF scaled(box.topLeft() * 4, box.size() * 4);
    QFont f = font(points);
    // The measuring box is as wide as the target but 1e5 tall, so the height the wrapped text
    // wants is what gets compared with the box's.
    while (points > smallest &&
           QFontMetricsF(f)
                   .boundingRect(QRectF(QPointF(), QSizeF(scaled.width(), 1e5)), flags, text)
                   .height() > scaled.height()) {
        points -= 0.5;
        f = font(points);
    }
    p.save();
    p.setFont(f);
    p.scale(0.25, 0.25);
    p.drawText(scaled, flags, text);
    p.restore();
}

qreal textWidth(const QString& text, qreal points, QFont::Weight weight)
{
    return QFontMetricsF(font(points, weight)).horizontalAdvance(text) / 4;
}

qreal heading(QPainter& p, qreal x, qreal y, qreal width, const QString& text)
{
    QFont f = font(9, QFont::Bold);
    f.setCapitalization(QFont::AllUppercase);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.save();
    p.setFont(f);
    p.setPen(cyan);
    p.scale(0.25, 0.25);
    // 48 quarter-units make a 12-point band; the hairline lies 14 points down and the returned
    // body top 20 points down.
    p.drawText(QRectF(x * 4, y * 4, width * 4, 48), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
    p.setPen(QPen(hairline, 0.6));
    p.drawLine(QPointF(x, y + 14), QPointF(x + width, y + 14));
    return y + 20;
}

bool isMaster(int value)
{
    return value == 11 || value == 22;
}

void underlineMaster(QPainter& p, const QRectF& digits, qreal weight)
{
    p.save();
    p.setPen(QPen(ink, weight));
    p.drawLine(QPointF(digits.left(), digits.bottom()), QPointF(digits.right(), digits.bottom()));
    p.restore();
}

} // namespace chart
