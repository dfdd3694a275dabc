// The browser module: Qt WebEngine behind the definition pane's Browser, loaded at run
// time so that the program's start does not wait for the engine.
#include "dictionary_windows/browser.h"

#include <QChildEvent>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class WebBrowser final : public Browser {
public:
    explicit WebBrowser(QWidget* parent)
        : Browser(parent)
        , view(new QWebEngineView(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        connect(view, &QWebEngineView::loadFinished, this, &Browser::loadFinished);
        view->setAccessibleName(pageName);
        // The engine draws the page in a widget of its own, made with the first page.
        view->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view && event->type() == QEvent::ChildPolished)
            if (auto* page = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                page->setAccessibleName(pageName);
        return false;
    }

    void load(const QUrl& url) override { view->load(url); }
    void back() override { view->back(); }
    void forward() override { view->forward(); }
    void reload() override { view->reload(); }
    void stop() override { view->stop(); }
    QUrl url() const override { return view->url(); }
    QString title() const override { return view->title(); }
    void runJavaScript(const QString& script) override { view->page()->runJavaScript(script); }

private:
    inline static const QString pageName = QStringLiteral("Definition page");
    QWebEngineView* view;
};

} // namespace

extern "C" Q_DECL_EXPORT Browser* createBrowser(QWidget* parent)
{
    return new WebBrowser(parent);
}
