#pragma once

#include <QProcess>

// A program's message without the program's name it opens with: "zorvane-reading: " or
// "zorvane-dict: ". A message without it is left whole, so that the comparison fails.
inline QString withoutProgramName(const QString& err, const QString& program)
{
    const QString prefix = program + QStringLiteral(": ");
    return err.startsWith(prefix) ? err.mid(prefix.size()) : err;
}

// One run of a real program to the end. A program that hangs is stopped and reported
// with status -1.
struct ProgramRun {
    int status;
    QByteArray out;
    QString err; // trimmed

    static ProgramRun
    of(const QString& program, const QStringList& arguments,
       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, QStringLiteral("did not finish")};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }
};
