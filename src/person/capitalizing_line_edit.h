#pragma once

#include <QLineEdit>

// Turns typed small letters a to z into capitals; pasted text and every other key,
// accented letters included, pass unchanged.
class CapitalizingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
