#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Web addresses inside a reading's text, as a rich text box detects them for clicking.
struct WebAddress {
    qsizetype start;
    qsizetype length;
    QUrl url;
};

QList<WebAddress> findWebAddresses(const QString& text);
