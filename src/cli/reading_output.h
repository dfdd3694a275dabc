#pragma once

#include "numerology/window_state.h"
#include "reading/recorded_readings.h"

#include <QByteArray>
#include <QStringList>

const QStringList& readingFormats();
// The filled reading windows (and, for json, the state and labels) in the given format.
QByteArray formatReadings(const QString& format, const NumerologyState& state,
                          const RecordedReadings& windows);
