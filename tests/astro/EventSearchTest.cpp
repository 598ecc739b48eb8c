// The search for every rising, setting and transit in an interval: PyEphem's
// local days at high latitudes and near 0 h UT, bodies that only graze the
// horizon, the sampled positions against exact ones, and intervals that meet.

#include "AstroTest.h"
#include "EventTable.h"

#include "astro/EventSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

constexpr double kSecond = 1.0 / 86400.0;

const char* const kKindNames[3] = {"rise", "set", "transit"};

std::vector<double> InstantsOf(const std::vector<TBodyEvent>& events, TEventKind kind) {
    std::vector<double> out;
    for (const TBodyEvent& e : events)
        if (e.Kind == kind) out.push_back(e.Instant);
    return out;
}

// Every event of the Moon and the Sun of the local days PyEphem gives: the
// same number of each kind, each within the tolerance.
TEST(EventSearch, LocalDaysAgreeWithPyEphem) {
    // The Moon: Meeus's lunar theory and a spherical Earth in h0; slow
    // crossings of a grazing pass magnify that. The Sun: the low-accuracy
    // theory.
    constexpr double kMoonTolerance = 60, kSunTolerance = 30;
    double largest[2] = {0, 0};
    for (const eventdays::EventDay& row : eventdays::kEventDays) {
        const double day = DateTime(row.y, row.m, row.d);
        const double start = day - row.zone / 24.0;
        for (int body = 0; body < 2; ++body) {
            TEventSearch search(body == 0 ? TBody::Moon : TBody::Sun);
            const std::vector<TBodyEvent> events =
                search.Events(start, start + 1, row.latitude, -row.longitude);
            for (int kind = 0; kind < 3; ++kind) {
                const eventdays::Times& expected = row.events[body * 3 + kind];
                const std::vector<double> found =
                    InstantsOf(events, static_cast<TEventKind>(kind));
                SCOPED_TRACE(std::string(row.place) + " " + std::to_string(row.y) + "-" +
                             std::to_string(row.m) + "-" + std::to_string(row.d) + " zone " +
                             std::to_string(row.zone) + " (" + row.shows + "): " +
                             (body == 0 ? "Moon " : "Sun ") + kKindNames[kind]);
                ASSERT_EQ(static_cast<int>(found.size()), expected.count) << "PyEphem";
                for (int i = 0; i < expected.count; ++i) {
                    const double error = std::fabs((found[i] - start) / kSecond - expected.at[i]);
                    EXPECT_LE(error, body == 0 ? kMoonTolerance : kSunTolerance) << "s, PyEphem";
                    largest[body] = std::max(largest[body], error);
                }
            }
        }
    }
    std::printf("largest difference from PyEphem: Moon %.1f s, Sun %.1f s\n", largest[0],
                largest[1]);
}

// A fixed star on a fixed horizon: the altitude is known exactly.
TPositionSource FixedStar(long double alpha, long double delta) {
    return [=](TDateTime) { return TApparentPlace{alpha, delta, 1e12L}; };
}

struct Counts {
    int rise, set, transit;
};

Counts CountsOf(const std::vector<TBodyEvent>& events) {
    Counts c{0, 0, 0};
    for (const TBodyEvent& e : events)
        (e.Kind == TEventKind::Rise ? c.rise : e.Kind == TEventKind::Set ? c.set : c.transit)++;
    return c;
}

