#pragma once

#include "shell/form_instance.h"

#include <QMainWindow>

class KeywordPanel;
class QMdiArea;
class QPushButton;
class QToolBar;
class frmMainDict;

// The dictionary's main window: browser toolbar, top and bottom panels, the keyword
// panel on the left and the definition pane as its one child window.
class MDI : public QMainWindow, public FormInstance<MDI> {
    Q_OBJECT
public:
    MDI();

    void showPane(frmMainDict* pane);
    // The definition pane, loaded into this window first when it is not.
    frmMainDict* pane();
    KeywordPanel* keywords() const { return picLeft; }
    // Toolbar, top panel and bottom panel together, in twips.
    int topPanelsHeightTwips() const;
    // The Layout steps for the window's present size.
    void layoutWindow();

    QToolBar* TB;
    QWidget* picTop;
    QWidget* picBottom;
    QPushButton* cmdDonate;
    QPushButton* cmdBack;
    QPushButton* cmdExit;
    QMdiArea* area;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void buildMenus();
    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    void back();
    // File, Update: adds the new terms of an update file the user picks.
    void updateDictionary();

    KeywordPanel* picLeft;
};
