#pragma once

#include "person/person_record.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <optional>

// The forecast of zorvane-reading --forecast FROM[..TO].
struct ForecastRequest {
    QDate first;
    QDate last;
};
// A date written YYYY-MM-DD and nothing else; invalid otherwise.
QDate isoDate(const QString& text);
// "YYYY-MM-DD" or "YYYY-MM-DD..YYYY-MM-DD"; a date that is not one reads as invalid.
ForecastRequest parseForecastRange(const QString& text);

const QStringList& forecastFormats();
// The rows of the range (text, json, csv), or its calendar pages (pdf); the reason
// when the range cannot be given in the format.
struct ForecastOutput {
    QByteArray bytes;
    QString problem;
};
ForecastOutput formatForecast(const QString& format, const PersonFields& fields,
                              const ForecastRequest& range);
