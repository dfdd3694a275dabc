// The Comprehensive Reading: built in the core, and shown in its window.
#include "numerology/comprehensive_reading.h"
#include "reading/recorded_readings.h"
#include "reading_windows/frm_disp.h"

#include <QApplication>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

namespace {

const PersonFields anna{"ANNA", "MAE", "LEE", "November", "29", "1999"};
const QDate today{2026, 12, 5};

void BM_ComprehensiveReadingInTheCore(benchmark::State& run)
{
    for (auto _ : run) {
        NumerologyState state;
        RecordedReadings windows;
        ComprehensiveReading(anna, state, today, windows);
        benchmark::DoNotOptimize(windows.windows().front().text.length());
    }
}
BENCHMARK(BM_ComprehensiveReadingInTheCore)->Unit(benchmark::kMicrosecond);

// From the collected text to the window on screen, its document laid out and painted.
void BM_ComprehensiveReadingShown(benchmark::State& run)
{
    NumerologyState state;
    RecordedReadings windows;
    ComprehensiveReading(anna, state, today, windows);
    const ReadingText& document = windows.windows().front().text.runs();
    for (auto _ : run) {
        frmSaveDocument window;
        window.text().append(document);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.RTB->document()->size());
    }
}
BENCHMARK(BM_ComprehensiveReadingShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
