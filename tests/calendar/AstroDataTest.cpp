// The day's Sun and Moon record: what Recalculate hands to the engine and what
// it keeps of the answers.
#include "CalendarFixture.h"

#include "astro/TimeFunc.h"

#include "astro/EventSearch.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace TimeFunc;

namespace {

struct Record {
    long double moonDistance, moonIllumination, sunDistance;
    int moonPhase;
    TDateTime instants[6];
};

Record RecordOf(const TNKCalendar& c) {
    return {c.MoonDistance(), c.MoonIllumination(), c.SunDistance(), c.MoonPhase(),
            {c.MoonRise(), c.MoonSet(), c.MoonTransit(), c.SunRise(), c.SunSet(), c.SunTransit()}};
}

} // namespace

TEST_F(CalendarTest, RecordIsTheEnginesAnswerForTheSelectedDay) {
    TestCalendar& c = Make(Date(2009, 6, 15), 0.6);
    c.SetLatitude(59.33f);
    c.SetLongitude(-18.07f); // 18.07 E
    c.Recalculate(NKDayEvents::FixedZoneOfHours(0));
    const TDateTime sel = c.SelectedDate();
    const TDateTime day = Date(2009, 6, 15);
    const long double lat = 59.33f, lon = -18.07f;
    // At zone 0 the distances take the selected date-time unchanged, its time
    // of day included, and the illumination 00:00 of the day.
    EXPECT_EQ(c.MoonDistance(), CalcMoonDistance(sel));
    EXPECT_EQ(c.SunDistance(), CalcSunDistance(sel) * 149597869);
    EXPECT_EQ(c.MoonIllumination(), CalcMoonIllumination(day));
    // Rise, set and transit are the engine's search of the local day, here the
    // UT day; each is also the day's answer of the engine's day operations.
    TEventSearch moon(TBody::Moon), sun(TBody::Sun);
    const std::vector<TBodyEvent> found[2] = {moon.Events(day, day + 1, lat, lon),
                                              sun.Events(day, day + 1, lat, lon)};
    const TDateTime engine[6] = {CalcMoonRise(day, lat, lon), CalcMoonSet(day, lat, lon),
                                 CalcMoonTransit(day, lat, lon), CalcSunRise(day, lat, lon),
                                 CalcSunSet(day, lat, lon),     CalcSunTransit(day, lat, lon)};
    const Record r = RecordOf(c);
    for (int i = 0; i < 6; ++i) {
        const TEventKind kind = static_cast<TEventKind>(i % 3);
        const auto same = std::find_if(found[i / 3].begin(), found[i / 3].end(),
                                       [&](const TBodyEvent& e) { return e.Kind == kind; });
        ASSERT_NE(same, found[i / 3].end()) << i;
        EXPECT_EQ(r.instants[i], same->Instant) << i;
        ASSERT_EQ(std::floor(engine[i]), day) << i;
        EXPECT_NEAR(r.instants[i], engine[i], 0.1 / 86400) << i;
    }
    // A sanity check of the engine at the place: the Sun rises before it sets that day.
    EXPECT_LT(c.SunRise(), c.SunTransit());
    EXPECT_LT(c.SunTransit(), c.SunSet());
}

TEST_F(CalendarTest, TimeZoneShiftsTheSixInstantsByItsHours) {
    // 6 January 2009 at the default place: every event lies between 01:30 and
    // 22:30 UT, so at +1.5 each stays on the day and moves by the zone's hours
    // (the search of the shifted day refines them to 0.1 s).
    TestCalendar& c = Make(Date(2009, 1, 6), 0.6);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(0));
    const Record ut = RecordOf(c);
    for (int i = 0; i < 6; ++i) {
        const double t = ut.instants[i] - Date(2009, 1, 6);
        ASSERT_TRUE(t >= 1.5 / 24 && t <= 22.5 / 24) << i;
    }
    c.Recalculate(NKDayEvents::FixedZoneOfHours(1.5));
    const Record zone = RecordOf(c);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(zone.instants[i], static_cast<TDateTime>(ut.instants[i] + 1.5L * (1.0L / 24)),
                    0.1 / 86400)
            << i;
}

