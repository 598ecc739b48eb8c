// The almanac's cost per day against the length of the span: every event of
// each local day over 30 days and over 10 years at one place, the two
// alternated in one run, and the same for the engine's search over one
// interval of each length, as FindEvents makes it. The event search keeps 64 UT days; a span longer
// than that must not sample its days again.
//
// Prints each round, then the medians per day and the ratio of 10 years to 30
// days (at most 1.2 asked).
#include "almanac/AlmanacDays.h"
#include "astro/EventSearch.h"
#include "calendar/NKUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

volatile std::size_t sink = 0;

// Nanoseconds per day of the almanac's days over `days` days, repeated
// `times` times, each span afresh as the program computes it.
double AlmanacPerDay(const almanac::TPlace& place, double first, int days, int times) {
    const auto t0 = Clock::now();
    for (int i = 0; i < times; ++i) {
        NKDayEvents::TDayAstro astro;
        const auto d = almanac::ComputeDays(place, first, first + days - 1, almanac::gAll, astro);
        sink = sink + d.size();
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    return ns / (static_cast<double>(days) * times);
}

double FindEventsPerDay(double first, int days, int times) {
    const auto t0 = Clock::now();
    for (int i = 0; i < times; ++i) {
        // A new search each time: the store holds nothing from the round before.
        TimeFunc::TEventSearch search(TimeFunc::TBody::Moon, TimeFunc::MoonHorizon(), {},
                                      TimeFunc::TEventSearch::TPositions::Sampled,
                                      TimeFunc::TEventSearch::TDays::Touched);
        sink = sink + search.Events(first, first + days, 59.33L, -18.07L).size();
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    return ns / (static_cast<double>(days) * times);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    almanac::TPlace stockholm;
    stockholm.Latitude = 59.33;
    stockholm.Longitude = 18.07;
    stockholm.Zone = almanac::TAlmanacZone::Iana("Europe/Stockholm");
    const double first = NKUtils::DateOf(2026, 1, 1);
    constexpr int kShort = 30, kLong = 3650;

    std::vector<double> shortA, longA, shortF, longF;
    for (int r = 1; r <= rounds; ++r) {
        shortA.push_back(AlmanacPerDay(stockholm, first, kShort, kLong / kShort));
        longA.push_back(AlmanacPerDay(stockholm, first, kLong, 1));
        shortF.push_back(FindEventsPerDay(first, kShort, kLong / kShort));
        longF.push_back(FindEventsPerDay(first, kLong, 1));
        std::printf("round %d: almanac %.1f us/day over 30 days, %.1f over 10 years; "
                    "FindEvents %.2f, %.2f us/day\n",
                    r, shortA.back() / 1000, longA.back() / 1000, shortF.back() / 1000,
                    longF.back() / 1000);
    }
    std::printf("median: almanac %.1f us/day over 30 days, %.1f over 10 years, ratio %.2f\n",
                Median(shortA) / 1000, Median(longA) / 1000, Median(longA) / Median(shortA));
    std::printf("median: FindEvents %.2f us/day over 30 days, %.2f over 10 years, ratio %.2f\n",
                Median(shortF) / 1000, Median(longF) / 1000, Median(longF) / Median(shortF));
    return 0;
}
