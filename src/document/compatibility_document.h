#pragma once

#include "numerology/compatibility.h"

#include <QByteArray>
#include <QRectF>

class QPainter;
class QTextDocument;

// The title of a compatibility reading: "Compatibility of ANNA LEE and JOHN SMITH".
QString compatibilityTitle(const Compatibility& compatibility);

// The size the drawing of the pairs takes, in points.
inline constexpr qreal pairsWidth = 400;
inline constexpr qreal pairsHeight = 190;

// The two people's core numbers side by side, each pair joined by a line whose weight and
// dashes tell its rating, with a key; drawn from the painter's origin, in points.
void paintPairs(QPainter& painter, const Compatibility& compatibility);

// The whole reading as a document: the two people, the drawing, each pair with its
// paragraph, and the overall picture.
void renderCompatibility(const Compatibility& compatibility, QTextDocument& document);
QByteArray compatibilityPdf(const Compatibility& compatibility);
