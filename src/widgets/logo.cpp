/*
 * Draws the product mark onto any painter at any size; zorvaneLogo supplies a transparent
 * antialiased pixmap for it.
 */
#include "widgets/logo.h"

#include <QPainter>
#include <QRadialGradient>

QPixmap zorvaneLogo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintZorvaneLogo(painter, size);
    return pixmap;
}

void paintZorvaneLogo(QPainter& painter, qreal size)
{
    // The outer save and restore leave the caller's pen, brush and transform as they were.
    painter.save();
    QRadialGradient glow(size * 0.35, size * 0.3, size * 0.8);
    glow.setColorAt(0, QColor(64, 196, 196));
    glow.setColorAt(1, QColor(0, 96, 104));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(0, 64, 72), size / 32.0));
    painter.drawEllipse(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92));
    // Nine dots round the rim, one for each root number.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 170));
    for (int i = 0; i < 9; ++i) {
        painter.save();
        // Nine turns of 40 degrees cover 360; the inner save and restore keep them from adding up.
        painter.translate(size / 2.0, size / 2.0);
        painter.rotate(i * 40.0);
        painter.drawEllipse(QPointF(0, -size * 0.36), size * 0.035, size * 0.035);
        painter.restore();
    }
    // The Z as a shape rather than a letter: no font to look up before the first window.
    painter.setBrush(Qt::white);
    // Scaling maps a 100-unit square onto the mark, so at size 96 the corner point 68,70 lands at
    // 65.28,67.2; the pen is still off from the dots, so the Z has no outline.
    painter.scale(size / 100.0, size / 100.0);
    painter.drawPolygon(QPolygonF({{34, 30},
                                   {68, 30},
                                   {68, 37},
                                   {45, 63},
                                   {68, 63},
                                   {68, 70},
                                   {32, 70},
                                   {32, 63},
                                   {55, 37},
                                   {34, 37}}));
    painter.restore();
}
