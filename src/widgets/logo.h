#pragma once

#include <QPixmap>

class QPainter;

// The product's mark, drawn at any size.
QPixmap zorvaneLogo(int size);
// The mark into a square of size units from the painter's origin: for pictures of any kind.
void paintZorvaneLogo(QPainter& painter, qreal size);
