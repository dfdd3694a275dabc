#pragma once

#include <QByteArray>
#include <QString>

// The status of every failure of the command-line programs.
constexpr int failureStatus = 2;
// Says the message on standard error after the program's name, each \r of it a line
// break, and gives failureStatus.
int fail(QString message);
// Prints "PROGRAM VERSION" on standard output and gives 0.
int printVersion();

// Standard output is checked when the program ends, however it ends (help and bad
// options end it early too): output lost to a full disk or a closed pipe is said on
// standard error, and the program exits with failureStatus instead of 0.
void checkStandardOutputAtExit(const char* programName);

// Whether standard output is a terminal, where control characters would steer it.
bool outputIsTerminal();
// Control characters other than line breaks and tabs as \xHH, so that text read from a
// file cannot move the cursor, recolour or retitle a terminal.
QString escapedForTerminal(const QString& text);
