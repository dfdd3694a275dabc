/*
 * Runs the definition pane: on creation it checks the connection, sizes itself to the holding
 * window through the static host callback, and sends the browser to the pending address from the
 * shared dictionary state, or to the start page. Text from the keyword panel reaches the browser
 * through navigate, which turns it into a URL with addressOf. Offline, only qrc pages show, and
 * any other address leaves the caption in the browser's place.
 */
#include "dictionary_windows/frm_main_dict.h"

#include "common/deployment.h"
#include "dictionary/dictionary_state.h"
#include "dictionary/location.h"
#include "dictionary/search_page.h"
#include "dictionary/store.h"
#include "dictionary_windows/browser.h"
#include "dictionary_windows/twips.h"
#include "platform/services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTextEdit>

namespace {

// Pages carried inside the program show with or without a connection.
bool isShipped(const QUrl& url)
{
    return url.scheme() == u"qrc";
}

QUrl addressOf(const QString& text)
{
    static const QStringList schemes{"http", "https", "ftp", "file", "qrc", "about"};
    const QUrl url(text);
    if (schemes.contains(url.scheme()))
        return url;
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text);
    // A plain term: its own page when it is a keyword, else the start page with every term.
    const auto link = dictionaryLink(dictionaryPath(), text);
    if (link && schemes.contains(QUrl(*link).scheme()))
        return QUrl(*link);
    return QUrl(deployment::dictionaryStartPage());
}

// Lets Qt's JSON writer quote and escape the text inside a one-element array, then cuts off the
// brackets: a"b gives ["a\"b"], then "a\"b", a JavaScript string literal with its quotes.
QString jsString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

frmMainDict::frmMainDict()
{
    setObjectName(QStringLiteral("frmMainDict"));
    setWindowTitle(QStringLiteral("QV Zorvane v1.90"));
    WB = makeBrowser(this);
    WB->setObjectName(QStringLiteral("WB"));
    lblCaption = new QLabel(
        QStringLiteral("You must be connected to the internet in order to use this software."),
        this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    lblCaption->setAlignment(Qt::AlignCenter);
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(builtInSearchPage());
    Text1->setVisible(false);
    load();
}

void frmMainDict::CheckOnline()
{
    dictionaryState().OnlineState = platform::onlineCheck().isOnline() ? 1 : 0;
}

void frmMainDict::load()
{
    CheckOnline();
    layoutPane();
    // A reference, so clearing it clears the shared state; the early offline return keeps the
    // address in place for a later load.
    QString& pending = dictionaryState().PendingURL;
    const QString target = pending.isEmpty() ? deployment::dictionaryStartPage() : pending;
    if (dictionaryState().OnlineState != 1 && !isShipped(addressOf(target))) {
        showBrowser(false); // the address waits for a load with a connection
        return;
    }
    showBrowser(true);
    // Tests the pending text itself, not target: the search engine root means the search page is
    // written with the keyword panel's text, and an empty text makes navigate do nothing.
    if (pending == deployment::searchEngineRoot()) {
        const QString typed = host() ? host()->typedKey() : QString();
        writeSearchPage(typed);
        navigate(typed);
    } else {
        navigate(target);
    }
    pending.clear();
}

void frmMainDict::writeSearchPage(const QString& text)
{
    WB->runJavaScript(
        QStringLiteral("document.body.innerHTML = %1;"
                       "var q = document.getElementsByName('q')[0]; if (q) q.value = %2;"
                       "var sa = document.getElementsByName('sa')[0]; if (sa) sa.click();")
            .arg(jsString(Text1->toPlainText()), jsString(text)));
}

void frmMainDict::navigate(const QString& text)
{
    if (text.isEmpty())
        return;
    const QUrl url = addressOf(text);
    if (isShipped(url))
        showBrowser(true);
    // Offline, a web address still goes to the browser, which stays hidden.
    WB->load(url);
}

void frmMainDict::browserCommand(const QString& key)
{
    if (key == u"Back")
        WB->back();
    else if (key == u"Forward")
        WB->forward();
    else if (key == u"Refresh")
        WB->reload();
    else if (key == u"Stop")
        WB->stop();
    else if (key == u"Home")
        navigate(deployment::dictionaryStartPage());
    else if (key == u"Search")
        navigate(deployment::searchEngineRoot());
}

void frmMainDict::showBrowser(bool visible)
{
    WB->setVisible(visible);
    lblCaption->setVisible(!visible);
}

void frmMainDict::layoutPane()
{
    PaneHost* holder = host();
    QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!holder)
        return;
    const QWidget* window = holder->hostWindow();
    const int width = toTwips(window->width(), this) - toTwips(holder->keywordsWidth(), this) - 250;
    const int height = toTwips(window->height(), this);
    if (frame && width >= 0 && height >= 0)
        frame->resize(twips(width, this), twips(height, this));
    // Example: a window 7000 twips high with 1950 twips of toolbar and panels gives a browser 4300
    // twips high; a negative result leaves its height as it was.
    WB->setGeometry(0, 0, this->width(), WB->height());
    const int browserHeight = height - holder->topPanelsHeightTwips() - 750;
    if (browserHeight >= 0)
        WB->resize(WB->width(), twips(browserHeight, this));
    lblCaption->setGeometry(WB->geometry());
}

void frmMainDict::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A function-level static shared by every instance, so a resizeEvent nested inside layoutPane
    // returns at once.
    static bool laying = false; // the pane's own layout resizes it once more
    if (laying)
        return;
    laying = true;
    layoutPane();
    laying = false;
}
