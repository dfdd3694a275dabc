/*
 * Builds the Help menu of a main window from named actions: page items open a product page through
 * OpenProductPage, and About shows frmAbout modally. Items, separators included, get object names
 * so they can be found by name.
 */
#include "widgets/help_menu.h"

#include "common/product_pages.h"
#include "widgets/frm_about.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

QAction* addPageItem(QMenu* menu, const QString& name, const QString& caption, const QString& page)
{
    // The action is returned so the caller can add to it, as the shortcut on Online Help shows.
    QAction* action = addMenuItem(menu, name, caption);
    // Capturing page by value keeps it alive after the call.
    QObject::connect(action, &QAction::triggered, menu, [page] { OpenProductPage(page); });
    return action;
}

} // namespace

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu* addHelpMenu(QMainWindow* window, const QString& updateName, const QString& updateCaption)
{
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    addPageItem(menu, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), pages::help)
        ->setShortcut(QKeySequence::HelpContents);
    addPageItem(menu, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                pages::homePage);
    menu->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    // The caller names and captions this item; its target page is fixed.
    addPageItem(menu, updateName, updateCaption, pages::download);
    menu->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep2"));
    QObject::connect(
        addMenuItem(menu, QStringLiteral("mnuAbout"), QStringLiteral("&About Software")),
        &QAction::triggered, window, [window] { frmAbout::showModal(window); });
    addPageItem(menu, QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), pages::donate);
    addPageItem(menu, QStringLiteral("mnuMakeMoney"), QStringLiteral("Make Money &Online"),
                pages::fullyBranded);
    return menu;
}
