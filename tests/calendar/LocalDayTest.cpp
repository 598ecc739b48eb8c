// The day's rise, set and transit are those of the chosen local day: checked
// against PyEphem's events of local days at Stockholm and New York, the pick
// among the UT days around the day, and the store of recent UT days that makes
// a change of zone or a neighbouring day cheap.
#include "CalendarFixture.h"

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

constexpr double kSecond = 1.0 / 86400;
// Largest differences from PyEphem over the table below (seconds): the engine
// takes the Moon geocentric with the book's standard altitude and has no Delta T.
constexpr double kMoonTolerance = 15;
constexpr double kSunTolerance = 6;

struct LocalDay {
    const char* place;
    double latitude, longitude; // north and EAST positive, as PyEphem takes them
    int zone;                   // hours east
    struct {
        int y, m, d;
    } day;
    const char* shows;
    // Seconds after local 00:00 of moonrise, moonset, the Moon's transit,
    // sunrise, sunset, the Sun's transit; -1: none that day.
    double at[6];
};

// PyEphem 4.1.4, pressure 0, horizon -0:34, upper limb: local_day_reference.py.
const LocalDay kLocalDays[] = {
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 19}, "an evening moonrise",
     {82335.1, 35468.7, 13880.6, 30218.3, 56035.5, 43108.9}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 21}, "a moonrise just after midnight",
     {830.4, 35438.6, 18617.4, 30007.6, 56317.3, 43143.4}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 35444.9, 16233.3, 30114.5, 56175.6, 43126.5}},
    {"Stockholm", 59.33, 18.07, 1, {2025, 1, 6}, "no moonset",
     {38812.0, -1, 62768.6, 31234.8, 54424.0, 42818.9}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 18}, "an evening moonrise",
     {81062.9, 39090.3, 15086.8, 33918.8, 59497.2, 46690.5}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 2, 18}, "a moonrise just after midnight",
     {998.6, 32486.4, 17191.5, 29699.3, 64151.6, 46894.2}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 39044.9, 19833.3, 33714.5, 59775.6, 46726.5}},
    {"Stockholm", 59.33, 18.07, 2, {2025, 1, 6}, "no moonset",
     {42412.0, -1, 66368.6, 34834.8, 58023.9, 46418.9}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 18}, "an evening moonrise",
     {79211.4, 35407.8, 12606.3, 26180.2, 61029.3, 43594.5}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 21}, "a moonrise just after midnight",
     {49.4, 38908.7, 19739.9, 26075.0, 61240.9, 43646.8}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 20}, "a moonset without a moonrise",
     {-1, 37681.2, 17336.5, 26112.1, 61169.8, 43630.1}},
    {"New York", 40.71, -74.01, -5, {2025, 1, 6}, "no moonset",
     {40474.0, -1, 64003.6, 26407.2, 60254.9, 43324.8}},
    // Zone 0, as the calendar's own recalculations leave the record.
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 20}, "an evening moonrise",
     {83630.4, 31844.9, 12633.3, 26514.5, 52575.6, 39526.5}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 3, 20}, "a moonrise just after midnight",
     {1457.7, 19299.5, 10631.9, 17346.7, 61345.9, 39305.6}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 21}, "a moonset without a moonrise",
     {-1, 31838.6, 15017.4, 26407.6, 52717.3, 39543.4}},
    {"Stockholm", 59.33, 18.07, 0, {2025, 1, 7}, "no moonset",
     {35251.8, -1, 62091.6, 27581.3, 50930.4, 39244.8}},
    // Before 1899-12-30 date-times count their time of day backward from the day.
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 3}, "an evening moonrise",
     {80028.6, 39711.9, 14728.1, 31421.2, 54092.3, 42748.6}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 4, 2}, "a moonrise just after midnight",
     {136.2, 28448.4, 14453.5, 18749.1, 66708.6, 42684.7}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 5}, "a moonset without a moonrise",
     {-1, 41746.5, 20547.4, 31342.4, 54282.7, 42803.1}},
    {"Stockholm", 59.33, 18.07, 1, {1850, 1, 20}, "no moonset",
     {38555.8, -1, 62093.3, 30202.5, 56120.2, 43143.1}},
};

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