TEST(EventSearch, APassThatDoesNotReachTheHorizonIsNoEvent) {
    // At 60 N a star of declination 30 has its lower culmination on the
    // horizon; one arcsecond either way decides whether it sets and rises.
    const long double arcsecond = 1.0L / 3600;
    struct Case {
        const char* what;
        long double delta;
        Counts expected; // over two days
    };
    const Case cases[] = {
        {"stays up by an arcsecond", 30 + arcsecond, {0, 0, 2}},
        {"dips under by an arcsecond", 30 - arcsecond, {2, 2, 2}},
        {"well under", 20, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEventSearch search(TBody::Sun, SunCentreAt(0), FixedStar(100, c.delta),
                            TEventSearch::TPositions::Exact);
        const Counts n = CountsOf(search.Events(DateTime(2025, 3, 1), DateTime(2025, 3, 3), 60, 0));
        EXPECT_EQ(n.rise, c.expected.rise);
        EXPECT_EQ(n.set, c.expected.set);
        EXPECT_EQ(n.transit, c.expected.transit);
    }
}

TEST(EventSearch, FindsAPassThatPeaksAwayFromTheMeridian) {
    // A body whose declination climbs 5 degrees a day at 70 N: at the meridian
    // it stands 20" below the horizon, but it keeps climbing after the transit
    // and clears the horizon for a while. The crossings agree with a dense scan
    // of the altitude.
    const TDateTime t0 = DateTime(2025, 3, 1);
    const long double rate = 5.0L;
    // Upper culmination altitude 90 - 70 + delta = -20": delta = -20 - 20".
    const long double alpha = 150;
    // The meridian passage nearest to t0 + 0.5, from the hour angle.
    TEventSearch probe(TBody::Sun, SunCentreAt(0), FixedStar(alpha, 0),
                       TEventSearch::TPositions::Exact);
    std::vector<TBodyEvent> transits = probe.Events(t0, t0 + 1, 70, 0);
    ASSERT_FALSE(transits.empty());
    const long double tc = transits.back().Instant;
    const long double delta0 = -20.0L - 20.0L / 3600;
    const TPositionSource climbing = [=](TDateTime t) {
        return TApparentPlace{alpha, delta0 + rate * (static_cast<long double>(t) - tc), 1e12L};
    };
    TEventSearch search(TBody::Sun, SunCentreAt(0), climbing, TEventSearch::TPositions::Exact);
    const std::vector<TBodyEvent> events = search.Events(tc - 0.25, tc + 0.25, 70, 0);
    std::vector<double> crossings;
    for (double t = static_cast<double>(tc) - 0.25; t < tc + 0.25; t += 2 * kSecond) {
        const bool up = search.AltitudeAboveHorizon(t, 70, 0) > 0;
        const bool next = search.AltitudeAboveHorizon(t + 2 * kSecond, 70, 0) > 0;
        if (up != next) crossings.push_back(t + kSecond);
    }
    ASSERT_EQ(crossings.size(), 2u) << "the scan";
    const std::vector<double> rises = InstantsOf(events, TEventKind::Rise);
    const std::vector<double> sets = InstantsOf(events, TEventKind::Set);
    ASSERT_EQ(rises.size(), 1u);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NEAR(rises[0], crossings[0], 1.1 * kSecond);
    EXPECT_NEAR(sets[0], crossings[1], 1.1 * kSecond);
    EXPECT_GT(rises[0], tc); // the whole pass after the meridian
}

// Places and days for comparisons over many days.
struct Place {
    const char* name;
    long double latitude, longitude; // west positive
};
const Place kPlaces[] = {
    {"Quito", -0.18L, 78.47L},      {"Kolkata", 22.57L, -88.36L}, {"Stockholm", 59.33L, -18.07L},
    {"Tromso", 69.65L, -18.96L},    {"Longyearbyen", 78.22L, -15.63L},
    {"McMurdo", -77.85L, -166.68L}, {"Anchorage", 61.22L, 149.90L},
};

TEST(EventSearch, SampledPositionsMoveNoEventByMoreThanATenthOfASecond) {
    double largest = 0;
    for (const TBody body : {TBody::Moon, TBody::Sun})
        for (const Place& p : kPlaces) {
            SCOPED_TRACE(std::string(p.name) + (body == TBody::Moon ? " Moon" : " Sun"));
            TEventSearch sampled(body);
            TEventSearch exact(body, StandardHorizon(body), {}, TEventSearch::TPositions::Exact);
            const TDateTime start = DateTime(2025, 6, 1, 7);
            const std::vector<TBodyEvent> a = sampled.Events(start, start + 20, p.latitude,
                                                             p.longitude);
            const std::vector<TBodyEvent> b = exact.Events(start, start + 20, p.latitude,
                                                           p.longitude);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].Kind, b[i].Kind);
                const double error = std::fabs(a[i].Instant - b[i].Instant) / kSecond;
                EXPECT_LE(error, 0.1) << i;
                largest = std::max(largest, error);
            }
        }
    std::printf("largest move by the sampled positions: %.3f s\n", largest);
}

