#pragma once

#include <QString>

class QMainWindow;
class QMenu;

// The Help menu of the reading windows; only the update item's caption differs.
QMenu* addHelpMenu(QMainWindow* window, const QString& updateCaption);
