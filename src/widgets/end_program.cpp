#include "widgets/end_program.h"

#include <QApplication>
#include <QWidget>

std::function<void()>& programEndAction()
{
    static std::function<void()> action;
    return action;
}

void EndProgram()
{
    // Deferred deletion: the caller may be a handler of one of these windows, and a
    // modal window's own loop ends when it is hidden.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget())
            continue;
        window->hide();
        window->deleteLater();
    }
    if (programEndAction())
        programEndAction()();
}
