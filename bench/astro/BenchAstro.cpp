// The engine's cost: one place-day as the calendar asks for it, and one solar
// and one lunar position.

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

} // namespace
