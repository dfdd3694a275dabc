// Ten years of day-by-day forecasts, as the command line's longest range asks for.
#include "numerology/forecast.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ForecastTenYears(benchmark::State& run)
{
    const PersonFields anna{"ANNA", "MAE", "LEE", "November", "29", "1999"};
    for (auto _ : run) {
        const QList<DayForecast> days = forecastRange(anna, QDate(2027, 1, 1), QDate(2036, 12, 31));
        benchmark::DoNotOptimize(days.last().personalDay);
    }
}
BENCHMARK(BM_ForecastTenYears)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
