/*
 * Builds the left panel from design positions in twips, widening it and pushing controls down when
 * the font needs more room, and fills the keyword list model from the dictionary file. With the
 * web search option checked, Search, Enter and Display send the text to the platform's web search;
 * otherwise the text is matched against the file's keys and the matches fill the list. A
 * successful lookup emits paneWanted and then navigateRequested, which the holding window turns
 * into loading and steering the definition pane. fitToFont records how far it pushed the list, so
 * that layoutFor and the main window can give that height back.
 */
#include "dictionary_windows/keyword_panel.h"

#include "common/product_pages.h"
#include "dictionary/dictionary_state.h"
#include "dictionary/keyword_model.h"
#include "dictionary/keyword_search.h"
#include "dictionary/location.h"
#include "dictionary/store.h"
#include "dictionary_windows/twips.h"
#include "platform/services.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace {

// Design position of a control in twips: left, top, width, height.
struct Place {
    int left, top, width, height;
};

// Converts each design length with the parent's scale, so the parent must already be set, as every
// call here does by passing this.
template <class Widget> Widget* placed(Widget* widget, const QString& name, Place place)
{
    widget->setObjectName(name);
    const QWidget* parent = widget->parentWidget();
    widget->setGeometry(twips(place.left, parent), twips(place.top, parent),
                        twips(place.width, parent), twips(place.height, parent));
    return widget;
}

// The file as it is now: nothing when it cannot be read at all, and problem says why.
std::optional<KeyList> readKeys(QString* problem = nullptr)
{
    return dictionaryKeyList(dictionaryPath(), problem);
}

} // namespace

KeywordPanel::KeywordPanel(QWidget* parent)
    : QWidget(parent)
    , keys(new KeywordModel(this))
{
    setObjectName(QStringLiteral("picLeft"));
    setFixedWidth(twips(2925, this));
    optWildCard = placed(new QRadioButton(QStringLiteral("Use WildCard (*)"), this), "optWildCard",
                         {90, -30, 2205, 315});
    optExact = placed(new QRadioButton(QStringLiteral("Exact Search"), this), "optExact",
                      {90, 255, 2205, 315});
    optGoogle = placed(new QRadioButton(QStringLiteral("Google Search"), this), "optGoogle",
                       {90, 540, 2205, 315});
    Label1 = placed(new QLabel(QStringLiteral("Type in the Key&word to find:"), this), "Label1",
                    {120, 840, 2445, 195});
    txtKey = placed(new QLineEdit(this), "txtKey", {60, 1110, 2775, 375});
    cmdSearch = placed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch",
                       {60, 1500, 2775, 435});
    lstKeys = placed(new QTreeView(this), "lstKeys", {60, 1920, 2775, 6225});
    cmdDisplay = placed(new QPushButton(QStringLiteral("&Display"), this), "cmdDisplay",
                        {60, 8160, 2775, 585});
    Label1->setBuddy(txtKey);
    // Runs after every control is placed, since it reads their positions and sizes.
    fitToFont();
    optExact->setChecked(true);
    lstKeys->setModel(keys);
    lstKeys->setAccessibleName(QStringLiteral("Keywords"));
    lstKeys->setRootIsDecorated(false);
    lstKeys->setUniformRowHeights(true);
    lstKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstKeys->header()->setStretchLastSection(false);

    connect(cmdSearch, &QPushButton::clicked, this, &KeywordPanel::searchButton);
    connect(txtKey, &QLineEdit::returnPressed, this, &KeywordPanel::enterKey);
    connect(txtKey, &QLineEdit::textChanged, this, &KeywordPanel::textChanged);
    connect(cmdDisplay, &QPushButton::clicked, this, &KeywordPanel::display);
    connect(lstKeys, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { txtKey->setText(index.data().toString()); });
    connect(lstKeys, &QTreeView::doubleClicked, this, &KeywordPanel::lookUp);
    for (QRadioButton* option : {optWildCard, optExact, optGoogle})
        connect(option, &QRadioButton::clicked, txtKey, [this] { txtKey->setFocus(); });

    FillKeywordList();
    lstKeys->setColumnWidth(0, lstKeys->width() - twips(200, this));
}

void KeywordPanel::fitToFont()
{
    // The options do not wrap: the panel widens to the longest.
    int width = this->width();
    for (QRadioButton* option : {optWildCard, optExact, optGoogle}) {
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
        width = std::max(width, option->geometry().right() + 1);
    }
    setFixedWidth(width);
    // The caption takes the panel's width, and wraps only when it needs more.
    Label1->resize(width - Label1->x() - twips(60, this), Label1->height());
    Label1->setWordWrap(Label1->sizeHint().width() > Label1->width());
    // A control that grows first fills the gap below it, then pushes the rest down.
    QWidget* const stack[] = {optWildCard, optExact, optGoogle, Label1, txtKey, cmdSearch, lstKeys};
    int pushed = 0;
    // Worked example: if the label needs 30 px more and 10 px lie empty below it, it grows by 30
    // and the text box moves down 20; every later control then moves by those 20 plus what it adds
    // itself.
    for (int i = 0; i + 1 < int(std::size(stack)); ++i) {
        QWidget* control = stack[i];
        const int gap = std::max(0, stack[i + 1]->y() - control->geometry().bottom() - 1);
        const int needed = control->hasHeightForWidth() ? control->heightForWidth(control->width())
                                                        : control->sizeHint().height();
        const int grown = std::max(0, needed - control->height());
        control->setGeometry(control->x(), control->y() + pushed, control->width(),
                             control->height() + grown);
        pushed += std::max(0, grown - gap);
    }
    // The list is only the end marker of the stack, so it and Display move by the whole push
    // without growing.
    for (QWidget* control : std::initializer_list<QWidget*>{lstKeys, cmdDisplay})
        control->move(control->x(), control->y() + pushed);
    // Kept in twips because layoutFor subtracts it from a window height given in twips.
    pushedTwips = toTwips(pushed, this);
}

