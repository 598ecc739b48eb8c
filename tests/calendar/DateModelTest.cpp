// The date model: writes of Year, Month and Day, the order of the change
// notifications, the month step, the week start and the creation defaults.
#include "CalendarFixture.h"

#include <cmath>
#include <stdexcept>

using Events = std::vector<std::string>;

TEST_F(CalendarTest, CreationTakesTodayFromTheClock) {
    TestCalendar& c = Make(Date(2009, 6, 15), 0.25);
    EXPECT_EQ(c.SelectedDate(), Date(2009, 6, 15) + 0.25);
    EXPECT_EQ(c.Year(), 2009);
    EXPECT_EQ(c.Month(), 6);
    EXPECT_EQ(c.Day(), 15);
    EXPECT_EQ(c.StartOfWeek(), dowSunday);
    EXPECT_EQ(c.GermanState(), gsNordrhein_Westfalen);
    EXPECT_FLOAT_EQ(c.Latitude(), 51.6f);
    EXPECT_FLOAT_EQ(c.Longitude(), -7.5f);
    const TCalendarOptions all{coAutoDeleteMarks, coCalcAstroData, coCalcHolidays, coGridLines,
                               coFrameSelection,  coShowMarks,     coUseCurrentDate};
    EXPECT_TRUE(c.CalendarOptions() == all);
    EXPECT_EQ(c.DrawStyle(), cdsColorGrid);
    EXPECT_FALSE(c.SaturdayAsSunday());
    EXPECT_EQ(c.width(), 192);
    EXPECT_EQ(c.height(), 115);
    EXPECT_EQ(c.MonthLength(), 30);
    // 31 + 28 + 31 + 30 + 31 = 151 days before June, plus 15.
    EXPECT_EQ(c.DayOfYear(), 166);
    // 15 June 2009 is a Monday, the first day of ISO week 25, so a count that is one day off would
    // show here as 24.
    EXPECT_EQ(c.WeekOfYear(), 25);
    EXPECT_EQ(c.Season(), 1); // before the June solstice
    EXPECT_FALSE(c.Updating());
    EXPECT_TRUE(c.BackgroundColors() == TCalendarColors::DefaultBackground());
    EXPECT_TRUE(c.TextColors() == TCalendarColors::DefaultText());
}

TEST_F(CalendarTest, GetDatePartOutsideOneToThreeIsMinusOne) {
    Make(Date(2009, 6, 15));
    EXPECT_EQ(cal->GetDatePart(0), -1);
    EXPECT_EQ(cal->GetDatePart(4), -1);
}

// The time of day comes from the clock at the moment of the write: the calendar was made at 0.6,
// the clock then moved to 0.7, and the new date carries 0.7. Choosing a day also ends the
// following of today, so coUseCurrentDate drops out of the options.
TEST_F(CalendarTest, DayWriteNotifiesInOrderAndKeepsTheTimeOfDay) {
    Make(Date(2009, 6, 15), 0.6);
    fakes.clock->Set(Date(2009, 6, 15) + 0.7); // the clock has moved on
    cal->SetDay(20);
    EXPECT_EQ(events, (Events{"BeforeChange", "Recalculate(0)", "Change 2009-06-20"}));
    EXPECT_DOUBLE_EQ(cal->SelectedDate(), Date(2009, 6, 20) + 0.7);
    EXPECT_FALSE(cal->CalendarOptions().Contains(coUseCurrentDate));
}

// 31 February does not exist, so the date stays, yet the write counts as a change: the full
// sequence fires and coUseCurrentDate is cleared. MoveMonth, by contrast, clamps the day to the
// target month.
TEST_F(CalendarTest, MonthWriteOnDay31KeepsDate) {
    Make(Date(2009, 1, 31));
    cal->SetMonth(2);
    EXPECT_EQ(events, (Events{"BeforeChange", "Recalculate(0)", "Change 2009-01-31", "MonthChange"}));
    EXPECT_EQ(Ymd(cal->SelectedDate()), "2009-01-31");
    EXPECT_FALSE(cal->CalendarOptions().Contains(coUseCurrentDate));
}

// As with the month write, the impossible 29 February 2009 leaves the date alone while the
// notifications still run. A year write fires MonthChange before YearChange.
TEST_F(CalendarTest, YearWriteOn29February2008KeepsDateAndRunsBothSteps) {
    Make(Date(2008, 2, 29));
    cal->SetYear(2009);
    EXPECT_EQ(events, (Events{"BeforeChange", "Recalculate(0)", "Change 2008-02-29",
                              "MonthChange", "YearChange"}));
    EXPECT_EQ(Ymd(cal->SelectedDate()), "2008-02-29");
}

