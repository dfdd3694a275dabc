#pragma once

class QWidget;

// Brings a window back at the size and place it had when it last closed, moved onto the
// screen if the screens have changed since, and keeps them again when it hides. Windows
// are told apart by their object name.
void rememberPlace(QWidget* window);
