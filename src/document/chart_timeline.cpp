/*
 * Draws the life timeline under a heading: a label column, then Pinnacle, Challenge and Life Path
 * period bands against a scale of one column per year, a dotted axis every ten years, a red rule
 * at this year and a strip of yearly Essence numbers. paintTimeline works out each row's top from
 * the heading's bottom using lane and rowGap. Scale turns ages into x positions across the width
 * left after the label column. The drawing order matters: axis lines, band shapes, this year's
 * rule, band labels on patches of their own fill that cover the rule, then the Essence strip.
 */
#include "document/chart_timeline.h"

#include "document/chart_drawing.h"

#include <QPainter>
#include <algorithm>

using namespace chart;

namespace {

// Width in points kept for the row names; the scale starts this far right of the area's left edge.
constexpr qreal labelColumn = 66;
// Height of one band row; boxes are drawn one point shorter, so rows stacked a lane apart keep a
// one-point gap.
constexpr qreal lane = 13;
constexpr qreal rowGap = 5;

// Each kind of row has its own fill, and drawShape also gives it its own outline style.
const QColor pinnacleFill(0xd9, 0xee, 0xee);
const QColor challengeFill(0xf3, 0xdf, 0xdf);
const QColor periodFill(0xec, 0xe8, 0xe0);

// One column a year, from birth to the last age drawn.
struct Scale {
    qreal left;
    qreal width;
    // Each age gets an equal column, and there are chartLastAge + 1 of them, so x(0) is the left
    // edge and x(chartLastAge + 1) is the right edge.
    qreal x(int age) const { return left + width * age / (chartLastAge + 1); }
    // The width of one year's column, the same for every age.
    qreal year() const { return width / (chartLastAge + 1); }
};

// A band of years and how it is drawn: the row's fill and outline carry its kind, so it
// reads without colour.
struct Band {
    QRectF box;
    QColor fill;
    Qt::PenStyle outline;
    QString ordinal;
    ChartBand span;
};

// A band with a negative end runs to the last age drawn. The end is capped at chartLastAge and the
// start is clamped to 0..chartLastAge + 1. The box runs to x(to + 1), so the end year is included:
// from 0 to 32 covers 33 columns. A start past the end gives a zero width rather than a negative
// one.
QRectF spanBox(const Scale& scale, const ChartBand& band, qreal top)
{
    const int to = band.to < 0 ? chartLastAge : qMin(band.to, chartLastAge);
    const int from = qBound(0, band.from, chartLastAge + 1);
    return QRectF(scale.x(from), top, qMax(0.0, scale.x(to + 1) - scale.x(from)), lane - 1);
}

// An open-ended band reads "55+"; a closed one reads "0–32" with an en dash.
QString ages(const ChartBand& band)
{
    return band.to < 0 ? QStringLiteral("%1+").arg(band.from)
                       : QStringLiteral("%1\u2013%2").arg(band.from).arg(band.to);
}

// The four Pinnacles alternate between two lanes by i % 2. The Challenges take the same two-lane
// pattern two lanes and a rowGap lower. The three periods share one lane below those, at top + 4
// lanes + 2 gaps.
QList<Band> bands(const Scale& scale, const Chart& chart, qreal top)
{
    // Four ordinals, one for each Pinnacle and Challenge; the periods use only the first three.
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th"};
    QList<Band> list;
    // Alternate lanes keep overlapping chapters and the gaps between them in view.
    for (int i = 0; i < 4; ++i) {
        const qreal laneTop = top + (i % 2) * lane;
        list.append({spanBox(scale, chart.pinnacles[i], laneTop), pinnacleFill, Qt::SolidLine,
                     ordinals[i], chart.pinnacles[i]});
        list.append({spanBox(scale, chart.challenges[i], laneTop + 2 * lane + rowGap),
                     challengeFill, Qt::DashLine, ordinals[i], chart.challenges[i]});
    }
    for (int i = 0; i < 3; ++i)
        list.append({spanBox(scale, chart.periods[i], top + 4 * lane + 2 * rowGap), periodFill,
                     Qt::DotLine, ordinals[i], chart.periods[i]});
    return list;
}

// The pen's dash style carries the band's kind, so rows stay distinct in print without colour.
void drawShape(QPainter& p, const Band& band)
{
    p.setBrush(band.fill);
    p.setPen(QPen(ink, 0.8, band.outline));
    p.drawRect(band.box);
}

// "1st · 22 · 0–32", the number bold; shorter where the band is narrow. The text sits on a
// patch of the band's own fill, so this year's rule never strikes it.
void drawLabel(QPainter& p, const Band& band)
{
    // Five candidates run from fullest to barest. The fourth drops the ages, and the last is the
    // bold number alone.
    const QString number = QString::number(band.span.number);
    const QString dot = QStringLiteral(" \u00b7 ");
    // The fullest label that fits: ordinal, number and ages; then less, the number always.
    const QList<std::pair<QString, QString>> labels{
        {band.ordinal + dot, dot + ages(band.span)},
        {band.ordinal + QLatin1Char(' '), dot + ages(band.span)},
        {QString(), dot + ages(band.span)},
        {band.ordinal + QLatin1Char(' '), QString()},
        {QString(), QString()}};
    // The ordinal and ages are set at 7.5 points; the number is 8.5 points bold, and every width
    // below is measured with those same sizes.
    const qreal size = 7.5;
    const auto width = [&](const std::pair<QString, QString>& label) {
        return textWidth(label.first, size) + textWidth(number, 8.5, QFont::Bold) +
               textWidth(label.second, size);
    };
    const auto fits = [&](const std::pair<QString, QString>& label) {
        return width(label) <= band.box.width() - 4;
    };
    // The first candidate within the box's width less 4 points (2 of padding each side) is used.
    // If even the number alone is too wide, the band is left unlabelled.
    const auto chosen = std::find_if(labels.begin(), labels.end(), fits);
    if (chosen == labels.end())
        return;
    const auto& [head, tail] = *chosen;
    // The label is centred in the band. The patch painted behind it reaches 2 points past each end
    // of the text.
    qreal x = band.box.center().x() - width(*chosen) / 2;
    p.fillRect(QRectF(x - 2, band.box.top() + 0.5, width(*chosen) + 4, band.box.height() - 1),
               band.fill);
    p.setPen(ink);
    const qreal top = band.box.top();
    // Each piece gets a box one point wider than its measured text, and x advances by the measured
    // width only, so the pieces sit edge to edge.
    fitted(p, QRectF(x, top, textWidth(head, size) + 1, lane - 1), head, size);
    x += textWidth(head, size);
    const QRectF digits(x, top, textWidth(number, 8.5, QFont::Bold) + 1, lane - 1);
    fitted(p, digits, number, 8.5, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    // A master number is underlined inside the number's box, inset 1 point on the right and 2 at
    // the bottom.
    if (isMaster(band.span.number))
        underlineMaster(p, digits.adjusted(0, 0, -1, -2), 0.6);
    // The tail starts at the number's right edge: the box's extra point is taken back off.
    fitted(p, QRectF(x + digits.width() - 1, top, textWidth(tail, size) + 1, lane - 1), tail, size);
}

// The name in 8.5-point demibold ink, with its gloss 9 points below in 7-point grey. Both are
// fitted to the label column less 4 points.
void rowLabel(QPainter& p, qreal left, qreal top, const QString& name, const QString& what)
{
    p.setPen(ink);
    fitted(p, QRectF(left, top, labelColumn - 4, 10), name, 8.5, Qt::AlignLeft | Qt::AlignVCenter,
           QFont::DemiBold);
    p.setPen(grey);
    fitted(p, QRectF(left, top + 9, labelColumn - 4, 9), what, 7);
}

// Runs of the same Essence share one cell, shaded in turn; this year's is marked in yellow
// with an outline.
void essenceStrip(QPainter& p, const Scale& scale, qreal top, const Chart& chart)
{
    // Runs of equal neighbours are merged into one cell: Essence values 5, 5, 5, 7 give one cell
    // for ages 0–2 and one for age 3. Cells are painted white, shaded, white and so on, each with
    // its value centred.
    constexpr qreal height = 12;
    bool shaded = false;
    for (int from = 0; from < chart.essence.size();) {
        int to = from;
        while (to + 1 < chart.essence.size() && chart.essence[to + 1] == chart.essence[from])
            ++to;
        const QRectF run(scale.x(from), top, scale.x(to + 1) - scale.x(from), height);
        p.fillRect(run, shaded ? QColor(0xe6, 0xe7, 0xe9) : QColor(Qt::white));
        shaded = !shaded;
        p.setPen(ink);
        fitted(p, run, QString::number(chart.essence[from]), 7, Qt::AlignCenter);
        from = to + 1;
    }
    // One hairline outline around the whole strip, drawn after the cells so no fill covers it.
    p.setPen(QPen(hairline, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(scale.left, top, scale.width, height));
    // The current year's cell is drawn only when the age indexes into the Essence list. The cell
    // is yellow with a 1-point ink outline and its value in bold.
    if (chart.age < 0 || chart.age >= chart.essence.size())
        return;
    const QRectF now(scale.x(chart.age), top, scale.year(), height);
    p.setBrush(yellow);
    p.setPen(QPen(ink, 1));
    p.drawRect(now);
    fitted(p, now, QString::number(chart.essence[chart.age]), 7, Qt::AlignCenter, QFont::Bold);
}

// Dotted hairlines every ten years from the first row down to bottom, each age label centred in a
// 20-point box just below.
void axis(QPainter& p, const Scale& scale, qreal top, qreal bottom)
{
    for (int age = 0; age <= chartLastAge; age += 10) {
        p.setPen(QPen(hairline, 0.5, Qt::DotLine));
        p.drawLine(QPointF(scale.x(age), top), QPointF(scale.x(age), bottom));
        p.setPen(grey);
        fitted(p, QRectF(scale.x(age) - 10, bottom + 1, 20, 9), QString::number(age), 7,
               Qt::AlignCenter);
    }
}

// This year: a rule from its label down to the Essence strip, readable without colour.
void thisYear(QPainter& p, const Scale& scale, qreal top, qreal bottom, const Chart& chart)
{
    // There is no marker when the age falls outside the scale.
    if (chart.age < 0 || chart.age > chartLastAge)
        return;
    // The rule runs down the middle of this year's column. A small triangle above its top points
    // down onto it.
    const qreal x = scale.x(chart.age) + scale.year() / 2;
    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setBrush(red);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{x - 3, top - 5}, {x + 3, top - 5}, {x, top}}));
    const QString label = QStringLiteral("%1, age %2").arg(chart.today.year()).arg(chart.age);
    const qreal width = textWidth(label, 8, QFont::Bold) + 2;
    // The label goes to the right of the rule if it ends before the scale's right edge. Otherwise
    // it is right-aligned to the left of the rule.
    const bool right = x + 5 + width < scale.left + scale.width;
    p.setPen(red);
    fitted(p, QRectF(right ? x + 5 : x - 5 - width, top - 10, width, 10), label, 8,
           (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QFont::Bold);
}

} // namespace

