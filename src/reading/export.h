#pragma once

#include "reading/reading_text.h"

#include <QByteArray>
#include <QString>

// A reading's runs in other formats, bold and colours kept.
QString toPlainText(const ReadingText& runs); // line breaks as '\n'
QString toHtml(const ReadingText& runs, const QString& title);
QByteArray toRtf(const ReadingText& runs);
QString colorName(quint32 color); // "#RRGGBB"
