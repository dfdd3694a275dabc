/*
 * Lays out and paints the one-page numerology chart, and turns it into PDF, SVG or PNG bytes.
 * paintChart fills the page white, then stacks the header, core cards, other-numbers table,
 * timeline and three lower panels top to bottom; each helper takes the current y and returns where
 * the next section may start. All drawing is in points on a page sized by chartPageSize.
 * paintChartPage scales that page to a printer sheet, while chartPicture scales it to image pixels
 * or writes it to an SVG at 72 units per inch.
 */
#include "document/chart_page.h"

#include "document/chart_drawing.h"
#include "document/chart_timeline.h"
#include "document/pdf_export.h"
#include "numerology/helpers.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

using namespace chart;

namespace {

constexpr qreal margin = 30;
constexpr qreal columnGap = 8;
constexpr qreal cardHeight = 82;
constexpr qreal tableRow = 20;
constexpr qreal lowerHeight = 130;
constexpr qreal footerHeight = 24;
constexpr qreal headerHeight = 50;
const QLocale english(QLocale::English);

// The left edge of one of the page's three columns, shared by the cards and the panels.
qreal column(const QRectF& area, int index)
{
    // Columns are a third of the width plus one gap apart: in an area 540 wide each column is (540
    // - 16) / 3 = 174.67 wide, and column 1 starts 548 / 3 = 182.67 in, exactly one width and one
    // 8-point gap after column 0.
    return area.left() + index * (area.width() + columnGap) / 3;
}

qreal columnWidth(const QRectF& area)
{
    return (area.width() - 2 * columnGap) / 3;
}

qreal header(QPainter& p, const QRectF& area, const Chart& chart)
{
    p.setPen(ink);
    // The name's box stops 130 points short of the right edge, leaving room for the 112-point tag
    // drawn beside it.
    fitted(p, QRectF(area.left(), area.top(), area.width() - 130, 26), displayName(chart.person),
           22, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    const QRectF tag(area.right() - 112, area.top() + 4, 112, 18);
    p.setPen(QPen(cyan, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tag, 9, 9);
    p.setPen(cyan);
    fitted(p, tag, QStringLiteral("Numerology chart"), 9, Qt::AlignCenter, QFont::DemiBold);
    p.setPen(grey);
    // The four-string arg fills %1 to %4 in one pass; the two later calls then take the lowest
    // markers left, %5 for the age and %6 for the year drawn.
    const QString line = QStringLiteral("Born %1 %2 %3   \u00b7   Drawn %4   \u00b7   Age %5 in %6")
                             .arg(chart.person.day, chart.person.month, chart.person.year,
                                  english.toString(chart.today, QStringLiteral("d MMMM yyyy")))
                             .arg(chart.age)
                             .arg(chart.today.year());
    fitted(p, QRectF(area.left(), area.top() + 28, area.width(), 14), line, 10);
    p.setPen(QPen(cyan, 1.4));
    p.drawLine(QPointF(area.left(), area.top() + 48), QPointF(area.right(), area.top() + 48));
    return area.top() + headerHeight;
}

void coreCard(QPainter& p, const QRectF& card, const ChartNumber& number)
{
    p.setPen(QPen(hairline, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 5, 5);
    const QRectF inner = card.adjusted(9, 7, -9, -5);
    p.setPen(cyan);
    fitted(p, QRectF(inner.left(), inner.top(), inner.width(), 10), number.title.toUpper(), 8,
           Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    p.setPen(ink);
    const QRectF numeral(inner.left(), inner.top() + 12, 52, 32);
    // The numeral box is 52 points wide, so fitted may shrink a two-digit 32-point value to fit;
    // the keynote starts 56 points in, clear of it.
    fitted(p, numeral, number.value, 32, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    if (isMaster(number.value.toInt())) {
        // A master number keeps its two digits: marked by a rule and a word, not by colour.
        const qreal width = textWidth(number.value, 32, QFont::Bold);
        underlineMaster(p, QRectF(numeral.left(), numeral.top(), width, numeral.height() + 1), 1.2);
        fitted(p, QRectF(numeral.left(), numeral.bottom() + 2, 52, 8), QStringLiteral("master"), 7,
               Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    }
    wrapped(p, QRectF(inner.left() + 56, inner.top() + 13, inner.width() - 56, 36), number.keynote,
            9);
    p.setPen(grey);
    const QString working = workingLine(number.working);
    // Bottom-aligned in the card's last 19 points; when the number has a method, it leads as
    // "method: working".
    wrapped(p, QRectF(inner.left(), inner.bottom() - 19, inner.width(), 19),
            number.method.isEmpty() ? working : number.method + QStringLiteral(": ") + working, 7.5,
            Qt::AlignLeft | Qt::AlignBottom);
}

qreal coreNumbers(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    y = heading(p, area.left(), y, area.width(), QStringLiteral("Core numbers"));
    // Cards fill rows of three: card 4 goes to column 1 of the second row, one card height and one
    // gap below the first.
    for (int i = 0; i < chart.core.size(); ++i)
        coreCard(p,
                 QRectF(column(area, i % 3), y + (i / 3) * (cardHeight + columnGap),
                        columnWidth(area), cardHeight),
                 chart.core[i]);
    // Two rows of cards are reserved whatever the count, matching the core height paintChart
    // budgets.
    return y + 2 * cardHeight + columnGap;
}

void tableRowOf(QPainter& p, const QRectF& cell, const ChartNumber& number)
{
    const QString working = workingLine(number.working);
    // With both a method and a working the row shows "method: working"; with only one of them,
    // just that one.
    const QString shown = number.method.isEmpty() ? working
                          : working.isEmpty()     ? number.method
                                                  : number.method + QStringLiteral(": ") + working;
    // A value of "none" is drawn in grey at 8.5 points and normal weight, so it reads as an
    // absence rather than a number.
    const bool none = number.value == u"none";
    p.setPen(ink);
    fitted(p, QRectF(cell.left(), cell.top(), 86, cell.height()), number.title, 8.5);
    // The value's box is its bold 11-point width plus 2, but never under 26 points; the
    // description starts at the 118-point minimum unless that width exceeds 26, since only then is
    // 92 + width past 118.
    const QRectF value(cell.left() + 90, cell.top(),
                       qMax(26.0, textWidth(number.value, 11, QFont::Bold) + 2), cell.height());
    p.setPen(none ? grey : ink);
    fitted(p, value, number.value, none ? 8.5 : 11, Qt::AlignLeft | Qt::AlignVCenter,
           none ? QFont::Normal : QFont::Bold);
    if (isMaster(number.value.toInt()))
        underlineMaster(p,
                        QRectF(value.left(), value.top(), textWidth(number.value, 11, QFont::Bold),
                               value.height() - 4),
                        0.8);
    // A long value (the Karmic Lessons' list) pushes what is said of it along.
    const qreal from = qMax(118.0, 92 + textWidth(number.value, 11, QFont::Bold));
    p.setPen(grey);
    wrapped(p, QRectF(cell.left() + from, cell.top() + 1, cell.width() - from, cell.height() - 2),
            shown, 7, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(hairline, 0.4));
    p.drawLine(cell.bottomLeft(), cell.bottomRight());
}

qreal otherNumbers(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    y = heading(p, area.left(), y, area.width(), QStringLiteral("The other numbers"));
    // The right part holds the longer workings of the numbers of the year, month and day.
    const qreal left = area.width() * 0.42;
    // Rows are half the count rounded up: 11 numbers give 6 rows, with numbers 0 to 5 on the left
    // and 6 to 10 on the right in rows 0 to 4.
    const int rows = int(chart.others.size() + 1) / 2;
    for (int i = 0; i < chart.others.size(); ++i) {
        const bool right = i >= rows;
        const QRectF cell(right ? area.left() + left + 16 : area.left(), y + (i % rows) * tableRow,
                          right ? area.width() - left - 16 : left, tableRow);
        tableRowOf(p, cell, chart.others[i]);
    }
    return y + rows * tableRow;
}

void letterGrid(QPainter& p, const QRectF& box, const Chart& chart)
{
    constexpr qreal gap = 3, size = 27;
    for (int value = 1; value <= 9; ++value) {
        // Values run left to right, top to bottom: 5 is (5 - 1) % 3 = 1 across and (5 - 1) / 3 = 1
        // down, the centre cell.
        const QRectF cell(box.left() + ((value - 1) % 3) * (size + gap),
                          box.top() + ((value - 1) / 3) * (size + gap), size, size);
        const int count = chart.letters[value];
        const bool passion = value == chart.hiddenPassion;
        p.setBrush(passion ? yellow : QColor(Qt::white));
        // A value no letter carries gets a dashed border and an en dash for its count; the Hidden
        // Passion gets the yellow fill and a 2-point border.
        p.setPen(QPen(ink, passion ? 2.0 : 0.7, count == 0 ? Qt::DashLine : Qt::SolidLine));
        p.drawRect(cell);
        p.setPen(grey);
        fitted(p, QRectF(cell.left() + 2.5, cell.top() + 1.5, 10, 8), QString::number(value), 7,
               Qt::AlignLeft | Qt::AlignTop);
        p.setPen(ink);
        fitted(p, cell.adjusted(0, 3, 0, -3),
               count == 0 ? QStringLiteral("\u2013") : QString::number(count), 14, Qt::AlignCenter,
               QFont::Bold);
    }
    // The key beside the grid says what the marks mean.
    const qreal grid = 3 * size + 2 * gap;
    // Splitting on an empty string with empty parts skipped gives one string per character, so
    // ties "AE" read "A, E".
    const QString ties =
        chart.hiddenPassionTies.isEmpty()
            ? QString()
            : QStringLiteral(" (%1 as often: the first in your name counts)")
                  .arg(QStringList(chart.hiddenPassionTies.split(QString(), Qt::SkipEmptyParts))
                           .join(QStringLiteral(", ")));
    p.setPen(grey);
    wrapped(p, QRectF(box.left() + grid + 8, box.top(), box.width() - grid - 8, box.height()),
            QStringLiteral("Corner: a value. Centre: how many letters of your name carry it. "
                           "Dashed: a Karmic Lesson. Bold, shaded: the Hidden Passion, the value "
                           "of %1, your most frequent letter%2.")
                .arg(chart.hiddenPassionLetter)
                .arg(ties),
            7.5);
}

void planeBars(QPainter& p, const QRectF& box, const Chart& chart)
{
    constexpr qreal row = 23;
    for (int i = 0; i < chart.planes.planes.size(); ++i) {
        const PlaneShare& plane = chart.planes.planes[i];
        // The dominant plane gets its name in bold, ", leads" after its figures and a solid ink
        // bar; the others get a grey bar.
        const bool leads = plane.name == chart.planes.dominant;
        const qreal top = box.top() + i * row;
        p.setPen(ink);
        fitted(p, QRectF(box.left(), top, 58, 10), plane.name, 8.5,
               Qt::AlignLeft | Qt::AlignVCenter, leads ? QFont::Bold : QFont::Normal);
        p.setPen(grey);
        fitted(p, QRectF(box.left() + 58, top, box.width() - 58, 10),
               QStringLiteral("%1 of %2 \u00b7 %3% \u00b7 %4%5")
                   .arg(plane.letters)
                   .arg(chart.planes.characters)
                   .arg(plane.percent)
                   .arg(plane.rating, leads ? QStringLiteral(", leads") : QString()),
               7.5, Qt::AlignRight | Qt::AlignVCenter);
        const QRectF track(box.left(), top + 12, box.width(), 6);
        // Maps a percentage onto the track, clamped to 0 to 100 so a share or threshold out of
        // range stays inside it: 50 on a 170-point track lands 85 points in.
        const auto at = [&](int percent) {
            return track.left() + track.width() * qBound(0, percent, 100) / 100.0;
        };
        p.setPen(QPen(ink, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(track);
        p.setPen(Qt::NoPen);
        p.setBrush(leads ? ink : QColor(0x9a, 0xa0, 0xa6));
        p.drawRect(QRectF(track.topLeft(), QPointF(at(plane.percent), track.bottom())));
        // Ticks where this plane's share starts to count as average and as strong.
        p.setPen(QPen(ink, 0.8));
        for (int share : {plane.averageFrom, plane.strongFrom})
            p.drawLine(QPointF(at(share), track.top() - 2), QPointF(at(share), track.bottom() + 2));
    }
    p.setPen(grey);
    // The key starts four rows down, below the bars of four planes.
    wrapped(p, QRectF(box.left(), box.top() + 4 * row, box.width(), box.height() - 4 * row),
            QStringLiteral("Ticks: where each plane's share counts as average, then strong."), 7.5);
}

void recurringLines(QPainter& p, const QRectF& box, const Chart& chart)
{
    qreal height = 0;
    // With nothing recurring, a fixed 22-point note takes the list's place; otherwise each line
    // gets 24 points, capped at the panel's height. Either way, the "Twice" line follows 4 points
    // below.
    if (chart.recurring.isEmpty()) {
        p.setPen(grey);
        height = 22;
        wrapped(p, QRectF(box.topLeft(), QSizeF(box.width(), height)),
                QStringLiteral("No value appears in three or more of your numbers."), 8);
    } else {
        p.setPen(ink);
        height = qMin(box.height(), 24.0 * chart.recurring.size());
        wrapped(p, QRectF(box.topLeft(), QSizeF(box.width(), height)),
                chart.recurring.join(QStringLiteral(".\n")) + QLatin1Char('.'), 9);
    }
    if (chart.twice.isEmpty())
        return;
    p.setPen(grey);
    wrapped(p, box.adjusted(0, height + 4, 0, 0),
            QStringLiteral("Twice: ") + chart.twice.join(QStringLiteral("; ")) + QLatin1Char('.'),
            8);
}

qreal lowerPanels(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    const QString titles[] = {QStringLiteral("Letters of your name"),
                              QStringLiteral("Planes of expression"),
                              QStringLiteral("Recurring numbers")};
    qreal body = y;
    // All three headings share one y, so body ends as the common top of every panel's body, 20
    // points down.
    for (int i = 0; i < 3; ++i)
        body = heading(p, column(area, i), y, columnWidth(area), titles[i]);
    const auto panel = [&](int i) {
        // Each panel fills what is left of the 130-point band: 130 - 20 - 2 = 108 points tall.
        return QRectF(column(area, i), body + 2, columnWidth(area), lowerHeight - (body - y) - 2);
    };
    letterGrid(p, panel(0), chart);
    planeBars(p, panel(1), chart);
    recurringLines(p, panel(2), chart);
    return y + lowerHeight;
}

void footer(QPainter& p, const QRectF& area, const Chart& chart)
{
    // The footer hangs from the area's bottom, not from the running y, so it lands in the same
    // place however much the sections above use.
    const qreal top = area.bottom() - footerHeight + 4;
    p.setPen(QPen(hairline, 0.6));
    p.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));
    p.setPen(grey);
    const QString year = chart.person.year;
    QStringList digits;
    // The year's digits joined with "+" make the right side of the worked example, so 1987 shows
    // 1+9+8+7.
    for (QChar c : year)
        digits << QString(c);
    fitted(p, QRectF(area.left(), top + 3, area.width() - 60, 9),
           QStringLiteral("\u2192 adds the digits of the number before it (%1\u2192%2 is %3). "
                          "Underlined: a master number, 11 or 22, kept as it is.")
               .arg(year)
               .arg(digitSum(year))
               .arg(digits.join(u'+')),
           7);
    fitted(p, QRectF(area.left(), top + 12, area.width() - 60, 9),
           QStringLiteral("Letter values: A J S 1 \u00b7 B K T 2 \u00b7 C L U 3 \u00b7 D M V 4 "
                          "\u00b7 E N W 5 \u00b7 F O X 6 \u00b7 G P Y 7 \u00b7 H Q Z 8 \u00b7 "
                          "I R 9"),
           7);
    p.setPen(cyan);
    fitted(p, QRectF(area.right() - 60, top + 3, 60, 18), QStringLiteral("Zorvane"), 9,
           Qt::AlignRight | Qt::AlignVCenter, QFont::Bold);
}

} // namespace

QSizeF chartPageSize()
{
    // US-customary locales get Letter and all others A4; the size is in points, the unit every
    // section draws in.
    const QPageSize size = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                               ? QPageSize(QPageSize::Letter)
                               : QPageSize(QPageSize::A4);
    return size.size(QPageSize::Point);
}

void paintChart(QPainter& p, const QSizeF& page, const Chart& chart)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    const QRectF area(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
    // The sections take what they need; what is left of the page goes between them.
    constexpr qreal core = 20 + 2 * cardHeight + columnGap;
    constexpr qreal others = 20 + 6 * tableRow;
    // The footer keeps a clear space above it.
    constexpr qreal needed =
        headerHeight + core + others + timelineHeight + lowerHeight + 12 + footerHeight;
    // The space left over is split over the four gaps between the five stacked sections and held
    // between 6 and 28 points: 100 points to spare gives 25 each, 200 stops at 28, and a shortfall
    // still leaves 6.
    const qreal gap = qBound(6.0, (area.height() - needed) / 4, 28.0);
    qreal y = header(p, area, chart) + gap;
    y = coreNumbers(p, area, y, chart) + gap;
    y = otherNumbers(p, area, y, chart) + gap;
    // The timeline is painted at y and takes timelineHeight, so the lower panels start that far
    // down plus one gap.
    paintTimeline(p, area, y, chart);
    lowerPanels(p, area, y + timelineHeight + gap, chart);
    footer(p, area, chart);
    p.restore();
}

void paintChartPage(QPainter& painter, QPagedPaintDevice& device, const Chart& chart)
{
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QSizeF page = chartPageSize();
    // One scale for both axes keeps the chart's proportions when the sheet differs from the
    // chart's own page size; on a sheet of that size it is dpi / 72, about 16.7 at 1200 dpi.
    const qreal scale = qMin(paper.width() / page.width(), paper.height() / page.height());
    painter.save();
    // The page is laid out on the whole sheet, its own margins included.
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The translation is in device pixels, set before scaling, and moves the origin from the
    // printable area's corner to the sheet's, since the chart carries its own margins.
    painter.translate(-paint.left(), -paint.top());
    painter.scale(scale, scale);
    paintChart(painter, page, chart);
    painter.restore();
}

QByteArray chartPdf(const Chart& chart, const QString& title)
{
    // The chart is drawn through paintChartPage with the painter and device that pagedPdf passes
    // to the lambda.
    return pagedPdf(title, [&](QPainter& painter, QPagedPaintDevice& device) {
        paintChartPage(painter, device, chart);
    });
}

QByteArray chartPicture(const Chart& chart, const QString& format, qreal pixelsPerPoint)
{
    const QSizeF page = chartPageSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only "svg" and "png" produce output; any other format returns an empty array.
    if (format == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(page.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), page));
        // At 72 dots per inch with a view box in points, one SVG unit is one point, so paintChart
        // needs no scaling here.
        svg.setResolution(72);
        svg.setTitle(chartTitle(chart));
        // The painter ends when it leaves this block, which finishes the SVG output before the
        // bytes are returned.
        QPainter painter(&svg);
        paintChart(painter, page, chart);
    } else if (format == u"png") {
        QImage image((page * pixelsPerPoint).toSize(), QImage::Format_RGB32);
        // Dots per metre from pixels per point: 2 pixels per point is 144 dpi, and 144 / 0.0254
        // gives 5669 dots per metre.
        image.setDotsPerMeterX(qRound(pixelsPerPoint * 72 / 0.0254));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        QPainter painter(&image);
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        paintChart(painter, page, chart);
        painter.end();
        // The fastest of zlib's levels: the page is mostly white, so it costs a few per cent
        // in size and saves a third of the time.
        image.save(&buffer, "PNG", 80);
    }
    return bytes;
}

QString chartTitle(const Chart& chart)
{
    return QStringLiteral("Numerology chart for ") + displayName(chart.person);
}
