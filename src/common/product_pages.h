#pragma once

#include <QString>
#include <QUrl>

// Keys of the product's web pages, all served by one page script.
namespace pages {
inline const QString homePage = QStringLiteral("home-page");
inline const QString help = QStringLiteral("help-web-page");
inline const QString download = QStringLiteral("download-web-page");
inline const QString donate = QStringLiteral("donate");
inline const QString fullyBranded = QStringLiteral("fully-branded");
inline const QString coBrand = QStringLiteral("co-brand");
} // namespace pages

QUrl productPageUrl(const QString& pageKey);
void OpenProductPage(const QString& pageKey);
