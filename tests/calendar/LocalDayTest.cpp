// The day's rise, set and transit are those of the chosen local day: checked
// against PyEphem's events of local days at Stockholm and New York, the pick
// among the UT days around the day, and the store of recent UT days that makes
// a change of zone or a neighbouring day cheap.
#include "CalendarFixture.h"

#include "LocalDayTable.h"
#include "../astro/EventTable.h"
#include "calendar/DayEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using NKDayEvents::LocalDayEvents;
using NKDayEvents::TLocalEvents;
using NKUtils::ComposeDateTime;
using NKUtils::DatePart;
using NKUtils::TimePart;

namespace {

using namespace localdays;

constexpr double kSecond = 1.0 / 86400;

struct Shown {
    TDateTime at[6];
    bool has[6];
};

Shown ShownBy(const TNKCalendar& c) {
    return {{c.MoonRise(), c.MoonSet(), c.MoonTransit(), c.SunRise(), c.SunSet(), c.SunTransit()},
            {c.HasMoonRise(), c.HasMoonSet(), c.HasMoonTransit(), c.HasSunRise(), c.HasSunSet(),
             c.HasSunTransit()}};
}

const char* const kEventNames[6] = {"moonrise", "moonset", "Moon's transit",
                                    "sunrise",  "sunset",  "Sun's transit"};

} // namespace

TEST_F(CalendarTest, RiseSetAndTransitAreThoseOfTheLocalDay) {
    double largest[2] = {0, 0}; // Moon, Sun
    for (const LocalDay& row : kLocalDays) {
        const TDateTime day = Date(row.day.y, row.day.m, row.day.d);
        TestCalendar& c = Make(day, 0);
        c.SetLatitude(static_cast<float>(row.latitude));
        c.SetLongitude(static_cast<float>(-row.longitude)); // west positive
        c.Recalculate(NKDayEvents::FixedZoneOfHours(row.zone));
        const Shown shown = ShownBy(c);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(row.place) + " zone " + std::to_string(row.zone) + " " +
                         Ymd(day) + " (" + row.shows + "): " + kEventNames[i]);
            const bool happens = row.at[i] >= 0;
            EXPECT_EQ(shown.has[i], happens);
            if (!happens) {
                EXPECT_EQ(shown.at[i], day); // 00:00 of the day
                continue;
            }
            // The instant is a date-time of the local day, its time part the time of day.
            EXPECT_EQ(DatePart(shown.at[i]), day);
            const double error = std::fabs(TimePart(shown.at[i]) - row.at[i] * kSecond) / kSecond;
            const bool moon = i < 3;
            EXPECT_LE(error, moon ? kMoonTolerance : kSunTolerance) << "seconds, PyEphem";
            largest[moon ? 0 : 1] = std::max(largest[moon ? 0 : 1], error);
        }
    }
    std::printf("largest difference from PyEphem: Moon %.1f s, Sun %.1f s\n", largest[0],
                largest[1]);
}

TEST_F(CalendarTest, ZoneSwitchShowsAnotherDaysEventWithoutAskingTheEngine) {
    // Stockholm, 17 February 2025: the Moon rises at 22:16:38 UT, which is 23:16:38
    // of the 17th at +1 but 00:16:38 of the 18th at +2.
    TestCalendar& c = Make(Date(2025, 2, 17));
    c.SetLatitude(59.33f);
    c.SetLongitude(-18.07f);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(1));
    ASSERT_TRUE(c.HasMoonRise());
    const TDateTime riseAtOne = c.MoonRise();
    EXPECT_NEAR(TimePart(riseAtOne), (23 * 3600 + 16 * 60 + 38.6) * kSecond,
                kMoonTolerance * kSecond) << "PyEphem";
    const int asked = c.RiseSetDaysComputed();

    c.Recalculate(NKDayEvents::FixedZoneOfHours(2));
    EXPECT_FALSE(c.HasMoonRise());
    EXPECT_TRUE(c.HasMoonSet());
    c.Recalculate(NKDayEvents::FixedZoneOfHours(0));
    EXPECT_TRUE(c.HasMoonRise());
    EXPECT_EQ(c.RiseSetDaysComputed(), asked); // the same UT days, seen from three zones

    // The next day takes one new UT day; at +2 it shows the same moonrise, an hour later.
    c.SetDay(18);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(2));
    EXPECT_EQ(c.RiseSetDaysComputed(), asked + 1);
    ASSERT_TRUE(c.HasMoonRise());
    EXPECT_EQ(DatePart(c.MoonRise()), Date(2025, 2, 18));
    EXPECT_NEAR(c.MoonRise() - riseAtOne, 1.0 / 24, 1e-9);

    // Another place: the three UT days are asked anew.
    c.SetLatitude(40.71f);
    EXPECT_EQ(c.RiseSetDaysComputed(), asked + 4);
}

TEST_F(CalendarTest, TimeOfDayOfTheSelectionDoesNotMoveTheEvents) {
    TestCalendar& morning = Make(Date(2025, 1, 21), 0.1);
    morning.Recalculate(NKDayEvents::FixedZoneOfHours(1));
    const Shown early = ShownBy(morning);
    TestCalendar& evening = Make(Date(2025, 1, 21), 0.9);
    evening.Recalculate(NKDayEvents::FixedZoneOfHours(1));
    const Shown late = ShownBy(evening);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(late.at[i], early.at[i]) << kEventNames[i];
        EXPECT_EQ(late.has[i], early.has[i]) << kEventNames[i];
    }
}

