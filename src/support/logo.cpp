/*
 * Paints the product mark into a transparent square pixmap.
 */
#include "support/logo.h"

#include <QPainter>
#include <QRadialGradient>

QPixmap zorvaneLogo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 96 the disc spans 3.84 to 92.16 with a 3-pixel outline.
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
        // Each dot is drawn in a frame moved to the centre and turned by 40 degrees times i, so
        // nine steps cover 360 degrees; save and restore keep the turns from adding up.
        painter.translate(size / 2.0, size / 2.0);
        painter.rotate(i * 40.0);
        painter.drawEllipse(QPointF(0, -size * 0.36), size * 0.035, size * 0.035);
        painter.restore();
    }
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(int(size * 0.5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    return pixmap;
}
