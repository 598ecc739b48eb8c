#include "calendar/NKUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NKUtils;

namespace {

TDateTime D(int y, int m, int d) {
    TDateTime t = 0;
    EXPECT_TRUE(TryEncodeDate(y, m, d, t));
    return t;
}

} // namespace

TEST(NKUtils, DatesCountDaysFrom30December1899) {
    EXPECT_EQ(D(1899, 12, 30), 0);
    EXPECT_EQ(D(2000, 1, 1), 36526);  // a well-known serial of the date-time count
    EXPECT_EQ(D(1582, 10, 15), -115858);
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(DecodeDate(36526.75, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
    EXPECT_EQ(DayOfWeek(D(2010, 1, 1)), 6);  // a Friday
    EXPECT_EQ(DayOfWeek(D(1899, 12, 30)), 7); // a Saturday
    EXPECT_EQ(DayOfWeek(D(1600, 3, 1)), 4);   // a Wednesday
}

TEST(NKUtils, EncodeRefusesDatesThatDoNotExist) {
    TDateTime t = 123;
    EXPECT_FALSE(TryEncodeDate(2009, 2, 29, t));
    EXPECT_FALSE(TryEncodeDate(2009, 4, 31, t));
    EXPECT_FALSE(TryEncodeDate(2009, 13, 1, t));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, t));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, t));
    EXPECT_EQ(t, 123);
    EXPECT_TRUE(TryEncodeDate(2008, 2, 29, t));
    int y = 0, m = 0, d = 0;
    EXPECT_FALSE(DecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d));
    EXPECT_FALSE(DecodeDate(1e12, y, m, d));
}

TEST(NKUtils, TimeOfDayBefore1900KeepsTheDay) {
    const TDateTime day = D(1850, 3, 1);
    const TDateTime dt = ComposeDateTime(day, 0.75);
    EXPECT_EQ(DatePart(dt), day);
    EXPECT_DOUBLE_EQ(TimePart(dt), 0.75);
    EXPECT_EQ(DayNumberInYear(dt), 31 + 28 + 1);
    EXPECT_EQ(WeekNumber(dt), WeekNumber(day));
}

// A time of day a rounding step short of midnight must not sum to the next
// day's midnight, after 1900 or before.
TEST(NKUtils, TimeOfDayJustBeforeMidnightKeepsTheDay) {
    const double lastInstant = std::nextafter(1.0, 0.0);
    for (const TDateTime day : {D(2026, 12, 24), D(1850, 3, 1)}) {
        const TDateTime dt = ComposeDateTime(day, lastInstant);
        EXPECT_EQ(DatePart(dt), day);
        EXPECT_GT(TimePart(dt), 0.999999);
    }
}

TEST(NKUtils, DaysPerMonthFollowsTheGregorianLeapRule) {
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(DaysPerMonth(2009, m), common[m - 1]) << m;
    EXPECT_EQ(DaysPerMonth(2008, 2), 29);
    EXPECT_EQ(DaysPerMonth(2000, 2), 29);
    EXPECT_EQ(DaysPerMonth(1900, 2), 28);
}

TEST(NKUtils, DayNumberInYear) {
    EXPECT_EQ(DayNumberInYear(D(2009, 1, 1) + 0.99), 1);
    EXPECT_EQ(DayNumberInYear(D(2008, 12, 31)), 366);
    EXPECT_EQ(DayNumberInYear(D(2009, 12, 31)), 365);
    EXPECT_EQ(DayNumberInYear(D(2008, 3, 1)), 61);
    EXPECT_EQ(DayNumberInYear(std::numeric_limits<double>::infinity()), 0);
}

TEST(NKUtils, WeekNumbersAtTheTurnOfTheYearAreIso) {
    struct Case {
        int y, m, d, week;
    } cases[] = {
        {2010, 1, 1, 53},   // a Friday: the week of 2009's last Thursday
        {2010, 1, 3, 53},   // Sunday ends that week
        {2010, 1, 4, 1},    // Monday of the week with 4 January
        {2008, 12, 31, 1},  // a Wednesday whose Thursday is 1 January 2009
        {2008, 12, 28, 52}, // the Sunday before it
        {2004, 12, 31, 53}, // 2004 has 53 weeks
        {2005, 1, 2, 53},
        {2009, 6, 15, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekNumber(D(c.y, c.m, c.d) + 0.5), c.week) << c.y << "-" << c.m << "-" << c.d;
}