// The local day's record itself, from made-up events of the engine in the UT
// interval of local day 1000 (and day -1000, before 1899-12-30).
TEST(LocalDayEvents, KeepEveryEventOfTheLocalDayInZoneTime) {
    using TimeFunc::TBodyEvent;
    using TimeFunc::TEventKind;
    constexpr TEventKind R = TEventKind::Rise, S = TEventKind::Set, T = TEventKind::Transit;
    const double h = 1.0 / 24;
    struct Case {
        const char* what;
        std::vector<TBodyEvent> ut;
        double zoneHours;
        double day;
        std::vector<TDateTime> rises, sets, transits; // expected, in zone time
    };
    const double D = 1000;
    const Case cases[] = {
        {"the events of the UT day at zone 0",
         {{R, D + 0.3}, {T, D + 0.55}, {S, D + 0.8}}, 0, D, {D + 0.3}, {D + 0.8}, {D + 0.55}},
        {"east of Greenwich an evening event of the UT day before comes after midnight",
         {{S, D - 1 + 22.5 * h}, {T, D + 0.4}}, 2, D, {}, {D + 0.5 * h}, {D + 0.4 + 2 * h}},
        {"the start of the interval belongs to the day, its end does not",
         {{R, D - 3 * h}, {S, D + 1 - 3 * h}}, 3, D, {D}, {}, {}},
        {"two sets of one day: the first is shown, both are kept",
         {{S, D + 0.01}, {R, D + 0.5}, {S, D + 0.99}}, 0, D, {D + 0.5}, {D + 0.01, D + 0.99}, {}},
        {"events outside the interval are left out",
         {{R, D - 0.2}, {T, D + 1.2}}, 0, D, {}, {}, {}},
        {"before 1899-12-30 the time of day counts backward from the day",
         {{R, -D + 0.34 - h}, {S, -D + 0.83 - h}}, 1, -D,
         {ComposeDateTime(-D, 0.34)}, {ComposeDateTime(-D, 0.83)}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TLocalEvents e = LocalDayEvents(k.ut, k.day, NKDayEvents::TFixedZone(k.zoneHours / 24.0L));
        const std::vector<TDateTime>* lists[3] = {&e.Rises, &e.Sets, &e.Transits};
        const std::vector<TDateTime>* expected[3] = {&k.rises, &k.sets, &k.transits};
        const bool has[3] = {e.HasRise, e.HasSet, e.HasTransit};
        const TDateTime first[3] = {e.Rise, e.Set, e.Transit};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(lists[i]->size(), expected[i]->size()) << i;
            for (std::size_t j = 0; j < lists[i]->size(); ++j)
                EXPECT_NEAR((*lists[i])[j], (*expected[i])[j], 1e-9) << i << " " << j;
            EXPECT_EQ(has[i], !expected[i]->empty()) << i;
            // The first of the kind, or 00:00 of the day.
            EXPECT_NEAR(first[i], expected[i]->empty() ? k.day : expected[i]->front(), 1e-9) << i;
        }
    }
}

// High latitudes and days whose event lies just before 00 h UT: every event of
// the local day, also the second of a kind, through the calendar's record.
TEST_F(CalendarTest, EveryEventOfTheLocalDayIsKept) {
    constexpr double kMoon = 60, kSun = 30; // as the engine's own comparison allows
    double largest[2] = {0, 0};
    for (const eventdays::EventDay& row : eventdays::kEventDays) {
        const TDateTime day = Date(row.y, row.m, row.d);
        TestCalendar& c = Make(day, 0.5);
        c.SetLatitude(static_cast<float>(row.latitude));
        c.SetLongitude(static_cast<float>(-row.longitude)); // west positive
        c.Recalculate(NKDayEvents::FixedZoneOfHours(row.zone));
        const NKDayEvents::TLocalEvents* bodies[2] = {&c.MoonEvents(), &c.SunEvents()};
        const bool has[6] = {c.HasMoonRise(), c.HasMoonSet(), c.HasMoonTransit(),
                             c.HasSunRise(),  c.HasSunSet(),  c.HasSunTransit()};
        const TDateTime first[6] = {c.MoonRise(), c.MoonSet(), c.MoonTransit(),
                                    c.SunRise(),  c.SunSet(),  c.SunTransit()};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(row.place) + " zone " + std::to_string(row.zone) + " " +
                         Ymd(day) + " (" + row.shows + "): " + kEventNames[i]);
            const eventdays::Times& expected = row.events[i];
            const std::vector<TDateTime>& all =
                bodies[i / 3]->All(static_cast<TimeFunc::TEventKind>(i % 3));
            ASSERT_EQ(static_cast<int>(all.size()), expected.count) << "PyEphem";
            EXPECT_EQ(has[i], expected.count > 0);
            EXPECT_EQ(first[i], expected.count > 0 ? all.front() : day);
            for (int j = 0; j < expected.count; ++j) {
                EXPECT_EQ(DatePart(all[j]), day);
                const double error = std::fabs(TimePart(all[j]) / kSecond - expected.at[j]);
                EXPECT_LE(error, i < 3 ? kMoon : kSun) << "seconds, PyEphem";
                largest[i / 3] = std::max(largest[i / 3], error);
            }
        }
    }
    std::printf("largest difference from PyEphem at high latitudes: Moon %.1f s, Sun %.1f s\n",
                largest[0], largest[1]);
}
