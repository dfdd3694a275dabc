#pragma once

#include <QString>

class QMainWindow;
class QMenu;

class QAction;

// A menu item with its name.
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);

// The Help menu of the main windows; only the update item's name and caption differ.
QMenu* addHelpMenu(QMainWindow* window, const QString& updateName, const QString& updateCaption);
