/*
 * Holds the program's name, set by checkStandardOutputAtExit and used by fail and printVersion. At
 * exit it flushes and closes standard output, so a write that failed at any point, such as a full
 * disk or a closed pipe, still changes the status. It also tells whether standard output is a
 * terminal, and escapes control characters for one.
 */
#include "cli/standard_output.h"

#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

namespace {

// Stays empty until checkStandardOutputAtExit runs; a message written before then starts with just
// ": ".
const char* program = "";

void closeStandardOutput()
{
    // errno is cleared first so that an old error is not reported as the cause.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int flushError = errno;
    if (std::fclose(stdout) == 0 && flushed)
        return;
    // The flush's error is preferred to the close's. When there is neither, the message gives no
    // reason.
    const int error = flushError ? flushError : errno;
    std::fprintf(stderr, "%s: standard output could not be written%s%s\n", program,
                 error ? ": " : "", error ? std::strerror(error) : "");
    // _Exit ends the program at once, without running the exit handlers again, and replaces
    // whatever status it was ending with.
    std::_Exit(failureStatus);
}

} // namespace

int fail(QString message)
{
    QTextStream(stderr) << program << ": " << message.replace(QLatin1Char('\r'), QLatin1Char('\n'))
                        << Qt::endl;
    return failureStatus;
}

int printVersion()
{
    QTextStream(stdout) << program << ' ' << ZORVANE_VERSION << Qt::endl;
    return 0;
}

void checkStandardOutputAtExit(const char* programName)
{
    program = programName;
    std::atexit(closeStandardOutput);
}

bool outputIsTerminal()
{
    return isatty(fileno(stdout));
}

QString escapedForTerminal(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // C0 controls, DEL and the C1 range 0x80-0x9F. For example ESC (0x1B) becomes the four
        // characters \x1b.
        const bool control = u < 0x20 || (u >= 0x7F && u < 0xA0);
        if (control && u != u'\r' && u != u'\n' && u != u'\t')
            safe += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            safe += c;
    }
    return safe;
}
