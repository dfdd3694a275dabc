#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF, or of one page of it, in drawing order: ligatures spelled out and
// blanks and line breaks made one blank.
inline QString pdfText(const QString& pdf, int page = 0)
{
    QProcess toText;
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    toText.start("pdftotext", arguments << pdf << "-");
    toText.waitForFinished();
    return QString::fromUtf8(toText.readAllStandardOutput())
        .replace(QChar(0xFB00), "ff")
        .replace(QChar(0xFB01), "fi")
        .replace(QChar(0xFB02), "fl")
        .simplified();
}
