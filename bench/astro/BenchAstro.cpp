// The engine's cost: one place-day as the calendar asks for it, and the
// functions it is made of, one by one.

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

void BM_Nutation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Nutation(kDate));
}
BENCHMARK(BM_Nutation);

void BM_CalcMoonDistance(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMoonDistance(kDate));
}
BENCHMARK(BM_CalcMoonDistance);

void BM_CalcMoonIllumination(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMoonIllumination(kDate));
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
