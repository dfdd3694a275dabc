#pragma once

#include "document/pdf_export.h"
#include "numerology/window_state.h"
#include "reading/recorded_readings.h"

#include <QByteArray>
#include <QStringList>

const QStringList& readingFormats();
// The filled reading windows (and, for json, the state and labels) in the given format.
// A PDF carries the title and opens with the pages drawn first, if any.
QByteArray formatReadings(const QString& format, const NumerologyState& state,
                          const RecordedReadings& windows, const QString& pdfTitle,
                          const PagePainter& first = {});
