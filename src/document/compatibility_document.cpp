/*
 * Builds the compatibility reading. paintPairs draws the two people's paired numbers, each pair
 * joined by a line whose weight and dash give its rating, followed by a key. renderCompatibility
 * paints that drawing into an image, registers it as a document resource and writes HTML around
 * it: the title, both births, a section for each pair and a closing summary. compatibilityPdf lays
 * the resulting document out as a PDF through documentPdf.
 */
#include "document/compatibility_document.h"

#include "document/chart_drawing.h"
#include "document/pdf_export.h"
#include "document/reading_document.h"
#include "reading/reading_text.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

using namespace chart;

namespace {

// How a rating's line is drawn: heavier and fuller for a better fit, never by colour alone.
QPen ratingPen(PairRating rating)
{
    // Natural gets a solid 3-point line and Compatible a solid 1.4-point one. Neutral is dashed
    // grey and Challenging is dotted red, so weight and dash tell them apart in grey print. A
    // value outside these cases gets a default pen.
    switch (rating) {
    case PairRating::Natural:
        return QPen(ink, 3);
    case PairRating::Compatible:
        return QPen(ink, 1.4);
    case PairRating::Neutral:
        return QPen(grey, 1.2, Qt::DashLine);
    case PairRating::Challenging:
        return QPen(red, 1.4, Qt::DotLine);
    }
    return {};
}

QString birth(const PersonFields& person)
{
    // Day, month and year as they are stored in the person's fields, joined by spaces.
    return QStringLiteral("%1 %2 %3").arg(person.day, person.month, person.year);
}

// A white rounded box with the value in 13-point bold. A master number is underlined within an
// inset of the box.
void drawValue(QPainter& p, const QRectF& box, int value)
{
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 4, 4);
    p.setPen(ink);
    fitted(p, box, QString::number(value), 13, Qt::AlignCenter, QFont::Bold);
    if (isMaster(value))
        underlineMaster(p, box.adjusted(8, 4, -8, -5), 0.8);
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A heading for the pair, its explanation in italics, its paragraph, then one paragraph for each
// master-number note. Every piece of text is HTML-escaped.
QString pairHtml(const PairReading& pair, const Compatibility& c)
{
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(coloredHtml(escaped(pairHeading(pair, c)), colors::darkCyan));
    html += QStringLiteral("<p><i>%1</i></p><p>%2</p>")
                .arg(escaped(pair.explanation), escaped(pair.paragraph));
    for (const QString& master : pair.masters)
        html += QStringLiteral("<p>%1</p>").arg(escaped(master));
    return html;
}

} // namespace

QString compatibilityTitle(const Compatibility& c)
{
    return QStringLiteral("Compatibility of %1 and %2")
        .arg(displayName(c.first), displayName(c.second));
}

void paintPairs(QPainter& p, const Compatibility& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Box width, row pitch, the x of the two value columns, and the first row's top. Boxes are row
    // − 6 high, leaving 6 points between rows.
    constexpr qreal box = 34, row = 26, left = 130, right = 236, top = 22;
    p.setPen(ink);
    // The first name is right-aligned to end at the first column's right edge. The second starts
    // at the second column's left edge.
    fitted(p, QRectF(0, 0, left + box, 14), displayName(c.first), 9,
           Qt::AlignRight | Qt::AlignVCenter, QFont::Bold);
    fitted(p, QRectF(right, 0, pairsWidth - right, 14), displayName(c.second), 9,
           Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    for (int i = 0; i < c.pairs.size(); ++i) {
        const PairReading& pair = c.pairs[i];
        // Row i sits at top + 26 × i: with three pairs, the rows start at 22, 48 and 74.
        const qreal y = top + i * row;
        const QRectF one(left, y, box, row - 6), other(right, y, box, row - 6);
        p.setPen(ratingPen(pair.rating));
        // The line runs from the first box's right edge to the second box's left edge, level with
        // their centres.
        p.drawLine(QPointF(one.right(), one.center().y()),
                   QPointF(other.left(), other.center().y()));
        drawValue(p, one, pair.first);
        drawValue(p, other, pair.second);
        p.setPen(grey);
        // The pair's title sits right-aligned left of the boxes, and the rating name sits to the
        // right of the second box.
        fitted(p, QRectF(0, y, left - 8, row - 6), pair.title, 8.5,
               Qt::AlignRight | Qt::AlignVCenter);
        fitted(p, QRectF(other.right() + 8, y, pairsWidth - other.right() - 8, row - 6),
               ratingName(pair.rating), 8, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The key: each kind of line with its name.
    const qreal keyTop = top + c.pairs.size() * row + 4;
    // The key places PairRating(0) through PairRating(3) each in a quarter of the width, as a
    // 24-point sample line followed by the rating's name.
    for (int i = 0; i < 4; ++i) {
        const qreal x = i * (pairsWidth / 4);
        p.setPen(ratingPen(PairRating(i)));
        p.drawLine(QPointF(x, keyTop + 6), QPointF(x + 24, keyTop + 6));
        p.setPen(grey);
        fitted(p, QRectF(x + 28, keyTop, pairsWidth / 4 - 30, 12), ratingName(PairRating(i)), 7.5);
    }
    p.restore();
}

void renderCompatibility(const Compatibility& c, QTextDocument& document)
{
    // The drawing rides in the document as a picture at three times its size, crisp on a
    // screen of double density and in print.
    constexpr qreal scale = 3;
    // With its transparency kept, the picture goes into a PDF without lossy compression.
    QImage drawing(QSizeF(pairsWidth * scale, pairsHeight * scale).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so only what paintPairs draws is opaque.
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        // Scaling by 3 lets paintPairs keep drawing in points.
        painter.scale(scale, scale);
        paintPairs(painter, c);
    }
    // A ratio of 3 × 72 / 96 = 2.25 makes the 1200-pixel-wide image count as 1200 / 2.25 ≈ 533
    // logical pixels. At the document's 96 dpi layout, that is 400 points, its drawn size.
    drawing.setDevicePixelRatio(scale * 72 / 96);
    // The name "pairs.png" is the key that the img tag below refers to.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pairs.png")), drawing);

    QString html = QStringLiteral("<h2>%1</h2><p>%2, born %3<br>%4, born %5</p>")
                       .arg(coloredHtml(escaped(compatibilityTitle(c)), colors::darkCyan),
                            escaped(displayName(c.first)), escaped(birth(c.first)),
                            escaped(displayName(c.second)), escaped(birth(c.second)));
    html += QStringLiteral("<p align=\"center\"><img src=\"pairs.png\"></p>");
    for (const PairReading& pair : c.pairs)
        html += pairHtml(pair, c);
    // The closing section gives the rating counts and shared numbers on two lines, then the
    // closing paragraph.
    html += QStringLiteral("<h3>%1</h3><p>%2<br>%3</p><p>%4</p>")
                .arg(coloredHtml(QStringLiteral("The overall picture"), colors::darkCyan),
                     escaped(ratingCounts(c)), escaped(sharedNumbers(c)), escaped(c.closing));
    document.setHtml(html);
}

QByteArray compatibilityPdf(const Compatibility& c)
{
    QTextDocument document;
    renderCompatibility(c, document);
    return documentPdf(document, compatibilityTitle(c));
}
