/*
 * Looks for the browser module once per run, in the program's own folder and then in the module
 * folder set at build time. makeBrowser creates a browser from the first module that exports
 * createBrowser, or returns null when no such module is found.
 */
#include "dictionary/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using CreateBrowser = Browser* (*)(QWidget*);

// Beside the program, where the build and an installation put it.
CreateBrowser browserFactory()
{
    // The static lambda runs the search once. A search that failed is not tried again, and later
    // calls get the null factory.
    static const CreateBrowser create = [] {
        for (const QString& dir :
             {QCoreApplication::applicationDirPath(), QStringLiteral(ZORVANE_MODULE_DIR)}) {
            // QLibrary adds the platform's file prefix and suffix to the bare name. The library
            // stays loaded after the QLibrary object goes away, so the resolved factory remains
            // usable.
            QLibrary module(QDir(dir).filePath(QStringLiteral("zorvane_browser")));
            if (auto factory = reinterpret_cast<CreateBrowser>(module.resolve("createBrowser")))
                return factory;
        }
        return CreateBrowser{};
    }();
    return create;
}

} // namespace

Browser* makeBrowser(QWidget* parent)
{
    const CreateBrowser create = browserFactory();
    return create ? create(parent) : nullptr;
}
