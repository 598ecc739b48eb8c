// Holding the recalculation: what is asked under a hold is computed once, at
// its end, into the day the calls one by one would have left.
#include "CalendarFixture.h"

#include <vector>

namespace {

// Everything Recalculate computes: the record, the events' presence, the
// day's calendar values and the grid's current cell.
std::vector<long double> DayOf(const TNKCalendar& c) {
    return {c.MoonDistance(), c.MoonIllumination(), c.SunDistance(),
            static_cast<long double>(c.MoonPhase()),
            c.MoonRise(), c.MoonSet(), c.MoonTransit(), c.SunRise(), c.SunSet(), c.SunTransit(),
            static_cast<long double>(c.HasMoonRise()), static_cast<long double>(c.HasMoonSet()),
            static_cast<long double>(c.HasMoonTransit()), static_cast<long double>(c.HasSunRise()),
            static_cast<long double>(c.HasSunSet()), static_cast<long double>(c.HasSunTransit()),
            static_cast<long double>(c.DayOfYear()), static_cast<long double>(c.WeekOfYear()),
            static_cast<long double>(c.MonthLength()), static_cast<long double>(c.Season()),
            static_cast<long double>(c.ZodiacSign()), static_cast<long double>(c.FirstDayOffset()),
            static_cast<long double>(c.Col()), static_cast<long double>(c.Row())};
}

// Stockholm, the week from Monday, the day in zone +2: each write recomputes.
void ApplySettings(TNKCalendar& c) {
    c.SetLatitude(59.33f);
    c.SetLongitude(-18.07f);
    c.SetStartOfWeek(dowMonday);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(2));
}

} // namespace

TEST_F(CalendarTest, CalendarBornHeldComputesOnceWhenTheHoldEnds) {
    TestCalendar& direct = Make(Date(2009, 6, 15));
    ApplySettings(direct);

    TNKCalendar held(nullptr, TNKCalendar::Held); // the same clock: the same day
    EXPECT_TRUE(held.RecalculationHeld());
    const std::vector<long double> before = DayOf(held);
    ApplySettings(held);
    EXPECT_EQ(held.RecalculationsRun(), 0);
    EXPECT_EQ(held.RiseSetDaysComputed(), 0);
    EXPECT_EQ(DayOf(held), before); // nothing computed while held
    held.EndUpdate();
    EXPECT_FALSE(held.RecalculationHeld());
    EXPECT_EQ(held.RecalculationsRun(), 1);
    // The two UT days the local day touches, sampled once each.
    EXPECT_EQ(held.RiseSetDaysComputed(), 2);
    EXPECT_EQ(DayOf(held), DayOf(direct));
    EXPECT_GT(direct.RecalculationsRun(), 1);
}

TEST_F(CalendarTest, HoldsNestAndRunTheLastRequestOnce) {
    TestCalendar& c = Make(Date(2009, 6, 15));
    const int runs = c.RecalculationsRun();
    // A hold without a request computes nothing; an EndUpdate without a hold does nothing.
    c.BeginUpdate();
    c.EndUpdate();
    c.EndUpdate();
    EXPECT_EQ(c.RecalculationsRun(), runs);
    EXPECT_FALSE(c.RecalculationHeld());

    c.BeginUpdate();
    c.BeginUpdate();
    c.Recalculate(NKDayEvents::FixedZoneOfHours(3));
    c.Recalculate(NKDayEvents::FixedZoneOfHours(1.5));
    c.EndUpdate();
    EXPECT_TRUE(c.RecalculationHeld());
    EXPECT_EQ(c.RecalculationsRun(), runs);
    c.EndUpdate();
    EXPECT_EQ(c.RecalculationsRun(), runs + 1);
    const std::vector<long double> held = DayOf(c);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(1.5));
    EXPECT_EQ(DayOf(c), held); // the zone of the last request
}

TEST_F(CalendarTest, EventsFireAtOnceWhileHeldAndTheDayFollowsAtTheEnd) {
    TestCalendar& c = Make(Date(2009, 6, 15));
    const int dayOfYear = c.DayOfYear();
    c.BeginUpdate();
    events.clear();
    c.SetDay(20);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeChange", "Recalculate(0)", "Change 2009-06-20"}));
    EXPECT_EQ(c.Day(), 20);
    EXPECT_EQ(c.DayOfYear(), dayOfYear);
    c.EndUpdate();
    EXPECT_EQ(c.DayOfYear(), dayOfYear + 5);
}
