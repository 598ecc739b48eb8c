// The engine's cost: one place-day as the calendar asks for it, the search of
// one local day's events, and one solar and one lunar position.

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TimeFunc;

// Stockholm, 2025-01-15 12:00 (west positive).
constexpr TDateTime kDate = 45672.5;
constexpr long double kLatitude = 59.3293L;
constexpr long double kLongitude = -18.0686L;

// The six rise/set/transit operations, the illumination and the distance.
void BM_PlaceDay(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcMoonRise(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonSet(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonTransit(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunRise(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunSet(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunTransit(kDate, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonIllumination(kDate));
        benchmark::DoNotOptimize(CalcMoonDistance(kDate));
    }
}
BENCHMARK(BM_PlaceDay);

// The same six operations, the illumination and the distance for a new day on
// every pass, as a user stepping through the days asks: the days' positions
// are sampled anew (four new samples a body and day), the search runs on them.
void BM_PlaceDayNextDay(benchmark::State& state) {
    TDateTime date = kDate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcMoonRise(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonSet(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonTransit(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunRise(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunSet(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcSunTransit(date, kLatitude, kLongitude));
        benchmark::DoNotOptimize(CalcMoonIllumination(date));
        benchmark::DoNotOptimize(CalcMoonDistance(date));
        date += 1;
    }
}
BENCHMARK(BM_PlaceDayNextDay);

// Every event of the Moon and the Sun in one local day (zone +1).
// Cold: new searches, so every UT day the day touches is sampled (two or three
// days, five positions each and body). Next day: one pair of searches walks
// forward a day at a time, as the calendar's do. Kept: the same day again, the
// positions all kept (the search's own work).
void BM_LocalDaySearch(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    TEventSearch moon(TBody::Moon), sun(TBody::Sun);
    TDateTime start = 45672.0 - 1.0 / 24;
    for (auto _ : state) {
        if (mode == 0) {
            TEventSearch m(TBody::Moon), s(TBody::Sun);
            benchmark::DoNotOptimize(m.Events(start, start + 1, kLatitude, kLongitude));
            benchmark::DoNotOptimize(s.Events(start, start + 1, kLatitude, kLongitude));
        } else {
            benchmark::DoNotOptimize(moon.Events(start, start + 1, kLatitude, kLongitude));
            benchmark::DoNotOptimize(sun.Events(start, start + 1, kLatitude, kLongitude));
            if (mode == 1) start += 1;
        }
    }
    state.SetLabel(mode == 0 ? "cold" : mode == 1 ? "next day" : "kept");
}
BENCHMARK(BM_LocalDaySearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MoonPosition(benchmark::State& state) {
    TBodyPosition p{};
    for (auto _ : state) {
        MoonPosition(p, kDate);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State& state) {
    TBodyPosition p{};
    for (auto _ : state) {
        SunPosition(p, kDate);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SunPosition);

} // namespace
