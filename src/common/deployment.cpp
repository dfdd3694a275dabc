/*
 * Gives this copy's title, addresses, publisher id and dictionary password. Each value except the
 * title is read from the user settings under "Deployment/" plus its name, and falls back to the
 * default built in here.
 */
#include "common/deployment.h"

#include "platform/settings.h"

namespace deployment {
namespace {

// Read again on each call, not cached, so a changed setting takes effect at the next use.
QString setting(const QString& key, const QString& fallback)
{
    return platform::userSettings()
        ->value(QStringLiteral("Deployment/") + key, fallback)
        .toString();
}

} // namespace

QString appTitle()
{
    // The one value with no setting: it cannot be overridden.
    return QStringLiteral("QV Zorvane v2.20");
}

QString makerSite()
{
    return setting(QStringLiteral("MakerSite"), QStringLiteral("https://www.zorvane.example/"));
}

QString productPageScript()
{
    return setting(QStringLiteral("ProductPageScript"),
                   QStringLiteral("https://www.zorvane.example/pellara.php"));
}

QString searchEngine()
{
    return setting(QStringLiteral("SearchEngine"),
                   QStringLiteral("https://search.zorvane.example/search?q="));
}

QString publisherId()
{
    return setting(QStringLiteral("PublisherId"), QStringLiteral("pub-2026121200002200"));
}

QString searchEngineRoot()
{
    return setting(QStringLiteral("SearchEngineRoot"),
                   QStringLiteral("https://search.zorvane.example/"));
}

QString customSearchEndpoint()
{
    return setting(QStringLiteral("CustomSearchEndpoint"),
                   QStringLiteral("https://search.zorvane.example/custom"));
}

QString searchLogo()
{
    return setting(QStringLiteral("SearchLogo"),
                   QStringLiteral("https://search.zorvane.example/logo.gif"));
}

QString dictionaryStartPage()
{
    return setting(QStringLiteral("DictionaryStartPage"),
                   QStringLiteral("qrc:/dictionary/pages/index.html"));
}

QString footerAddress()
{
    return setting(QStringLiteral("FooterAddress"), QStringLiteral("https://www.zorvane.example"));
}

QString dictionaryPassword()
{
    // Overridden like the rest; the default is built into the program.
    return setting(QStringLiteral("DictionaryPassword"), QStringLiteral("K7Int1Ha1Un4Uu9Rc8"));
}

} // namespace deployment
