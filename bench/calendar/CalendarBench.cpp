// The calendar's work for one day: Recalculate with the Sun and Moon record
// (three days of 24 hourly illuminations for the phase class, the six rise,
// set and transit instants, distances), and a whole click as the main window
// sees it: the Day write with its own Recalculate in UT, then the owner's second
// Recalculate in its zone from OnChange; back and forth between two
// days, and stepping on to the next day.
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "platform/Fakes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_calendar";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a benchmark needs no display
    static QApplication* app = new QApplication(argc, argv); // lives until the process ends
    benchmark::DoNotOptimize(app);
}

TimeFunc::TDateTime Day(int y, int m, int d) {
    TimeFunc::TDateTime t = 0;
    NKUtils::TryEncodeDate(y, m, d, t);
    return t;
}

// A calendar in Stockholm whose clock stands at 14:24 on the given June 2009
// day; with owner set, each date change runs the owner's Recalculate two hours east too.
struct StockholmCalendar {
    StockholmCalendar(int day, bool owner) : fakes(Day(2009, 6, day) + 0.6) {
        cal.SetLatitude(59.33f);
        cal.SetLongitude(-18.07f);
        if (owner)
            cal.OnChange = [this](QObject*) { cal.Recalculate(NKDayEvents::FixedZoneOfHours(2)); };
    }
    platform::ScopedFakes fakes;
    TNKCalendar cal;
};

void BM_RecalculateWithAstroData(benchmark::State& state) {
    EnsureApplication();
    StockholmCalendar s(15, false);
    TNKCalendar& cal = s.cal;
    for (auto _ : state) {
        cal.Recalculate(NKDayEvents::FixedZoneOfHours(2));
        benchmark::DoNotOptimize(cal.MoonRise());
    }
}
BENCHMARK(BM_RecalculateWithAstroData)->Unit(benchmark::kMicrosecond);

void BM_DayClick(benchmark::State& state) {
    EnsureApplication();
    StockholmCalendar s(15, true);
    TNKCalendar& cal = s.cal;
    int day = 10;
    for (auto _ : state) {
        day = day == 10 ? 11 : 10;
        cal.SetDay(day);
        benchmark::DoNotOptimize(cal.SunSet());
    }
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMicrosecond);

// Clicks that walk forward one day at a time, as a user steps through a month:
// each new day needs the UT day after it, which no earlier click has asked for.
void BM_DayClickToTheNextDay(benchmark::State& state) {
    EnsureApplication();
    StockholmCalendar s(1, true);
    TNKCalendar& cal = s.cal;
    int day = 1;
    for (auto _ : state) {
        if (day == 28) { // back to the start of the month, not counted
            state.PauseTiming();
            cal.SetDay(1);
            day = 1;
            state.ResumeTiming();
        }
        cal.SetDay(++day);
        benchmark::DoNotOptimize(cal.SunSet());
    }
}
BENCHMARK(BM_DayClickToTheNextDay)->Unit(benchmark::kMicrosecond);

// The same walk as the window makes it with the system's zone: the owner
// recalculates in Europe/Stockholm and asks for the three twilight depths,
// which the sunrise and sunset tooltips name (arg 1), or does not (arg 0).
void BM_DayClickToTheNextDayInTzZone(benchmark::State& state) {
    EnsureApplication();
    const bool twilight = state.range(0) != 0;
    const auto zone = std::make_shared<NKDayEvents::TIanaZone>("Europe/Stockholm");
    StockholmCalendar s(1, false);
    TNKCalendar& cal = s.cal;
    cal.OnChange = [&](QObject*) {
        cal.Recalculate(zone);
        if (twilight)
            for (int k = 0; k < TNKCalendar::kTwilightDepths; ++k)
                benchmark::DoNotOptimize(cal.SunTwilight(k).Rises.size());
    };
    int day = 1;
    for (auto _ : state) {
        if (day == 28) {
            state.PauseTiming();
            cal.SetDay(1);
            day = 1;
            state.ResumeTiming();
        }
        cal.SetDay(++day);
        benchmark::DoNotOptimize(cal.SunSet());
    }
}
BENCHMARK(BM_DayClickToTheNextDayInTzZone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
