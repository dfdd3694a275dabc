#pragma once

#include "person/person_record.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

struct Chart;

const QStringList& chartFormats();
// The chart page of zorvane-reading --chart as pdf, png or svg, or every value shown with
// its working steps as json.
QByteArray formatChart(const QString& format, const Chart& chart);
