#pragma once

#include <QUrl>
#include <QWidget>

// The embedded web browser of the definition pane. The browser engine is large, so it
// lives in a module of its own that is loaded only when the dictionary first opens:
// the program starts without it.
class Browser : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    // Runs a script in the page shown.
    virtual void runJavaScript(const QString& script) = 0;

signals:
    void loadFinished(bool ok);
};

// The browser from its module, as a child of parent; a plain one when the module is missing.
Browser* makeBrowser(QWidget* parent);
