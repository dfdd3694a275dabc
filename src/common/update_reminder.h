#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Asks now and then whether to look for a newer version; see UpdateReminder().
void UpdateReminder();

// The reminder's date in the locale's short form, and back. Short forms with a
// two-digit year are read into the century around today.
QString shortDateText(QDate date, const QLocale& locale = QLocale());
QDate readShortDate(const QString& text, QDate today, const QLocale& locale = QLocale());
