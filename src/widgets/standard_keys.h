#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QWidget;

// The keys every desktop program answers, wired to what the window already does.

// Runs the action on the key while the window is active.
void onKey(QWidget* window, const QKeySequence& key, const std::function<void()>& action);
// Enter and Return press the button, as a dialog's default button is pressed.
void pressOnEnter(QWidget* window, QAbstractButton* button);
// Ctrl+Q ends the program.
void endOnQuit(QWidget* window);
