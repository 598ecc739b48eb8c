// The day's rise, set and transit are those of the chosen local day: checked
// against PyEphem's events of local days at Stockholm and New York, the pick
// among the UT days around the day, and the store of recent UT days that makes
// a change of zone or a neighbouring day cheap.
#include "CalendarFixture.h"

#include "LocalDayTable.h"
#include "calendar/DayEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using NKDayEvents::LocalDayEvents;
using NKDayEvents::TLocalEvents;
using NKDayEvents::TUtEvents;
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
        c.Recalculate(row.zone);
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
    c.Recalculate(1);
    ASSERT_TRUE(c.HasMoonRise());
    const TDateTime riseAtOne = c.MoonRise();
    EXPECT_NEAR(TimePart(riseAtOne), (23 * 3600 + 16 * 60 + 38.6) * kSecond,
                kMoonTolerance * kSecond) << "PyEphem";
    const int asked = c.RiseSetDaysComputed();

    c.Recalculate(2);
    EXPECT_FALSE(c.HasMoonRise());
    EXPECT_TRUE(c.HasMoonSet());
    c.Recalculate(0);
    EXPECT_TRUE(c.HasMoonRise());
    EXPECT_EQ(c.RiseSetDaysComputed(), asked); // the same UT days, seen from three zones

    // The next day takes one new UT day; at +2 it shows the same moonrise, an hour later.
    c.SetDay(18);
    c.Recalculate(2);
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
    morning.Recalculate(1);
    const Shown early = ShownBy(morning);
    TestCalendar& evening = Make(Date(2025, 1, 21), 0.9);
    evening.Recalculate(1);
    const Shown late = ShownBy(evening);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(late.at[i], early.at[i]) << kEventNames[i];
        EXPECT_EQ(late.has[i], early.has[i]) << kEventNames[i];
    }
}

// The pick itself, on made-up answers of the engine for the UT days around
// local day 1000 (and day -1000, before 1899-12-30).
TEST(LocalDayEvents, PickTheAnswerThatFallsOnTheLocalDay) {
    const double h = 1.0 / 24;
    struct Case {
        const char* what;
        TUtEvents before, same, after; // UT days D - 1, D, D + 1
        double zoneHours;
        double day;
        TLocalEvents expected;
    };
    const double D = 1000;
    const Case cases[] = {
        {"each UT day its own events, zone 0",
         {D - 1 + 0.3, D - 1 + 0.8, D - 1 + 0.55}, {D + 0.34, D + 0.83, D + 0.58},
         {D + 1 + 0.38, D + 1 + 0.86, D + 1 + 0.61}, 0, D,
         {D + 0.34, D + 0.83, D + 0.58, true, true, true}},
        {"an evening event of the UT day before comes after midnight east of Greenwich",
         {D - 1 + 22.5 * h, D - 1 + 0.5, D - 1 + 0.7}, {D + 23.6 * h, D + 0.53, D + 0.74},
         {D + 1 + 0.02, D + 1 + 0.55, D + 1 + 0.77}, 2, D,
         {D + 0.5 * h, D + 0.53 + 2 * h, D + 0.74 + 2 * h, true, true, true}},
        {"the event of the UT day moves to the day after: none that day",
         {D - 1 + 0.30, D - 1 + 0.5, D - 1 + 0.3}, {D + 23.5 * h, D + 0.53, D + 0.35},
         {D + 1 + 0.90, D + 1 + 0.56, D + 1 + 0.40}, 1, D,
         {D, D + 0.53 + h, D + 0.35 + h, false, true, true}},
        {"a UT day without a rise answers with the next day's: the one of its own day wins",
         {D + 0.02, D - 1 + 0.5, D - 1 + 0.3}, {D + 0.0201, D + 0.53, D + 0.35},
         {D + 1 + 0.05, D + 1 + 0.56, D + 1 + 0.4}, 0, D,
         {D + 0.0201, D + 0.53, D + 0.35, true, true, true}},
        {"rise equal to set: neither, the transit stays",
         {D - 1 + 0.4, D - 1 + 0.4, D - 1 + 0.4}, {D + 0.45, D + 0.45, D + 0.45},
         {D + 1 + 0.5, D + 1 + 0.5, D + 1 + 0.5}, 0, D, {D, D, D + 0.45, false, false, true}},
        {"before 1899-12-30 the time of day counts backward from the day",
         {-D - 1 + 0.3, -D - 1 + 0.8, -D - 1 + 0.55}, {-D + 0.34, -D + 0.83, -D + 0.58},
         {-D + 1 + 0.38, -D + 1 + 0.86, -D + 1 + 0.61}, 1, -D,
         {ComposeDateTime(-D, 0.34 + h), ComposeDateTime(-D, 0.83 + h),
          ComposeDateTime(-D, 0.58 + h), true, true, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TLocalEvents e = LocalDayEvents({k.before, k.same, k.after}, k.day, k.zoneHours / 24.0L);
        EXPECT_EQ(e.HasRise, k.expected.HasRise);
        EXPECT_EQ(e.HasSet, k.expected.HasSet);
        EXPECT_EQ(e.HasTransit, k.expected.HasTransit);
        EXPECT_NEAR(e.Rise, k.expected.Rise, 1e-9);
        EXPECT_NEAR(e.Set, k.expected.Set, 1e-9);
        EXPECT_NEAR(e.Transit, k.expected.Transit, 1e-9);
    }
}