TEST(EventSearch, NeighbouringIntervalsShareNoEventAndLoseNone) {
    // Days of 23, 24 and 25 hours laid end to end give the events of the whole.
    const double lengths[] = {23.0 / 24, 1, 25.0 / 24, 1, 0.5, 1.5};
    for (const TBody body : {TBody::Moon, TBody::Sun})
        for (const Place& p : kPlaces) {
            SCOPED_TRACE(std::string(p.name) + (body == TBody::Moon ? " Moon" : " Sun"));
            TEventSearch search(body);
            const double start = DateTime(2025, 12, 30, 22, 30);
            std::vector<TBodyEvent> pieces;
            double t = start;
            for (const double length : lengths) {
                const std::vector<TBodyEvent> e = search.Events(t, t + length, p.latitude,
                                                                p.longitude);
                for (const TBodyEvent& x : e) {
                    EXPECT_GE(x.Instant, t);
                    EXPECT_LT(x.Instant, t + length);
                }
                pieces.insert(pieces.end(), e.begin(), e.end());
                t += length;
            }
            TEventSearch fresh(body);
            const std::vector<TBodyEvent> whole = fresh.Events(start, t, p.latitude, p.longitude);
            ASSERT_EQ(pieces.size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(pieces[i].Kind, whole[i].Kind);
                EXPECT_NEAR(pieces[i].Instant, whole[i].Instant, 0.1 * kSecond);
            }
        }
}

TEST(EventSearch, TwilightIsTheSameSearchWithALowerHorizon) {
    // Stockholm, 2025-03-20: each depth of the Sun's centre comes earlier in
    // the morning and later in the evening.
    const long double lat = 59.33L, lon = -18.07L;
    const TDateTime day = DateTime(2025, 3, 20);
    double lastRise = 1e9, lastSet = -1e9;
    for (const long double depth : {-0.8333L, -6.0L, -12.0L, -18.0L}) {
        TEventSearch search(TBody::Sun, SunCentreAt(depth));
        const std::vector<TBodyEvent> e = search.Events(day, day + 1, lat, lon);
        const std::vector<double> rises = InstantsOf(e, TEventKind::Rise);
        const std::vector<double> sets = InstantsOf(e, TEventKind::Set);
        ASSERT_EQ(rises.size(), 1u) << static_cast<double>(depth);
        ASSERT_EQ(sets.size(), 1u) << static_cast<double>(depth);
        EXPECT_LT(rises[0], lastRise);
        EXPECT_GT(sets[0], lastSet);
        EXPECT_NEAR(search.AltitudeAboveHorizon(rises[0], lat, lon), 0.0L, 1e-4L);
        lastRise = rises[0];
        lastSet = sets[0];
    }
}

// The Moon's horizon: its centre at 0.7275 of the horizontal parallax less
// 34'. At the distance of the book's example 47.a, 368409.7 km, the parallax
// from sin(pi) = sin(8.794") * AU / distance is 0.9919733569128 degree (the
// book, with 6378.14 km, gives 0.991990), and the horizon lies at
// 0.7275 * pi - 34/60 degree. A few thousandths in the factor move moon times
// by seconds and drop grazing events that no event table catches.
TEST(EventSearch, MoonHorizonIsTheStandardAltitudeAtTheMoonsDistance) {
    const THorizon h = MoonHorizon();
    EXPECT_EQ(h.ParallaxFactor, 0.7275L);
    EXPECT_EQ(h.Altitude, -34.0L / 60.0L);
    EXPECT_EQ(StandardHorizon(TBody::Moon).ParallaxFactor, h.ParallaxFactor);
    EXPECT_EQ(StandardHorizon(TBody::Moon).Altitude, h.Altitude);

    const TPositionSource fixed = [](TDateTime) { return TApparentPlace{0, 0, 368409.7L}; };
    for (const TEventSearch::TPositions positions :
         {TEventSearch::TPositions::Exact, TEventSearch::TPositions::Sampled}) {
        TEventSearch search(TBody::Moon, h, fixed, positions);
        EXPECT_NEAR(static_cast<double>(search.StateAt(45000.3L).Threshold),
                    0.154993950487374, 1e-9);
    }
}

TEST(EventSearch, AnEmptyIntervalOrAPlaceThatIsNoNumberHasNoEvents) {
    TEventSearch search(TBody::Moon);
    EXPECT_TRUE(search.Events(45000, 45000, 59, -18).empty());
    EXPECT_TRUE(search.Events(45001, 45000, 59, -18).empty());
    EXPECT_TRUE(search.Events(45000, 45001, std::nanl(""), -18).empty());
}

