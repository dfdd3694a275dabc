/*
 * Rewrites typed text with asTyped before QLineEdit sees it. A key press is replaced by a copy
 * carrying the turned text, and an input method commit by an event with the turned commit string.
 */
#include "reading_windows/capitalizing_line_edit.h"

#include "person/person_record.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

void CapitalizingLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys held with Ctrl, Alt or Meta pass unchanged, so shortcuts keep their text.
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainKey && !text.isEmpty() && asTyped(text) != text) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), asTyped(text),
                          event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&capital);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CapitalizingLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString folded = asTyped(event->commitString());
    if (folded == event->commitString())
        return QLineEdit::inputMethodEvent(event);
    // Preedit text and attributes are kept as they are; only the committed text is turned.
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(folded, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&typed);
}
