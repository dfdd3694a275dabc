// The chart on the command line, timed as whole processes against zorvane-reading --help
// and against a bare Qt program that saves a page of the same size as PNG. Runs go in
// pairs, A then B, and each pair gives a ratio: the median ratio is the figure.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

qint64 timed(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const qint64 elapsed = clock.nsecsElapsed();
    return process.exitCode() == 0 ? elapsed : -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compare(const char* name, const QStringList& a, const QString& bProgram, const QStringList& b,
             int pairs = 21)
{
    QList<double> ratios, aTimes, bTimes;
    for (int i = 0; i < pairs + 1; ++i) {
        const qint64 first = timed(QStringLiteral(ZORVANE_READING), a);
        const qint64 second = timed(bProgram, b);
        if (first < 0 || second < 0) {
            std::printf("%s: a run failed\n", name);
            return;
        }
        if (i == 0)
            continue; // the first pair warms the caches
        aTimes << first / 1e6;
        bTimes << second / 1e6;
        ratios << double(first) / double(second);
    }
    std::printf("%-40s %7.1f ms  vs %7.1f ms   median ratio %.2f\n", name, median(aTimes),
                median(bTimes), median(ratios));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const QStringList kate{"--first", "KATE",    "--middle", "LOUISE", "--last", "WOOD",   "--day",
                           "19",      "--month", "December", "--year", "1983",   "--chart"};
    const QStringList help{"--help"};
    const auto chart = [&](const char* format) {
        return kate + QStringList{"--format", format, "--output",
                                  dir.filePath(QStringLiteral("chart.") + format)};
    };
    compare("--chart --format png vs --help", chart("png"), QStringLiteral(ZORVANE_READING), help);
    compare("--chart --format png vs bare Qt PNG", chart("png"), QStringLiteral(PNG_PEER),
            {dir.path()});
    compare("--chart --format svg vs --help", chart("svg"), QStringLiteral(ZORVANE_READING), help);
    compare("--chart --format pdf vs --help", chart("pdf"), QStringLiteral(ZORVANE_READING), help);
    compare("--chart --format json vs --help", chart("json"), QStringLiteral(ZORVANE_READING),
            help);
    return 0;
}