TEST_F(CalendarTest, YearWriteMovesTheSeasonDays) {
    Make(Date(2008, 5, 10));
    const int spring2008 = cal->SpringStart();
    cal->SetYear(2009);
    EXPECT_EQ(Ymd(cal->SelectedDate()), "2009-05-10");
    // The equinox can fall on a neighbouring calendar day from one year to the next, hence the
    // tolerance of one day around 365.
    EXPECT_NEAR(cal->SpringStart() - spring2008, 365, 1);
    EXPECT_EQ(Ymd(cal->SpringStart()).substr(0, 8), "2009-03-");
}

// BeforeChange goes out before the value is compared or checked against the month's length, so
// even a rejected write announces itself. Nothing else may follow, and coUseCurrentDate survives
// because no date was chosen.
TEST_F(CalendarTest, WritesThatChangeNothingFireOnlyBeforeChange) {
    Make(Date(2009, 6, 15));
    struct Case {
        int index, value;
        const char* what;
    } cases[] = {{3, 15, "same day"},    {2, 6, "same month"}, {1, 2009, "same year"},
                 {3, 31, "day beyond June"}, {2, 13, "month 13"}, {7, 3, "no such part"}};
    for (const Case& c : cases) {
        events.clear();
        cal->SetDatePart(c.index, c.value);
        EXPECT_EQ(events, (Events{"BeforeChange"})) << c.what;
        EXPECT_EQ(Ymd(cal->SelectedDate()), "2009-06-15") << c.what;
    }
    EXPECT_TRUE(cal->CalendarOptions().Contains(coUseCurrentDate));
}

// Values below one are turned away earlier than the other rejected writes, before BeforeChange.
TEST_F(CalendarTest, WritesBelowOneFireNothing) {
    Make(Date(2009, 6, 15));
    for (int index = 1; index <= 3; ++index) {
        cal->SetDatePart(index, 0);
        cal->SetDatePart(index, -5);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ymd(cal->SelectedDate()), "2009-06-15");
}

TEST_F(CalendarTest, YearOutsideTheSeasonRangeRaisesAfterStoringTheDate) {
    Make(Date(2009, 6, 15));
    const int spring = cal->SpringStart();
    // The season days are computed between MonthChange and YearChange. The exception leaves from
    // there, so the date is already stored and announced, YearChange is missing and the old season
    // days remain.
    EXPECT_THROW(cal->SetYear(3001), TimeFunc::E_OutOfAlgorithRange);
    EXPECT_EQ(events, (Events{"BeforeChange", "Recalculate(0)", "Change 3001-06-15", "MonthChange"}));
    EXPECT_EQ(cal->Year(), 3001);
    EXPECT_EQ(cal->SpringStart(), spring); // the previous year's days stay
    // The calendar stays usable on the stored date.
    events.clear();
    // A day write does not recompute the seasons, so it works even in a year they cannot be
    // computed for.
    cal->SetDay(16);
    EXPECT_EQ(Ymd(cal->SelectedDate()), "3001-06-16");
    EXPECT_NO_THROW(cal->SetYear(2010));
    EXPECT_EQ(events.back(), "YearChange");
    EXPECT_EQ(Ymd(cal->SpringStart()).substr(0, 4), "2010");
}

// January 2009 to January 2010 keeps month number 1, so only YearChange fires; SetYear would fire
// MonthChange as well. The time of day is taken from the argument here, not from the clock.
TEST_F(CalendarTest, SelectedDateChangeComparesMonthNumbersOnly) {
    Make(Date(2009, 1, 20));
    cal->SetSelectedDate(Date(2010, 1, 5) + 0.5);
    EXPECT_EQ(events, (Events{"BeforeChange", "Recalculate(0)", "Change 2010-01-05", "YearChange"}));
    events.clear();
    cal->SetSelectedDate(Date(2010, 1, 5) + 0.9); // the time of day alone
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(cal->SelectedDate(), Date(2010, 1, 5) + 0.5);
}

// The day is cut to the target month's length: 31 January plus one month gives 28 February in 2009
// and 29 in 2008. A day that fits, such as the 15th, is kept, and steps across New Year change the
// year too.
TEST_F(CalendarTest, MoveMonthClampsToTheTargetMonthsLength) {
    struct Case {
        int y, m, d, delta;
        const char* expected;
    } cases[] = {
        {2009, 1, 31, +1, "2009-02-28"}, {2009, 12, 31, +1, "2010-01-31"},
        {2008, 3, 31, -1, "2008-02-29"}, {2009, 3, 30, -1, "2009-02-28"},
        {2009, 1, 15, -1, "2008-12-15"}, {2008, 1, 31, +1, "2008-02-29"},
    };
    for (const Case& c : cases) {
        Make(Date(c.y, c.m, c.d));
        cal->MoveMonth(c.delta);
        EXPECT_EQ(Ymd(cal->SelectedDate()), c.expected) << c.y << "-" << c.m << "-" << c.d;
    }
}

