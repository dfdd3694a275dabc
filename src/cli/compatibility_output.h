#pragma once

#include <QByteArray>
#include <QStringList>

struct Compatibility;

const QStringList& compatibilityFormats();
// The compatibility reading of zorvane-reading --compatibility as text, json or pdf.
QByteArray formatCompatibility(const QString& format, const Compatibility& compatibility);
