#pragma once

#include "dictionary_windows/frm_main_dict.h"
#include "widgets/form_instance.h"

#include <QMainWindow>
#include <functional>

class KeywordPanel;
class QMdiArea;
class QPushButton;
class QToolBar;

// The dictionary's main window: browser toolbar, top and bottom panels, the keyword
// panel on the left and the definition pane as its one child window.
class MDI : public QMainWindow, public FormInstance<MDI>, public PaneHost {
    Q_OBJECT
public:
    MDI();

    // Opens the dictionary: this window first, then the definition pane inside it.
    static void showDictionary();
    // What Back opens as the dictionary goes; the program sets it to the start choice.
    static inline std::function<void()> backAction;

    void showPane(frmMainDict* pane);
    // The definition pane, loaded into this window first when it is not.
    frmMainDict* pane();
    KeywordPanel* keywords() const { return picLeft; }
    QWidget* hostWindow() override { return this; }
    QString typedKey() const override;
    int keywordsWidth() const override;
    int topPanelsHeightTwips() const override;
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
