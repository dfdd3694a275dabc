#pragma once

#include "shell/form_instance.h"

#include <QWidget>

class QLabel;
class QTextEdit;
class Browser;

// The definition pane: an embedded browser for the definition pages, or, for a web
// address while the computer is offline, a notice in its place.
class frmMainDict : public QWidget, public FormInstance<frmMainDict> {
    Q_OBJECT
public:
    frmMainDict();

    // Opens the dictionary: its main window first, then this pane inside it.
    static void showDictionary();
    // Sends the browser to an address; a plain term shows the start page.
    void navigate(const QString& text);
    void browserCommand(const QString& key);
    // Sizes the pane and its browser to the main window (the pane's own layout rule).
    void layoutPane();

    Browser* WB;
    QLabel* lblCaption;
    QTextEdit* Text1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void CheckOnline();
    void showBrowser(bool visible);
    void writeSearchPage(const QString& text);
};
