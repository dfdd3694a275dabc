#pragma once

#include "dictionary/keyword_search.h"
#include "dictionary_windows/twips.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class KeywordModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

// The dictionary's left panel ("picLeft"): the search box, the three search modes,
// Search, the keyword list and Display.
class KeywordPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeywordPanel(QWidget* parent);

    // The full list from the file; at load the column is sized to the list once.
    void FillKeywordList();
    // Moves and sizes the controls as the main window's height (in twips) asks.
    void layoutFor(int windowHeightTwips);
    // How far a font larger than the design's pushed the list down, in pixels.
    int pushedDown() const { return twips(pushedTwips, this); }

    QLabel* Label1;
    QLineEdit* txtKey;
    QRadioButton* optWildCard;
    QRadioButton* optExact;
    QRadioButton* optGoogle;
    QPushButton* cmdSearch;
    QTreeView* lstKeys;
    QPushButton* cmdDisplay;

signals:
    // The definition pane is wanted, loaded if it is not; then it is to show this text.
    void paneWanted();
    void navigateRequested(const QString& text);

private:
    enum class Entry { SearchButton, EnterKey };

    void searchButton();
    void enterKey();
    void display();
    void lookUp();
    void dictionarySearch(Entry entry);
    void webSearch();
    void showKeys(KeyList keys);
    void refuse(const QString& message);
    void textChanged(const QString& text);
    QString selectedKey() const;
    // At a font larger than the design's, controls grow to their text and push those below
    // them down by as much; at the design font nothing moves.
    void fitToFont();

    KeywordModel* keys;
    int pushedTwips = 0;
};
