// The day's Sun and Moon record: what Recalculate hands to the engine and what
// it keeps of the answers.
#include "CalendarFixture.h"

#include "astro/TimeFunc.h"

#include <cmath>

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
    c.Recalculate(0);
    const TDateTime sel = c.SelectedDate();
    const long double lat = 59.33f, lon = -18.07f;
    // The selected date-time goes to the engine unchanged, its time of day included.
    EXPECT_EQ(c.MoonDistance(), CalcMoonDistance(sel));
    EXPECT_EQ(c.SunDistance(), CalcSunDistance(sel) * 149597869);
    EXPECT_EQ(c.MoonRise(), static_cast<TDateTime>(CalcMoonRise(sel, lat, lon)));
    EXPECT_EQ(c.MoonSet(), static_cast<TDateTime>(CalcMoonSet(sel, lat, lon)));
    EXPECT_EQ(c.MoonTransit(), static_cast<TDateTime>(CalcMoonTransit(sel, lat, lon)));
    EXPECT_EQ(c.SunRise(), static_cast<TDateTime>(CalcSunRise(sel, lat, lon)));
    EXPECT_EQ(c.SunSet(), static_cast<TDateTime>(CalcSunSet(sel, lat, lon)));
    EXPECT_EQ(c.SunTransit(), static_cast<TDateTime>(CalcSunTransit(sel, lat, lon)));
    EXPECT_EQ(c.MoonIllumination(), CalcMoonIllumination(Date(2009, 6, 15)));
    // A sanity check of the engine at the place: the Sun rises before it sets that day.
    EXPECT_LT(c.SunRise(), c.SunTransit());
    EXPECT_LT(c.SunTransit(), c.SunSet());
}

TEST_F(CalendarTest, TimeZoneShiftsTheSixInstantsByExactlyItsHours) {
    TestCalendar& c = Make(Date(2009, 6, 15), 0.6);
    c.Recalculate(0);
    const Record ut = RecordOf(c);
    c.Recalculate(1.5);
    const Record zone = RecordOf(c);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(zone.instants[i], static_cast<TDateTime>(ut.instants[i] + 1.5L * (1.0L / 24))) << i;
    EXPECT_EQ(zone.moonDistance, ut.moonDistance);
    EXPECT_EQ(zone.sunDistance, ut.sunDistance);
}

TEST_F(CalendarTest, IlluminationIsTakenAtMidnightPlusTheZone) {
    TestCalendar& c = Make(Date(2009, 6, 15), 0.6);
    c.Recalculate(2);
    EXPECT_EQ(c.MoonIllumination(),
              CalcMoonIllumination(static_cast<TDateTime>(Date(2009, 6, 15) + 2.0L / 24)));
}

TEST_F(CalendarTest, WithoutAstroDataTheRecordStaysWhileTheDayMoves) {
    TestCalendar& c = Make(Date(2009, 6, 15));
    const Record before = RecordOf(c);
    c.SetCalendarOptions(c.CalendarOptions() - coCalcAstroData);
    c.SetDay(3);
    c.Recalculate(2);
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
    c.SetDay(22);
    c.SetMonth(6);
    EXPECT_EQ(c.SunRise(), c.SunSet()); // midnight sun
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
