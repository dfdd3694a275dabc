/*
 * Finds web addresses with one regular expression, trims trailing punctuation, and keeps only
 * those that parse as URLs with a host.
 */
#include "reading/web_addresses.h"

#include <QRegularExpression>

QList<WebAddress> findWebAddresses(const QString& text)
{
    static const QRegularExpression address(
        QStringLiteral(R"((?<![\w.@])(?:(?:https?|ftp)://|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString trailing = QStringLiteral(".,;:!?)'");
    QList<WebAddress> found;
    for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
        QString link = match.captured();
        while (!link.isEmpty() && trailing.contains(link.back()))
            link.chop(1);
        if (link.size() <= 4)
            continue;
        const bool bare = link.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        QUrl url(bare ? QStringLiteral("http://") + link : link);
        if (url.isValid() && !url.host().isEmpty())
            found.append({match.capturedStart(), link.size(), url});
    }
    return found;
}
