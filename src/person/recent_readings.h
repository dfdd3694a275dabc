#pragma once

#include <QStringList>

// The saved readings last opened or saved, newest first, as many as Open Recent lists;
// files since moved or deleted are left out.
QStringList recentReadings();
// Puts the file at the head of the list.
void noteRecentReading(const QString& path);

constexpr int recentReadingsKept = 8;
