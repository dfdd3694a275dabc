#pragma once

#include <QProcess>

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
