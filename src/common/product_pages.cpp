/*
 * Builds a product page's address by joining the page script's address, "?page=" and the key, and
 * opens it through the platform's address service.
 */
#include "common/product_pages.h"

#include "common/deployment.h"
#include "platform/services.h"

QUrl productPageUrl(const QString& pageKey)
{
    return QUrl(deployment::productPageScript() + QStringLiteral("?page=") + pageKey);
}

void OpenProductPage(const QString& pageKey)
{
    platform::openAddress(productPageUrl(pageKey));
}
