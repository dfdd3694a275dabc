#include "document/chart_page.h"

#include "document/pdf_export.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

// The readings' dark cyan and dark red, the logo's yellow; ink and greys for the rest.
const QColor cyan(0x00, 0x80, 0x80);
const QColor red(0x80, 0x00, 0x00);
const QColor yellow(255, 236, 170);
const QColor ink(0x1d, 0x1d, 0x1f);
const QColor grey(0x5f, 0x63, 0x68);
const QColor hairline(0xc4, 0xc7, 0xcc);

constexpr qreal margin = 32;
constexpr qreal lowerHeight = 136;
constexpr qreal labelColumn = 64;
const QLocale english(QLocale::English);

QFont font(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

// Draws one line of text in the box, smaller as needed down to a floor, then elided.
void fitted(QPainter& p, const QRectF& box, const QString& text, int pixels,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
            QFont::Weight weight = QFont::Normal)
{
    QFont f = font(pixels, weight);
    while (f.pixelSize() > 5 && QFontMetricsF(f).horizontalAdvance(text) > box.width())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(box, align, QFontMetricsF(f).elidedText(text, Qt::ElideMiddle, box.width()));
}

// Wrapped text in the box, smaller as needed until it fits, down to a floor.
void fittedWrapped(QPainter& p, const QRectF& box, const QString& text, int pixels,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    const int flags = int(align) | Qt::TextWordWrap;
    QFont f = font(pixels);
    while (f.pixelSize() > 5 &&
           QFontMetricsF(f)
                   .boundingRect(QRectF(QPointF(), QSizeF(box.width(), 1e4)), flags, text)
                   .height() > box.height())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(box, flags, text);
}

void wrapped(QPainter& p, const QRectF& box, const QString& text, int pixels)
{
    p.setFont(font(pixels));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// A section's heading in small capitals over a hairline; returns the top of its body.
qreal heading(QPainter& p, qreal x, qreal y, qreal width, const QString& text)
{
    QFont f = font(9, QFont::Bold);
    f.setCapitalization(QFont::AllUppercase);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    p.setFont(f);
    p.setPen(cyan);
    p.drawText(QRectF(x, y, width, 12), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(QPen(hairline, 0.6));
    p.drawLine(QPointF(x, y + 14), QPointF(x + width, y + 14));
    return y + 19;
}

bool isMaster(const QString& value)
{
    return value == u"11" || value == u"22";
}

QString fullName(const PersonFields& person)
{
    QStringList names{person.firstName, person.middleName, person.lastName};
    names.removeAll(QString());
    return names.join(QLatin1Char(' '));
}

qreal header(QPainter& p, const QRectF& area, const Chart& chart)
{
    p.setPen(ink);
    fitted(p, QRectF(area.left(), area.top(), area.width() - 130, 26), fullName(chart.person), 22,
           Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
    const QRectF tag(area.right() - 118, area.top() + 4, 118, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawRoundedRect(tag, 9, 9);
    p.setPen(ink);
    p.setFont(font(9, QFont::DemiBold));
    p.drawText(tag, Qt::AlignCenter, QStringLiteral("Numerology chart"));
    p.setPen(grey);
    const QString line = QStringLiteral("Born %1 %2 %3   \u00b7   Drawn %4, age %5 this year")
                             .arg(chart.person.day, chart.person.month, chart.person.year,
                                  english.toString(chart.today, QStringLiteral("d MMMM yyyy")))
                             .arg(chart.age);
    fitted(p, QRectF(area.left(), area.top() + 28, area.width(), 14), line, 10);
    p.setPen(QPen(cyan, 1.4));
    p.drawLine(QPointF(area.left(), area.top() + 48), QPointF(area.right(), area.top() + 48));
    return area.top() + 48;
}

constexpr qreal cardHeight = 84;

void coreCard(QPainter& p, const QRectF& card, const ChartNumber& number)
{
    p.setPen(QPen(hairline, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 5, 5);
    const QRectF inner = card.adjusted(9, 7, -9, -5);
    QFont title = font(8, QFont::Bold);
    title.setCapitalization(QFont::AllUppercase);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(title);
    p.setPen(cyan);
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 11), Qt::AlignLeft, number.title);
    const QRectF numeral(inner.left(), inner.top() + 12, 52, 34);
    p.setPen(ink);
    p.setFont(font(32, QFont::Bold));
    p.drawText(numeral, Qt::AlignLeft | Qt::AlignVCenter, number.value);
    if (isMaster(number.value)) {
        // A master number keeps its two digits: marked by a rule and a word, not by colour.
        p.setPen(QPen(ink, 1.2));
        p.drawLine(QPointF(numeral.left(), numeral.bottom() + 1),
                   QPointF(numeral.left() + 40, numeral.bottom() + 1));
        p.setFont(font(7, QFont::DemiBold));
        p.drawText(QRectF(numeral.left(), numeral.bottom() + 2, 52, 9), Qt::AlignLeft,
                   QStringLiteral("master"));
    }
    fittedWrapped(p, QRectF(inner.left() + 56, inner.top() + 14, inner.width() - 56, 38),
                  number.keynote, 9);
    p.setPen(grey);
    fittedWrapped(p, QRectF(inner.left(), inner.bottom() - 18, inner.width(), 18),
                  workingLine(number.working), 7, Qt::AlignLeft | Qt::AlignBottom);
}

qreal coreNumbers(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    y = heading(p, area.left(), y, area.width(), QStringLiteral("Core numbers"));
    constexpr qreal gap = 8;
    const qreal width = (area.width() - 2 * gap) / 3;
    for (int i = 0; i < chart.core.size(); ++i)
        coreCard(p,
                 QRectF(area.left() + (i % 3) * (width + gap), y + (i / 3) * (cardHeight + gap),
                        width, cardHeight),
                 chart.core[i]);
    return y + 2 * cardHeight + gap;
}

qreal otherNumbers(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    y = heading(p, area.left(), y, area.width(), QStringLiteral("The other numbers"));
    constexpr qreal row = 20, gap = 16;
    const int rows = int(chart.others.size() + 1) / 2;
    const qreal width = (area.width() - gap) / 2;
    for (int i = 0; i < chart.others.size(); ++i) {
        const ChartNumber& number = chart.others[i];
        const QRectF cell(area.left() + (i / rows) * (width + gap), y + (i % rows) * row, width,
                          row);
        p.setPen(ink);
        fitted(p, QRectF(cell.left(), cell.top(), 84, row), number.title, 9);
        // A value with no working may take the working's room (the Karmic Lessons' list).
        const QString working = workingLine(number.working);
        fitted(p, QRectF(cell.left() + 86, cell.top(), working.isEmpty() ? width - 86 : 32, row),
               number.value, 11, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold);
        p.setPen(grey);
        fittedWrapped(p, QRectF(cell.left() + 120, cell.top() + 1, width - 120, row - 2), working,
                      7, Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(hairline, 0.4));
        p.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    return y + rows * row;
}

// The timeline's scale: one column a year, from birth to the last age drawn.
struct Scale {
    qreal left;
    qreal width;
    qreal x(int age) const { return left + width * age / (chartLastAge + 1); }
    qreal year() const { return width / (chartLastAge + 1); }
};

QRectF span(const Scale& scale, const ChartBand& band, qreal top, qreal height)
{
    const int to = band.to < 0 ? chartLastAge : qMin(band.to, chartLastAge);
    const int from = qBound(0, band.from, chartLastAge + 1);
    return QRectF(scale.x(from), top, scale.x(to + 1) - scale.x(from), height);
}

QString ages(const ChartBand& band)
{
    return band.to < 0 ? QStringLiteral("%1+").arg(band.from)
                       : QStringLiteral("%1\u2013%2").arg(band.from).arg(band.to);
}

// One band: its fill, an outline whose style tells the row, and as much label as fits.
void band(QPainter& p, const QRectF& box, const QColor& fill, Qt::PenStyle outline,
          const QString& label, const QString& shortLabel)
{
    if (box.width() <= 0)
        return;
    p.setBrush(fill);
    p.setPen(QPen(ink, 0.7, outline));
    p.drawRect(box);
    p.setPen(ink);
    p.setFont(font(8));
    const bool fits = QFontMetricsF(p.font()).horizontalAdvance(label) < box.width() - 4;
    fitted(p, box.adjusted(2, 0, -2, 0), fits ? label : shortLabel, 8, Qt::AlignCenter);
}

void rowLabel(QPainter& p, const QRectF& area, qreal top, qreal height, const QString& text)
{
    p.setPen(ink);
    fitted(p, QRectF(area.left(), top, labelColumn - 6, height), text, 9);
}

void cycleRows(QPainter& p, const Scale& scale, const QRectF& area, qreal y, const Chart& chart)
{
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th"};
    constexpr qreal lane = 13;
    rowLabel(p, area, y, 2 * lane, QStringLiteral("Pinnacles"));
    rowLabel(p, area, y + 2 * lane + 4, 2 * lane, QStringLiteral("Challenges"));
    // Alternate lanes keep overlapping chapters and the gaps between them in view.
    for (int i = 0; i < 4; ++i) {
        const ChartBand& pinnacle = chart.pinnacles[i];
        const ChartBand& challenge = chart.challenges[i];
        const QString n = QString::number(pinnacle.number);
        band(p, span(scale, pinnacle, y + (i % 2) * lane, lane - 1), QColor(0xd9, 0xee, 0xee),
             Qt::SolidLine,
             QStringLiteral("%1 Pinnacle %2 \u00b7 %3").arg(ordinals[i], n, ages(pinnacle)), n);
        band(p, span(scale, challenge, y + 2 * lane + 4 + (i % 2) * lane, lane - 1),
             QColor(0xf3, 0xdf, 0xdf), Qt::DashLine,
             QStringLiteral("%1 Challenge %2").arg(ordinals[i]).arg(challenge.number),
             QString::number(challenge.number));
    }
    const qreal periods = y + 4 * lane + 8;
    rowLabel(p, area, periods, lane, QStringLiteral("Periods"));
    for (int i = 0; i < 3; ++i) {
        const ChartBand& period = chart.periods[i];
        band(p, span(scale, period, periods, lane - 1), yellow, Qt::DotLine,
             QStringLiteral("Period %1 \u00b7 %2 \u00b7 %3")
                 .arg(i + 1)
                 .arg(period.number)
                 .arg(ages(period)),
             QString::number(period.number));
    }
}

void essenceStrip(QPainter& p, const Scale& scale, const QRectF& area, qreal y, const Chart& chart)
{
    constexpr qreal height = 12;
    rowLabel(p, area, y, height, QStringLiteral("Essence"));
    for (int age = 0; age < chart.essence.size(); ++age) {
        const QRectF cell(scale.x(age), y, scale.year(), height);
        const bool now = age == chart.age;
        p.setPen(QPen(hairline, 0.3));
        p.setBrush(now ? yellow : QColor(Qt::white));
        p.drawRect(cell);
        p.setPen(ink);
        p.setFont(font(now ? 7 : 6, now ? QFont::Bold : QFont::Normal));
        p.drawText(cell, Qt::AlignCenter, QString::number(chart.essence[age]));
    }
}

void axis(QPainter& p, const Scale& scale, qreal top, qreal bottom, const Chart& chart)
{
    p.setFont(font(7));
    for (int age = 0; age <= chartLastAge; age += 10) {
        p.setPen(QPen(hairline, 0.4, Qt::DotLine));
        p.drawLine(QPointF(scale.x(age), top), QPointF(scale.x(age), bottom));
        p.setPen(grey);
        p.drawText(QRectF(scale.x(age) - 10, bottom + 1, 20, 9), Qt::AlignCenter,
                   QString::number(age));
    }
    if (chart.age < 0 || chart.age > chartLastAge)
        return;
    // Today: a heavy rule with a pointer and a word, readable without colour.
    const qreal x = scale.x(chart.age) + scale.year() / 2;
    p.setPen(QPen(red, 1.4));
    p.drawLine(QPointF(x, top - 2), QPointF(x, bottom));
    p.setBrush(red);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{x - 3.5, top - 8}, {x + 3.5, top - 8}, {x, top - 2}}));
    p.setPen(red);
    p.setFont(font(8, QFont::Bold));
    const QString label = QStringLiteral("today, age %1").arg(chart.age);
    const qreal width = QFontMetricsF(p.font()).horizontalAdvance(label) + 4;
    const bool right = x + width < scale.left + scale.width;
    p.drawText(QRectF(right ? x + 5 : x - 5 - width, top - 12, width, 10),
               (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, label);
}

qreal timeline(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    y = heading(p, area.left(), y, area.width(), QStringLiteral("Your life, from birth to 90"));
    const Scale scale{area.left() + labelColumn, area.width() - labelColumn};
    const qreal top = y + 12;
    cycleRows(p, scale, area, top, chart);
    const qreal essence = top + 4 * 13 + 8 + 13 + 4;
    essenceStrip(p, scale, area, essence, chart);
    axis(p, scale, top, essence + 12, chart);
    return essence + 24;
}

void letterGrid(QPainter& p, const QRectF& box, const Chart& chart)
{
    const qreal size = qMin(box.width(), box.height() - 24) / 3;
    for (int value = 1; value <= 9; ++value) {
        const QRectF cell(box.left() + ((value - 1) % 3) * size,
                          box.top() + ((value - 1) / 3) * size, size - 3, size - 3);
        const int count = chart.letters[value];
        const bool passion = value == chart.hiddenPassion;
        p.setBrush(passion ? yellow : QColor(Qt::white));
        p.setPen(QPen(ink, passion ? 2.0 : 0.6, count == 0 ? Qt::DashLine : Qt::SolidLine));
        p.drawRect(cell);
        p.setPen(grey);
        p.setFont(font(7, QFont::Bold));
        p.drawText(cell.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(value));
        p.setPen(ink);
        p.setFont(font(count == 0 ? 12 : 16, QFont::Bold));
        // Centred above the word a marked cell carries.
        p.drawText(cell.adjusted(0, 0, 0, -6), Qt::AlignCenter,
                   count == 0 ? QStringLiteral("\u2013") : QString::number(count));
        const QString mark = passion      ? QStringLiteral("passion")
                             : count == 0 ? QStringLiteral("lesson")
                                          : QString();
        p.setFont(font(6, QFont::DemiBold));
        p.drawText(cell.adjusted(2, 0, -2, -3), Qt::AlignHCenter | Qt::AlignBottom, mark);
    }
    p.setPen(grey);
    wrapped(p, QRectF(box.left(), box.top() + 3 * size + 1, box.width(), 24),
            QStringLiteral("Letters of the full name by value: dashed, a Karmic Lesson; bold, "
                           "the Hidden Passion"),
            7);
}

void planeBars(QPainter& p, const QRectF& box, const Chart& chart)
{
    constexpr qreal row = 24;
    for (int i = 0; i < chart.planes.planes.size(); ++i) {
        const PlaneShare& plane = chart.planes.planes[i];
        const bool dominant = plane.name == chart.planes.dominant;
        const qreal top = box.top() + i * row;
        p.setPen(ink);
        fitted(p, QRectF(box.left(), top, 56, 10), plane.name, 9, Qt::AlignLeft | Qt::AlignVCenter,
               dominant ? QFont::Bold : QFont::Normal);
        p.setPen(grey);
        fitted(p, QRectF(box.left() + 58, top, box.width() - 58, 10),
               QStringLiteral("%1%  %2%3")
                   .arg(plane.percent)
                   .arg(plane.rating, dominant ? QStringLiteral(", dominant") : QString()),
               8, Qt::AlignRight | Qt::AlignVCenter);
        const QRectF track(box.left(), top + 12, box.width(), 7);
        p.setPen(QPen(ink, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(track);
        p.setPen(Qt::NoPen);
        p.setBrush(dominant ? cyan : grey);
        p.drawRect(QRectF(track.left(), track.top(),
                          track.width() * qBound(0, plane.percent, 100) / 100.0, track.height()));
    }
    p.setPen(grey);
    wrapped(p, QRectF(box.left(), box.top() + 4 * row + 2, box.width(), 24),
            chart.planes.dominant.isEmpty()
                ? QStringLiteral("No single plane leads.")
                : QStringLiteral("The %1 plane leads.").arg(chart.planes.dominant),
            8);
}

void recurringLines(QPainter& p, const QRectF& box, const Chart& chart)
{
    p.setPen(ink);
    const QString text =
        chart.recurring.isEmpty()
            ? QStringLiteral("No value appears in three or more of your lasting numbers.")
            : chart.recurring.join(QStringLiteral(".\n")) + QLatin1Char('.');
    wrapped(p, box, text, 9);
}

void lowerPanels(QPainter& p, const QRectF& area, qreal y, const Chart& chart)
{
    constexpr qreal gap = 18;
    const qreal width = (area.width() - 2 * gap) / 3;
    const qreal bottom = y + lowerHeight;
    const QString titles[] = {QStringLiteral("Letters of your name"),
                              QStringLiteral("Planes of expression"),
                              QStringLiteral("Recurring numbers")};
    qreal body = y;
    for (int i = 0; i < 3; ++i)
        body = heading(p, area.left() + i * (width + gap), y, width, titles[i]);
    const auto column = [&](int i) {
        return QRectF(area.left() + i * (width + gap), body + 2, width, bottom - body - 2);
    };
    letterGrid(p, column(0), chart);
    planeBars(p, column(1), chart);
    recurringLines(p, column(2), chart);
}

void footer(QPainter& p, const QRectF& area)
{
    p.setPen(grey);
    fitted(p, QRectF(area.left(), area.bottom() - 10, area.width() - 60, 10),
           QStringLiteral("\u2192 adds the digits of the number before it. The master numbers 11 "
                          "and 22 are kept where the rule keeps them."),
           7);
    p.setPen(cyan);
    fitted(p, QRectF(area.right() - 60, area.bottom() - 10, 60, 10), QStringLiteral("Zorvane"), 8,
           Qt::AlignRight | Qt::AlignVCenter, QFont::Bold);
}

} // namespace

QSizeF chartPageSize()
{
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
    constexpr qreal needed = 48 + 195 + 139 + 148 + lowerHeight + 12;
    const qreal gap = qMax(6.0, (area.height() - needed) / 4);
    qreal y = header(p, area, chart) + gap;
    y = coreNumbers(p, area, y, chart) + gap;
    y = otherNumbers(p, area, y, chart) + gap;
    timeline(p, area, y, chart);
    lowerPanels(p, area, area.bottom() - 12 - lowerHeight, chart);
    footer(p, area);
    p.restore();
}

void paintChartPage(QPainter& painter, QPagedPaintDevice& device, const Chart& chart)
{
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QSizeF page = chartPageSize();
    const qreal scale = qMin(paper.width() / page.width(), paper.height() / page.height());
    painter.save();
    // The page is laid out on the whole sheet, its own margins included.
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    painter.translate(-paint.left(), -paint.top());
    painter.scale(scale, scale);
    paintChart(painter, page, chart);
    painter.restore();
}

QByteArray chartPdf(const Chart& chart, const QString& title)
{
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
    if (format == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(page.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), page));
        svg.setResolution(72);
        svg.setTitle(chartTitle(chart));
        QPainter painter(&svg);
        paintChart(painter, page, chart);
    } else if (format == u"png") {
        QImage image((page * pixelsPerPoint).toSize(), QImage::Format_RGB32);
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
    return QStringLiteral("Numerology chart for ") + fullName(chart.person);
}