TEST(EventSearch, KeepsTheSamplesOfDaysItHasMet) {
    TEventSearch search(TBody::Moon);
    (void)search.Events(45000.5, 45001.5, 59, -18); // UT days 45000 and 45001
    const int first = search.DaysSampled();
    EXPECT_EQ(first, 2); // the search reaches a little beyond the interval
    (void)search.Events(45000.2, 45001.2, 40, 74); // another place, the same days
    EXPECT_EQ(search.DaysSampled(), first);
    (void)search.Events(45001.5, 45002.5, 59, -18);
    EXPECT_EQ(search.DaysSampled(), first + 1);
    search.Clear();
    EXPECT_EQ(search.DaysSampled(), 0);
}

TEST(EventSearch, KeepsABoundedNumberOfDaysThroughYearsOfDaysAndAnswersAsAFreshSearch) {
    // A program left running walks day after day, and the user jumps about.
    TEventSearch walked(TBody::Moon);
    std::size_t most = 0;
    const double first = DateTime(2025, 1, 1);
    for (int i = 0; i < 3 * 365; ++i) {
        const double day = first + (i % 97 == 0 ? -i : i); // now and then a jump back
        (void)walked.Events(day, day + 1, 59.33L, -18.07L);
        most = std::max(most, walked.DaysKept());
    }
    EXPECT_LE(most, TEventSearch::kMaxKeptDays);
    EXPECT_GT(walked.DaysSampled(), static_cast<int>(TEventSearch::kMaxKeptDays));
    // The thinned store still gives the day's events as a new search does.
    const double day = first + 3 * 365;
    const std::vector<TBodyEvent> a = walked.Events(day, day + 1, 69.65L, -18.96L);
    TEventSearch fresh(TBody::Moon);
    const std::vector<TBodyEvent> b = fresh.Events(day, day + 1, 69.65L, -18.96L);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Kind, b[i].Kind);
        EXPECT_NEAR(a[i].Instant, b[i].Instant, 0.001 * kSecond);
    }
}

TEST(EventSearch, ADaysEventsDoNotDependOnTheDaysSearchedBefore) {
    // A search that walked the days before gives each day, to the last bit,
    // what a new search gives it: the calendar and the almanac, which meet
    // days in different orders, show the same instants.
    for (const TBody body : {TBody::Moon, TBody::Sun}) {
        SCOPED_TRACE(body == TBody::Moon ? "Moon" : "Sun");
        TEventSearch walked(body);
        const double first = DateTime(2026, 1, 1) - 1.0 / 24;
        int differing = 0, events = 0;
        for (int i = 0; i < 120; ++i) {
            const double day = first + i;
            const std::vector<TBodyEvent> a = walked.Events(day, day + 1, 69.65L, -18.96L);
            TEventSearch fresh(body);
            const std::vector<TBodyEvent> b = fresh.Events(day, day + 1, 69.65L, -18.96L);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k, ++events)
                differing += a[k].Kind != b[k].Kind || a[k].Instant != b[k].Instant;
        }
        EXPECT_GT(events, 200);
        EXPECT_EQ(differing, 0);
    }
}

TEST(EventSearch, ALongIntervalSamplesEachDayOnce) {
    // The store holds 64 days; an interval of years is searched in pieces
    // that fit it, so its three passes do not sample its days again.
    for (const double days : {30.0, 400.0, 3650.0}) {
        SCOPED_TRACE(days);
        TEventSearch search(TBody::Moon);
        const double start = DateTime(2026, 1, 1);
        const std::vector<TBodyEvent> all = search.Events(start, start + days, 59.33L, -18.07L);
        EXPECT_LE(search.DaysSampled(), static_cast<int>(days * 1.05) + 3);
        EXPECT_LE(search.DaysKept(), TEventSearch::kMaxKeptDays);
        // The same events as the interval's months searched one by one.
        TEventSearch monthly(TBody::Moon);
        std::vector<TBodyEvent> months;
        for (double a = start; a < start + days; a += 30) {
            const std::vector<TBodyEvent> e =
                monthly.Events(a, std::min(start + days, a + 30), 59.33L, -18.07L);
            months.insert(months.end(), e.begin(), e.end());
        }
        ASSERT_EQ(all.size(), months.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].Kind, months[i].Kind);
            EXPECT_NEAR(all[i].Instant, months[i].Instant, 0.001 * kSecond);
        }
    }
}

} // namespace
