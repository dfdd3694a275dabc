/*
 * Binds key sequences to callbacks through shortcuts owned by a window, and builds on that to make
 * Enter and Return click a button and Ctrl+Q end the program.
 */
#include "widgets/standard_keys.h"

#include "widgets/end_program.h"

#include <QAbstractButton>
#include <QShortcut>

void onKey(QWidget* window, const QKeySequence& key, const std::function<void()>& action)
{
    // Parented to the window, so the shortcut lives and dies with it.
    auto* shortcut = new QShortcut(key, window);
    QObject::connect(shortcut, &QShortcut::activated, window, action);
}

void pressOnEnter(QWidget* window, QAbstractButton* button)
{
    // Return is the main keyboard's key and Enter the keypad's, so both are bound.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        onKey(window, QKeySequence(key), [button] {
            // A disabled button is not clicked.
            if (button->isEnabled())
                button->click();
        });
}

void endOnQuit(QWidget* window)
{
    // Named outright: not every platform theme binds the standard Quit key.
    onKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), &EndProgram);
}
