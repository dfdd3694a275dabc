#pragma once

#include <QLineEdit>

// Turns what is typed, by key or through an input method, as asTyped turns it: small
// letters into capitals, Latin letters with marks into their base capitals. Pasted text
// and every other key pass unchanged.
class CapitalizingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
