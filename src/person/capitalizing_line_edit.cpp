#include "person/capitalizing_line_edit.h"

#include <QKeyEvent>

void CapitalizingLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainKey && text.size() == 1 && text[0] >= u'a' && text[0] <= u'z') {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), text.toUpper(),
                          event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&capital);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
