#pragma once

#include <QString>

// Where this copy of the program points: the maker's addresses and the dictionary's
// password. Each has a default and may be overridden by a setting of the same name
// in the "Deployment" group, so a branded copy needs no rebuild.
namespace deployment {

QString appTitle();
QString makerSite();
QString productPageScript();
QString searchEngine();
QString publisherId(); // "pub-" and 16 digits
QString searchEngineRoot();
QString customSearchEndpoint();
QString searchLogo();
QString dictionaryStartPage();
QString footerAddress();
QString dictionaryPassword();

} // namespace deployment
