// The calendar's work for one day: Recalculate with the Sun and Moon record
// (three days of 24 hourly illuminations for the phase class, the six rise,
// set and transit instants, distances), and a whole click as the main window
// sees it: the Day write with its own Recalculate(0), then the owner's second
// Recalculate with its zone offset from OnChange.
#include "calendar/NKCal.h"
#include "platform/Fakes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_calendar";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv); // lives until the process ends
    benchmark::DoNotOptimize(app);
}

TimeFunc::TDateTime Day(int y, int m, int d) {
    TimeFunc::TDateTime t = 0;
    NKUtils::TryEncodeDate(y, m, d, t);
    return t;
}

void BM_RecalculateWithAstroData(benchmark::State& state) {
    EnsureApplication();
    platform::ScopedFakes fakes(Day(2009, 6, 15) + 0.6);
    TNKCalendar cal;
    cal.SetLatitude(59.33f);
    cal.SetLongitude(-18.07f);
    for (auto _ : state) {
        cal.Recalculate(2);
        benchmark::DoNotOptimize(cal.MoonRise());
    }
}
BENCHMARK(BM_RecalculateWithAstroData)->Unit(benchmark::kMicrosecond);

void BM_DayClick(benchmark::State& state) {
    EnsureApplication();
    platform::ScopedFakes fakes(Day(2009, 6, 15) + 0.6);
    TNKCalendar cal;
    cal.SetLatitude(59.33f);
    cal.SetLongitude(-18.07f);
    cal.OnChange = [&cal](QObject*) { cal.Recalculate(2); };
    int day = 10;
    for (auto _ : state) {
        day = day == 10 ? 11 : 10;
        cal.SetDay(day);
        benchmark::DoNotOptimize(cal.SunSet());
    }
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMicrosecond);

} // namespace
