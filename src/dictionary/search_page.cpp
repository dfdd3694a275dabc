/*
 * Builds the pane's search page and web-search addresses from the deployment's settings. The page
 * fills four placeholders with the endpoint, engine root, logo and publisher id. The URL appends
 * the percent-encoded text to the engine's query address.
 */
#include "dictionary/search_page.h"

#include "common/deployment.h"

QString builtInSearchPage()
{
    // Each value is HTML-escaped so that a quote or ampersand in it cannot end the attribute it
    // sits in.
    const auto attribute = [](const QString& text) { return text.toHtmlEscaped(); };
    return QStringLiteral(
               "<html>\n<body>\n<!-- Search Google -->\n<center>\n"
               "<form method=\"get\" action=\"%1\" target=\"_top\">\n"
               "<table bgcolor=\"#ffffff\">\n<tr><td nowrap=\"nowrap\" valign=\"top\" "
               "align=\"left\" height=\"32\">\n"
               "<a href=\"%2\"><img src=\"%3\" border=\"0\" alt=\"Google\" align=\"middle\"></a>\n"
               "<input type=\"text\" name=\"q\" size=\"31\" maxlength=\"255\" value=\"\">\n"
               "<input type=\"submit\" name=\"sa\" value=\"Search\">\n"
               "<input type=\"hidden\" name=\"client\" value=\"%4\">\n"
               "<input type=\"hidden\" name=\"forid\" value=\"1\">\n"
               "<input type=\"hidden\" name=\"ie\" value=\"ISO-8859-1\">\n"
               "<input type=\"hidden\" name=\"oe\" value=\"ISO-8859-1\">\n"
               "<input type=\"hidden\" name=\"cof\" value=\"GALT:#008000;GL:1;DIV:#336699;"
               "VLC:663399;AH:center;BGC:FFFFFF;LBGC:336699;ALC:0000FF;LC:0000FF;T:000000;"
               "GFNT:0000FF;GIMP:0000FF;FORID:1;\">\n"
               "<input type=\"hidden\" name=\"hl\" value=\"en\">\n"
               "</td></tr>\n</table>\n</form>\n</center>\n<!-- Search Google "
               "-->\n</body>\n</html>\n")
        .arg(attribute(deployment::customSearchEndpoint()),
             attribute(deployment::searchEngineRoot()), attribute(deployment::searchLogo()),
             attribute(deployment::publisherId()));
}

QUrl webSearchUrl(const QString& text)
{
    // toPercentEncoding keeps only unreserved characters as they are: "a&b c" becomes "a%26b%20c",
    // so an ampersand or # cannot start another parameter or a fragment.
    return QUrl(deployment::searchEngine() + QString::fromLatin1(QUrl::toPercentEncoding(text)),
                QUrl::StrictMode);
}
