#pragma once

#include <QStringList>

// The entries of the three birth date lists, in list order.
const QStringList& dayTexts();   // "1" to "31"
const QStringList& monthNames(); // "January" to "December"
const QStringList& yearTexts();  // "1900" to "2050"
