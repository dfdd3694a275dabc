#pragma once

#include "widgets/form_instance.h"

#include <QWidget>
#include <functional>

class QLabel;
class QTextEdit;
class Browser;

// What the pane reads of the window that holds it.
class PaneHost {
public:
    virtual ~PaneHost() = default;
    virtual QWidget* hostWindow() = 0;
    // The keyword panel's text, trimmed, and its width in pixels.
    virtual QString typedKey() const = 0;
    virtual int keywordsWidth() const = 0;
    // Toolbar, top panel and bottom panel together, in twips.
    virtual int topPanelsHeightTwips() const = 0;
};

// The definition pane: an embedded browser for the definition pages, or, for a web
// address while the computer is offline, a notice in its place.
class frmMainDict : public QWidget, public FormInstance<frmMainDict> {
    Q_OBJECT
public:
    frmMainDict();

    // Sends the browser to an address; a plain term shows the start page.
    void navigate(const QString& text);
    void browserCommand(const QString& key);
    // Sizes the pane and its browser to the main window (the pane's own layout rule).
    void layoutPane();

    // The window holding the pane, if one is loaded; that window sets this.
    static inline std::function<PaneHost*()> host = [] { return nullptr; };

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