void KeywordPanel::FillKeywordList()
{
    // A file that cannot be read empties the list rather than leaving it unchanged.
    showKeys(readKeys().value_or(KeyList{}));
}

void KeywordPanel::layoutFor(int windowHeight)
{
    // Each step on its own: one whose result is not allowed is skipped.
    // The list gives up what a larger font than the design's added above it.
    const int listHeight = windowHeight - 5200 - pushedTwips;
    if (listHeight >= 0)
        lstKeys->resize(lstKeys->width(), twips(listHeight, this));
    cmdDisplay->move(cmdDisplay->x(), lstKeys->y() + lstKeys->height());
    cmdDisplay->resize(cmdDisplay->width(),
                       std::max(twips(500, this), cmdDisplay->sizeHint().height()));
    for (QWidget* control : std::initializer_list<QWidget*>{txtKey, lstKeys, cmdSearch, cmdDisplay})
        control->move(0, control->y()); // the panel's own left edge
    const int panelWidth = toTwips(width(), this);
    txtKey->resize(twips(panelWidth - 75, this), txtKey->height());
    for (QWidget* control : std::initializer_list<QWidget*>{lstKeys, cmdSearch, cmdDisplay})
        control->resize(twips(panelWidth - 50, this), control->height());
}

// Unlike Enter and Display, the empty check comes before the web option, and it tests SearchText's
// result rather than the raw text.
void KeywordPanel::searchButton()
{
    if (SearchText(txtKey->text()).isEmpty())
        return refuse(enterSearchTermMessage);
    if (optGoogle->isChecked())
        return webSearch();
    dictionarySearch(Entry::SearchButton);
}

void KeywordPanel::enterKey()
{
    if (optGoogle->isChecked())
        return webSearch();
    if (txtKey->text().isEmpty()) {
        FillKeywordList();
        return refuse(enterSearchTermMessage);
    }
    dictionarySearch(Entry::EnterKey);
}

void KeywordPanel::dictionarySearch(Entry entry)
{
    const QString searchText = SearchText(txtKey->text());
    QString problem;
    const auto found = readKeys(&problem);
    // Only the busy message stops here; any other read failure goes on with an empty key list and
    // ends in the not-found message.
    if (!found && problem == dictionaryBusyMessage)
        return refuse(dictionaryBusyMessage);
    if (optWildCard->isChecked()) {
        dictionaryState().PendingURL = searchText;
        showKeys(substringMatches(found.value_or(KeyList{}), searchText));
    } else if (entry == Entry::EnterKey || !found || !found->isEmpty()) {
        // An empty table leaves the Search button's list as it was.
        showKeys(prefixMatches(found.value_or(KeyList{}), searchText));
    }
    // Counts the rows shown now, which after an empty table from the Search button are the earlier
    // ones.
    if (keys->rowCount() == 0)
        return refuse(keywordNotFoundMessage);
    emit paneWanted();
    // Sends the typed text, trimmed, not the matched key; the pane resolves it through addressOf.
    emit navigateRequested(txtKey->text().trimmed());
}

void KeywordPanel::webSearch()
{
    platform::webSearch().search(txtKey->text(), productPageUrl(pages::homePage).toString());
}

void KeywordPanel::display()
{
    if (optGoogle->isChecked())
        return webSearch();
    if (txtKey->text().isEmpty()) {
        FillKeywordList();
        return refuse(enterSearchTermMessage);
    }
    lookUp();
}

void KeywordPanel::lookUp()
{
    const QString selected = selectedKey();
    // A selected row wins over the typed text; a null string means no row is selected.
    if (!selected.isNull())
        txtKey->setText(selected);
    QString& pending = dictionaryState().PendingURL;
    pending = txtKey->text().trimmed();
    // The pending address becomes the key's link when the dictionary has one; otherwise it stays
    // the trimmed text.
    if (const auto link = dictionaryLink(dictionaryPath(), pending))
        pending = *link;
    // The list's current row count decides this, not whether the key was found in the file.
    if (keys->rowCount() == 0)
        return refuse(keywordNotFoundMessage);
    // A pane loaded by this very request goes to the pending address itself and clears
    // it, so the request then carries the empty text.
    emit paneWanted();
    emit navigateRequested(pending);
}

void KeywordPanel::showKeys(KeyList found)
{
    keys->setKeys(std::move(found));
}

void KeywordPanel::refuse(const QString& message)
{
    platform::messageBox().information(message);
    txtKey->setFocus();
}

void KeywordPanel::textChanged(const QString& text)
{
    // Clearing the box, or leaving only spaces in it, restores the full list.
    if (text.trimmed().isEmpty())
        FillKeywordList();
}

QString KeywordPanel::selectedKey() const
{
    const QModelIndexList selected = lstKeys->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}
