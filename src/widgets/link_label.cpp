#include "widgets/link_label.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    // A palette and a font rather than a style sheet, which would cost every window that
    // shows a link, the start window first, the parsing and the styling of one.
    // Our blue on a light window; the desktop's own link colour, made light enough to
    // read, on a dark one.
    QPalette colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    QColor link = QColor(0x1a, 0x5f, 0xb4);
    if (dark) {
        link = colours.color(QPalette::Link);
        if (link.lightness() < 150)
            link = QColor(0x78, 0xae, 0xed);
    }
    colours.setColor(QPalette::WindowText, link);
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
