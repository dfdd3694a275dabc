#pragma once

#include <QByteArray>
#include <QString>

// The system's ANSI code page is Windows-1252 wherever the program runs, so that a
// saved file keeps its bytes from one machine to the next.
QByteArray toAnsi(QStringView text); // characters the code page cannot hold are dropped
QString fromAnsi(QByteArrayView bytes);

// Every character code raised by 85; a code above 170 would leave the byte range and is
// dropped. DecodeField lowers by 85 and drops codes below 85.
QString EncodeField(QStringView text);
QString DecodeField(QStringView text);
QByteArray encodeFieldBytes(QByteArrayView ansi);
QByteArray decodeFieldBytes(QByteArrayView ansi);