void paintTimeline(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    // The rows start 12 points below the bottom of the heading, as heading returns it.
    const qreal top =
        heading(p, area.left(), y, area.width(), QStringLiteral("Your life, from birth to 90")) +
        12;
    const Scale scale{area.left() + labelColumn, area.width() - labelColumn};
    // The Essence strip sits below the period lane, which ends at top + 5 lanes + 2 gaps, with one
    // more rowGap.
    const qreal essence = top + 5 * lane + 3 * rowGap;
    rowLabel(p, area.left(), top + 4, QStringLiteral("Pinnacles"), QStringLiteral("chapters"));
    rowLabel(p, area.left(), top + 2 * lane + rowGap + 4, QStringLiteral("Challenges"),
             QStringLiteral("what to work on"));
    rowLabel(p, area.left(), top + 4 * lane + 2 * rowGap - 2, QStringLiteral("Periods"),
             QStringLiteral("birth date"));
    p.setPen(ink);
    fitted(p, QRectF(area.left(), essence, labelColumn - 4, 12), QStringLiteral("Essence"), 8.5,
           Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    // The axis runs to the foot of the 12-point Essence strip, so its age labels sit under the
    // strip.
    axis(p, scale, top, essence + 12);
    const QList<Band> all = bands(scale, chart, top);
    for (const Band& band : all)
        drawShape(p, band);
    // The rule is drawn after the band shapes but before the labels, so it crosses the bars but
    // never their text.
    thisYear(p, scale, top, essence, chart);
    for (const Band& band : all)
        drawLabel(p, band);
    // The strip is drawn last, over the axis lines that pass through it.
    essenceStrip(p, scale, essence, chart);
    p.setPen(grey);
    // "age" labels the axis numbers, and a two-sentence note below explains overlapping and gapped
    // bars.
    fitted(p, QRectF(area.left(), essence + 13, labelColumn - 4, 9), QStringLiteral("age"), 7);
    fitted(p, QRectF(scale.left, essence + 23, scale.width, 9),
           QStringLiteral("Each bar spans the ages its own number gives. Where bars overlap or "
                          "leave a gap, each chapter lasts until the next begins."),
           7);
}
