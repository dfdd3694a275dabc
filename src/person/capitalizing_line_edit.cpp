/*
 * Rewrites a plain key press whose one-character text asTyped would change, and sends the base
 * line edit a copy carrying the converted text; other presses pass through untouched.
 */
#include "person/capitalizing_line_edit.h"

#include "person/person_record.h"

#include <QKeyEvent>

void CapitalizingLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainKey && text.size() == 1 && asTyped(text) != text) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), asTyped(text),
                          event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&capital);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
