#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Asks where to keep a PDF, as each window's Save as PDF does, and writes it there; a
// failed write is said in a message. The PDF is made only once a file is chosen.
void savePdfAsked(const QString& dialogTitle, const std::function<QByteArray()>& pdf);

// Says that no printer is set up, and that Save as PDF keeps `what` in a file instead.
void sayNoPrinter(const QString& what);
