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
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0x1a, 0x5f, 0xb4));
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
