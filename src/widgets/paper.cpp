/*
 * Sets white page, black text and a fixed blue link colour in a widget's palette, so its look does
 * not follow the desktop theme.
 */
#include "widgets/paper.h"

#include <QWidget>

void showAsPaper(QWidget* view)
{
    QPalette paper = view->palette();
    // All three colour groups are set, so the page keeps these colours when its window loses focus
    // or is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xee));
    }
    view->setPalette(paper);
}