// The distances are taken at now (the system's clock, UT here) as the
// zone's clocks show it, on the selected day; the illuminated fraction at
// 00:00 of the local day, in UT.
TEST_F(CalendarTest, DistanceAndIlluminationAreTakenOnTheLocalDay) {
    struct Case {
        const char* place;
        float latitude, longitude; // west positive
        double zone;
        int y, m, d;
        double clock;
    };
    const Case cases[] = {
        {"Honolulu", 21.31f, 157.86f, -10, 2026, 9, 10, 0.6},
        {"Stockholm", 59.33f, -18.07f, 2, 2009, 6, 15, 0.05},
        {"Stockholm, before 1899-12-30", 59.33f, -18.07f, 1, 1850, 1, 3, 0.25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        const TDateTime day = Date(k.y, k.m, k.d);
        TestCalendar& c = Make(day, NKUtils::ComposeDateTime(day, k.clock) - day);
        c.SetLatitude(k.latitude);
        c.SetLongitude(k.longitude);
        c.Recalculate(NKDayEvents::FixedZoneOfHours(k.zone));
        const long double offset = k.zone / 24;
        // 00:00 of the day and the clock time, continuous.
        const TDateTime sel = c.SelectedDate();
        ASSERT_EQ(NKUtils::DatePart(sel), day);
        const long double dayStart = day;
        const long double nowUt = dayStart + NKUtils::TimePart(sel);
        const long double zoneNow = nowUt + offset;
        const long double at = dayStart + (zoneNow - std::floor(zoneNow)) - offset;
        EXPECT_EQ(c.MoonDistance(), CalcMoonDistance(static_cast<TDateTime>(at)));
        EXPECT_EQ(c.SunDistance(), CalcSunDistance(static_cast<TDateTime>(at)) * 149597869);
        EXPECT_EQ(c.MoonIllumination(),
                  CalcMoonIllumination(static_cast<TDateTime>(dayStart - offset)));
    }
    // Honolulu's 10 September 2026: over the local day the Moon's distance runs
    // from 374,030 to 377,738 km (PyEphem), and every clock time shows a value
    // inside, give or take the 7 km of the engine's truncated lunar theory.
    for (const double clock : {0.0, 0.5, 0.999}) {
        TestCalendar& c = Make(Date(2026, 9, 10), clock);
        c.SetLatitude(21.31f);
        c.SetLongitude(157.86f);
        c.Recalculate(NKDayEvents::FixedZoneOfHours(-10));
        EXPECT_GE(c.MoonDistance(), 374030 - 7) << clock;
        EXPECT_LE(c.MoonDistance(), 377738 + 7) << clock;
    }
}

TEST_F(CalendarTest, WithoutAstroDataTheRecordStaysWhileTheDayMoves) {
    TestCalendar& c = Make(Date(2009, 6, 15));
    const Record before = RecordOf(c);
    c.SetCalendarOptions(c.CalendarOptions() - coCalcAstroData);
    c.SetDay(3);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(2));
    const Record after = RecordOf(c);
    EXPECT_EQ(after.moonDistance, before.moonDistance);
    EXPECT_EQ(after.moonIllumination, before.moonIllumination);
    EXPECT_EQ(after.sunDistance, before.sunDistance);
    EXPECT_EQ(after.moonPhase, before.moonPhase);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(after.instants[i], before.instants[i]) << i;
    EXPECT_EQ(c.DayOfYear(), 154);
    EXPECT_EQ(c.WeekOfYear(), 23);
    int col = 0, row = 0;
    CellOfDay(3, col, row);
    EXPECT_EQ(c.Col(), col);
    EXPECT_EQ(c.Row(), row);
}

TEST_F(CalendarTest, PlaceSettersRecalculateOnlyOnARealChange) {
    TestCalendar& c = Make(Date(2009, 6, 15));
    c.SetLatitude(51.6f);
    c.SetLongitude(-7.5f);
    EXPECT_TRUE(events.empty());
    c.SetLatitude(60);
    EXPECT_EQ(events, (std::vector<std::string>{"Recalculate(0)"}));
    c.SetLongitude(-25);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CalendarTest, NoSunriseNearThePoleGivesEqualRiseAndSet) {
    TestCalendar& c = Make(Date(2009, 12, 21));
    c.SetLatitude(80);
    EXPECT_EQ(c.SunRise(), c.SunSet());
    EXPECT_FALSE(c.HasSunRise());
    EXPECT_FALSE(c.HasSunSet());
    EXPECT_TRUE(c.HasSunTransit());
    c.SetDay(22);
    c.SetMonth(6);
    EXPECT_EQ(c.SunRise(), c.SunSet()); // midnight sun
    EXPECT_FALSE(c.HasSunRise());
    EXPECT_TRUE(c.HasSunTransit());
}

// Around a new moon exactly one day is the new-moon day (0); the days after
// it wax (1) up to the one full-moon day (2), then wane (3) until the next 0.
TEST_F(CalendarTest, MoonPhaseRunsNewWaxingFullWaning) {
    // 2009-01-26 07:55 UT new moon, 2009-02-09 14:49 full moon, 2009-02-25 01:35 new moon.
    TestCalendar& c = Make(Date(2009, 1, 20));
    std::string phases;
    TDateTime day = Date(2009, 1, 20);
    for (int i = 0; i < 40; ++i, day += 1) {
        int y = 0, m = 0, d = 0;
        NKUtils::DecodeDate(day, y, m, d);
        if (c.Month() != m) {
            c.SetDay(1);
            c.SetMonth(m);
        }
        c.SetDay(d);
        phases += static_cast<char>('0' + c.MoonPhase());
    }
    // From 20 January: 6 waning days, new moon on the 26th, 13 waxing days, full
    // moon on 9 February, 15 waning days, new moon on 25 February, waxing again.
    EXPECT_EQ(phases, std::string(6, '3') + "0" + std::string(13, '1') + "2" + std::string(15, '3') +
                          "0" + std::string(3, '1'));
}

TEST(DailyMinIllumination, IsTheSmallestOfTheDaysTwentyFourHourlySamples) {
    // Every day of three years: about 37 new moons inside a day, as many full
    // moons, and the days between.
    int newMoonDays = 0;
    for (TDateTime day = Date(2024, 1, 1); day < Date(2027, 1, 1); day += 1) {
        long double smallest = CalcMoonIllumination(day);
        int at = 0;
        for (int k = 1; k <= 23; ++k) {
            const long double v = CalcMoonIllumination(static_cast<TDateTime>(day + k * (1.0L / 24)));
            if (smallest > v) {
                smallest = v;
                at = k;
            }
        }
        if (at != 0 && at != 23) ++newMoonDays;
        ASSERT_EQ(TNKCalendar::DailyMinIllumination(day), smallest) << day;
        ASSERT_EQ(TNKCalendar::DailyMinIllumination(day + 0.7), smallest) << day;
    }
    EXPECT_GE(newMoonDays, 30);
}
