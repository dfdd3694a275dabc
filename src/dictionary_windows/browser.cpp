#include "dictionary_windows/browser.h"

#include "platform/modules.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QTextBrowser>
#include <QVBoxLayout>

// Qt declares this only in its private headers; exported and unchanged since Qt 5.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

using CreateBrowser = Browser* (*)(QWidget*);

// The browser engine draws in a graphics context shared with the windows. Made when the
// dictionary first opens, not at start, where it would cost the start window the loading
// of the whole OpenGL stack.
void shareGraphicsContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Kept even when it cannot be made (no OpenGL): as Qt does at start, so that the
    // engine draws in software instead of failing.
    context->create();
    qt_gl_set_global_share_context(context);
}

CreateBrowser browserFactory()
{
    static const CreateBrowser create = [] {
        shareGraphicsContext();
        return reinterpret_cast<CreateBrowser>(
            platform::resolveInModule(QStringLiteral("zorvane_browser"), "createBrowser"));
    }();
    return create;
}

// Without the module (a damaged installation) the shipped pages still show, plainly.
class PlainBrowser final : public Browser {
public:
    explicit PlainBrowser(QWidget* parent)
        : Browser(parent)
        , view(new QTextBrowser(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        view->setOpenExternalLinks(true);
    }

    void load(const QUrl& url) override
    {
        view->setSource(url);
        emit loadFinished(!view->toPlainText().isEmpty());
    }
    void back() override { view->backward(); }
    void forward() override { view->forward(); }
    void reload() override { view->reload(); }
    void stop() override {}
    QUrl url() const override { return view->source(); }
    QString title() const override { return view->documentTitle(); }
    void runJavaScript(const QString&) override {}

private:
    QTextBrowser* view;
};

} // namespace

Browser* makeBrowser(QWidget* parent)
{
    const CreateBrowser create = browserFactory();
    return create ? create(parent) : new PlainBrowser(parent);
}
