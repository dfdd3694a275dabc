/*
 * Supplies the window build's printer, online check and web search as implementations of the
 * platform service interfaces. installWindowServices creates them as function-local statics, so
 * the pointers it stores in services() stay valid until the program exits. Printing goes straight
 * to the system default printer with no dialog. The online check asks Qt's network information
 * backend, and search opens a web search address built from the text.
 */
#include "app/desktop_services.h"

#include "dictionary/search_page.h"
#include "platform/services.h"

#include <QNetworkInformation>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform {
namespace {

class DefaultPrinter final : public Printer {
public:
    bool print(const QTextDocument& document) override
    {
        // With no default printer the call returns false and nothing is printed.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        QPrinter printer(info);
        document.print(&printer);
        return true;
    }

    bool print(const PagePainter& pages) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        QPrinter printer(info);
        // The painter is bound to the printer before the callback runs and is destroyed when the
        // function returns, which ends the painting.
        QPainter painter(&printer);
        pages(painter, printer);
        return true;
    }
};

class NetworkOnlineCheck final : public OnlineCheck {
public:
    bool isOnline() override
    {
        // A backend with reachability is loaded only on first use; if none can be loaded, the
        // answer is online.
        if (!QNetworkInformation::instance() &&
            !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        const auto reachability = QNetworkInformation::instance()->reachability();
        // Unknown counts as online, so only a state the backend reports positively, such as
        // Disconnected or Local, returns false.
        return reachability == QNetworkInformation::Reachability::Unknown ||
               reachability == QNetworkInformation::Reachability::Online;
    }
};

class BrowserWebSearch final : public WebSearch {
public:
    // The second argument is ignored; only the text goes into the address.
    void search(const QString& text, const QString&) override { openAddress(webSearchUrl(text)); }
};

} // namespace

void installWindowServices()
{
    // Calling this again reassigns the same three objects rather than making new ones.
    static DefaultPrinter defaultPrinter;
    static NetworkOnlineCheck networkCheck;
    static BrowserWebSearch browserSearch;
    services().printer = &defaultPrinter;
    services().onlineCheck = &networkCheck;
    services().webSearch = &browserSearch;
}

} // namespace platform
