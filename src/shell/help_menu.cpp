/*
 * Builds a Help menu whose items open product pages or the About box, each action given an object
 * name so it can be found by name.
 */
#include "shell/help_menu.h"

#include "shell/product_pages.h"
#include "support/frm_about.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

QAction* addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void addPageItem(QMenu* menu, const QString& name, const QString& caption, const QString& page)
{
    // The page is captured by value so the lambda keeps it after the call returns; with the menu
    // as context the connection goes when the menu goes.
    QObject::connect(addItem(menu, name, caption), &QAction::triggered, menu,
                     [page] { OpenProductPage(page); });
}

} // namespace

QMenu* addHelpMenu(QMainWindow* window, const QString& updateCaption)
{
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    addPageItem(menu, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), pages::help);
    addPageItem(menu, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                pages::homePage);
    menu->addSeparator();
    // Only this item's caption comes from the caller.
    addPageItem(menu, QStringLiteral("mnuUpdate"), updateCaption, pages::download);
    menu->addSeparator();
    // About opens modally over the window passed in, which is also the connection's context.
    QObject::connect(addItem(menu, QStringLiteral("mnuAbout"), QStringLiteral("&About Software")),
                     &QAction::triggered, window, [window] { frmAbout::showModal(window); });
    addPageItem(menu, QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), pages::donate);
    addPageItem(menu, QStringLiteral("mnuMakeMoney"), QStringLiteral("Make Money &Online"),
                pages::fullyBranded);
    return menu;
}