// One date change runs inside the month step, and both announce themselves: the step adds its own
// BeforeChange at the start and its own MonthChange at the end. Handlers must therefore expect
// each of these twice per step.
TEST_F(CalendarTest, MoveMonthNotifiesTwiceAndRunsTheYearStep) {
    Make(Date(2009, 12, 31));
    cal->MoveMonth(+1);
    EXPECT_EQ(events, (Events{"BeforeChange", "BeforeChange", "Recalculate(0)", "Change 2010-01-31",
                              "MonthChange", "YearChange", "MonthChange"}));
    EXPECT_EQ(Ymd(cal->SpringStart()).substr(0, 4), "2010");
}

// Year 3000 is still within the season range and 3001 is not. MoveMonth swallows the range error
// that SetYear lets through, and the new date stays stored.
TEST_F(CalendarTest, MoveMonthPastTheSeasonRangeStopsQuietly) {
    Make(Date(3000, 12, 10));
    EXPECT_NO_THROW(cal->MoveMonth(+1));
    EXPECT_EQ(Ymd(cal->SelectedDate()), "3001-01-10");
    // The step ended inside the year change: no second month step, no year event.
    EXPECT_EQ(events, (Events{"BeforeChange", "BeforeChange", "Recalculate(0)", "Change 3001-01-10",
                              "MonthChange"}));
}

// Only the season range's error ends a month step quietly; a fault of the
// owner's handler goes on to the owner.
TEST_F(CalendarTest, MoveMonthPassesTheOwnersFaultsOn) {
    // std::logic_error is unrelated to E_OutOfAlgorithRange, a std::runtime_error, so this fails
    // if MoveMonth ever catches more than the range error.
    Make(Date(2009, 12, 31));
    cal->OnChange = [](QObject*) { throw std::logic_error("owner's fault"); };
    EXPECT_THROW(cal->MoveMonth(+1), std::logic_error);
}

TEST_F(CalendarTest, StartOfWeekRecalculatesWithoutEvents) {
    Make(Date(2009, 3, 10)); // March 2009 starts on a Sunday
    // The offset is the day number that falls in column 0 of the first week, 1 minus the column of
    // day 1: 1 - 0 = 1 with Sunday first, 1 - 6 = -5 with Monday first.
    EXPECT_EQ(cal->FirstDayOffset(), 1);
    cal->SetStartOfWeek(dowMonday);
    EXPECT_EQ(events, (Events{"Recalculate(0)"}));
    EXPECT_EQ(cal->FirstDayOffset(), -5); // day 1 in column 6
    events.clear();
    cal->SetStartOfWeek(dowMonday);
    EXPECT_TRUE(events.empty());
}

TEST_F(CalendarTest, UseCurrentDateReturnsToTheClockWithoutEvents) {
    Make(Date(2009, 6, 15));
    // Clears coUseCurrentDate, so that adding it back below is a real change.
    cal->SetDay(20);
    fakes.clock->Set(Date(2011, 2, 3) + 0.125);
    events.clear();
    cal->SetCalendarOptions(cal->CalendarOptions() + coUseCurrentDate);
    EXPECT_EQ(events, (Events{"Recalculate(0)"}));
    EXPECT_DOUBLE_EQ(cal->SelectedDate(), Date(2011, 2, 3) + 0.125);
    EXPECT_EQ(Ymd(cal->SpringStart()).substr(0, 4), "2009"); // no year step on this jump
}

// Signs are chosen by day number alone, so a leap year moves the borders by one date: 20 March is
// day 80 in 2008 (sign 2) but day 79 in 2009 (sign 1). Sign 0 starts on day 21, and sign 11 spans
// New Year, from day 355 through day 20.
TEST_F(CalendarTest, ZodiacSignsByDayOfYear) {
    struct Case {
        int y, m, d;
        int sign;
    } cases[] = {
        {2009, 1, 20, 11}, {2009, 1, 21, 0}, {2009, 2, 18, 0},  {2009, 2, 19, 1},
        {2009, 12, 20, 10}, {2009, 12, 21, 11}, {2008, 12, 20, 11}, // day 355 of a leap year
        {2008, 3, 20, 2},  {2009, 3, 20, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TNKCalendar::ZodiacOf(Date(c.y, c.m, c.d)), c.sign) << c.y << "-" << c.m << "-" << c.d;
}
