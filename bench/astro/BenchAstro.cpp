// The engine's cost: one place-day as the calendar asks for it, the search of
// one local day's events, and the functions they are made of, one by one.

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

// The place-day job of place-day.mjs (astronomy-engine), place for place and
// day for day: six places, 60 days six days apart from 2025-01-01, each with
// the six rise/set/transit operations at midday, the illumination and the
// distance. The counter is the time per place-day.
void BM_PlaceDays(benchmark::State& state) {
    struct Place {
        long double Latitude, Longitude; // west positive
    };
    const Place places[] = {
        {59.3293L, -18.0686L},   // Stockholm
        {67.85L, -20.22L},       // Kiruna
        {65.58L, -22.15L},       // Lulea
        {55.605L, -13.0038L},    // Malmo
        {40.7128L, 74.006L},     // New York
        {-33.8688L, -151.2093L}, // Sydney
    };
    constexpr TDateTime kFirstDay = 45658.0; // 2025-01-01
    constexpr int kDays = 60;
    constexpr int kDayStep = 6;
    int placeDays = 0;
    for (auto _ : state) {
        for (const Place& p : places) {
            for (int i = 0; i < kDays; ++i) {
                const TDateTime date = kFirstDay + i * kDayStep + 0.5;
                benchmark::DoNotOptimize(CalcMoonRise(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcMoonSet(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcMoonTransit(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcSunRise(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcSunSet(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcSunTransit(date, p.Latitude, p.Longitude));
                benchmark::DoNotOptimize(CalcMoonIllumination(date));
                benchmark::DoNotOptimize(CalcMoonDistance(date));
                ++placeDays;
            }
        }
    }
    state.counters["ns_per_place_day"] =
        benchmark::Counter(static_cast<double>(placeDays) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceDays)->Unit(benchmark::kMillisecond);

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

// The positions, the nutation and the illumination at a new instant every
// time: the engine keeps the last instants' answers, which would be measured
// instead.
void BM_MoonPosition(benchmark::State& state) {
    TBodyPosition p{};
    TDateTime t = kDate;
    for (auto _ : state) {
        MoonPosition(p, t += 0.001);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State& state) {
    TBodyPosition p{};
    TDateTime t = kDate;
    for (auto _ : state) {
        SunPosition(p, t += 0.001);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SunPosition);

void BM_Nutation(benchmark::State& state) {
    TDateTime t = kDate;
    for (auto _ : state)
        benchmark::DoNotOptimize(Nutation(t += 0.001));
}
BENCHMARK(BM_Nutation);

void BM_CalcMoonDistance(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMoonDistance(kDate));
}
BENCHMARK(BM_CalcMoonDistance);

void BM_CalcMoonIllumination(benchmark::State& state) {
    TDateTime t = kDate;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMoonIllumination(t += 0.001));
}
BENCHMARK(BM_CalcMoonIllumination);

void BM_Topocentric(benchmark::State& state) {
    TBodyPosition geocentric{};
    MoonPosition(geocentric, kDate);
    for (auto _ : state) {
        TBodyPosition p = geocentric;
        Topocentric(p, kDate, kLatitude, kLongitude, 0.0L);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Topocentric);

// The corrections alone, on the Moon's day (positions computed once).
void BM_RiseSetFractions(benchmark::State& state) {
    TRiseSetDay day{};
    day.Latitude = kLatitude;
    day.Longitude = kLongitude;
    day.H0 = 0.125L;
    const TDateTime d0 = 45672.0;
    day.Theta0 = GreenwichSiderealTime(d0);
    MoonPosition(day.P1, d0 - 1.0);
    MoonPosition(day.P2, d0);
    MoonPosition(day.P3, d0 + 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(RiseSetFractions(day));
}
BENCHMARK(BM_RiseSetFractions);

// A sine in degrees over a spread of arguments, large ones included.
void BM_SinD(benchmark::State& state) {
    long double a = 12345.678L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SinD(a));
        a += 1.2345678L;
    }
}
BENCHMARK(BM_SinD);

} // namespace
