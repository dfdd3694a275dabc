/*
 * Makes product page URLs as the script address plus ?page= plus the key, and opens them with the
 * platform launcher.
 */
#include "shell/product_pages.h"

#include "platform/services.h"
#include "shell/deployment.h"

QUrl productPageUrl(const QString& pageKey)
{
    return QUrl(deployment::productPageScript() + QStringLiteral("?page=") + pageKey);
}

void OpenProductPage(const QString& pageKey)
{
    platform::launcher().open(productPageUrl(pageKey));
}
