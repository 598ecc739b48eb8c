// The instants of the equinoxes and solstices (the pure routine, no zone
// query), and their shift to local time.

#include "AstroTest.h"

#include <cmath>
#include <string>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;
using astrotest::MonthOf;

constexpr double kSecond = 1.0 / 86400.0;

TEST(SeasonTest, Meeus27a) {
    const long double solstice = SeasonJDE(1962, Summer);
    EXPECT_REF(solstice, 2437837.39245L, 1e-5, "Meeus 27.a, JDE");
    EXPECT_REF(solstice, 2437837.3924482L, 1e-6, "Meeus 27.a, JDE (D)");
}

// The instant in UT lies Delta T before the dynamical one: in 2025 by 75 s,
// in 1700 by 9 s, in 2800 by some 50 minutes.
TEST(SeasonTest, InstantsInUniversalTimeAreTheJDELessDeltaT) {
    for (const int year : {1700, 2025, 2800})
        for (const TSeason season : {Winter, Spring, Summer, Autumn}) {
            const TDateTime ut = CalcSeasonStartUT(year, season);
            const long double td = SeasonJDE(year, season) - 2415018.5L;
            EXPECT_NEAR(static_cast<double>((td - ut) / kSecond), DeltaT(ut), 1e-3) << year;
        }
}

TEST(SeasonTest, AgreesWithPyEphemAtTheSameDynamicalInstant) {
    struct Case {
        int year;
        TSeason season;
        int y, m, d, hh, mm;
        double ss; // TT
    };
    // pyephem_reference.py (VSOP87 through PyEphem); the 24 periodic terms of
    // Table 27.C leave up to 34 s here: 40 s.
    const Case cases[] = {
        {1700, Spring, 1700, 3, 20, 14, 26, 58.3}, {1700, Summer, 1700, 6, 21, 13, 52, 42.4},
        {1700, Autumn, 1700, 9, 23, 2, 28, 39.8},  {1700, Winter, 1700, 12, 21, 17, 38, 0.8},
        {2025, Spring, 2025, 3, 20, 9, 2, 28.1},   {2025, Summer, 2025, 6, 21, 2, 43, 32.1},
        {2025, Autumn, 2025, 9, 22, 18, 20, 30.9}, {2025, Winter, 2025, 12, 21, 15, 4, 5.0},
        {2800, Spring, 2800, 3, 20, 5, 48, 11.5},  {2800, Summer, 2800, 6, 20, 9, 1, 53.9},
        {2800, Autumn, 2800, 9, 22, 6, 20, 5.1},   {2800, Winter, 2800, 12, 21, 16, 58, 39.1},
    };
    for (const Case& c : cases)
        EXPECT_REF(JulianToDateTime(SeasonJDE(c.year, c.season)),
                   DateTime(c.y, c.m, c.d, c.hh, c.mm, c.ss), 40 * kSecond, "PyEphem")
            << c.year << " season " << int{c.season};
}

TEST(SeasonTest, FallInTheirMonths) {
    for (const int year : {1583, 1700, 1999, 2000, 2024, 2025, 2999, 3000}) {
        EXPECT_EQ(MonthOf(CalcSeasonStartUT(year, Spring)), 3) << year;
        EXPECT_EQ(MonthOf(CalcSeasonStartUT(year, Summer)), 6) << year;
        EXPECT_EQ(MonthOf(CalcSeasonStartUT(year, Autumn)), 9) << year;
        EXPECT_EQ(MonthOf(CalcSeasonStartUT(year, Winter)), 12) << year;
        EXPECT_LT(CalcSeasonStartUT(year, Spring), DateTime(year, 3, 31)) << year;
        EXPECT_GT(CalcSeasonStartUT(year, Winter), DateTime(year, 12, 1)) << year;
    }
}

TEST(SeasonTest, BeforeTheGregorianCalendarGiveDateTimeZero) {
    EXPECT_EQ(CalcSeasonStartUT(1000, Spring), 0.0);
    EXPECT_EQ(CalcSeasonStartUT(-1000, Summer), 0.0);
    EXPECT_EQ(CalcSeasonStartUT(999, Winter), 0.0); // Table 27.A never gives a real date
    EXPECT_EQ(CalcSeasonStartUT(1582, Spring), 0.0);
    EXPECT_EQ(CalcSeasonStartUT(1582, Autumn), 0.0);
    const TDateTime december1582 = CalcSeasonStartUT(1582, Winter);
    EXPECT_GT(december1582, DateTime(1582, 12, 1));
    EXPECT_LT(december1582, DateTime(1583, 1, 1));
}

TEST(SeasonTest, SeasonOutsideTheEnumerationGivesDateTimeZero) {
    EXPECT_EQ(CalcSeasonStartUT(2025, static_cast<TSeason>(4)), 0.0);
    EXPECT_EQ(CalcSeasonStartUT(2025, static_cast<TSeason>(255)), 0.0);
    EXPECT_EQ(SeasonJDE(2025, static_cast<TSeason>(4)), 0.0L);
}

TEST(SeasonRange, YearsOutsideTheAlgorithmAreRefused) {
    ScopedTimeZoneQuery utc(TTimeZoneState{tziUnknown, 0, 0, 0});
    for (const auto season : {&CalcSeasonStartUT, &CalcSeasonStart}) {
        for (const int year : {3001, -1001, 100000, -2147483647 - 1}) {
            try {
                (void)season(year, Spring);
                ADD_FAILURE() << year << " was accepted";
            } catch (const E_OutOfAlgorithRange& e) {
                EXPECT_EQ(std::string(e.what()), "Out of range of the algorithm");
            }
        }
        EXPECT_NO_THROW((void)season(3000, Winter));
        EXPECT_NO_THROW((void)season(-1000, Winter));
    }
}

TEST(SeasonLocalTime, ShiftsByTheBiasInForceAtTheCall) {
    TDateTime utc = 0.0;
    {
        ScopedTimeZoneQuery zone(TTimeZoneState{tziUnknown, 0, 0, 0});
        utc = CalcSeasonStart(2025, Summer);
        EXPECT_EQ(utc, CalcSeasonStartUT(2025, Summer)); // bias 0: the instant itself
    }
    {
        // Daylight time one hour east of Greenwich: two hours later.
        ScopedTimeZoneQuery zone(TTimeZoneState{tziDaylight, -60, 0, -60});
        EXPECT_NEAR(CalcSeasonStart(2025, Summer) - utc, 2.0 / 24, 1e-9);
        EXPECT_EQ(CalcSeasonStartUT(2025, Summer), utc); // the pure routine asks no zone
    }
    {
        // The same zone while standard time is in force: one hour, for a summer season too.
        ScopedTimeZoneQuery zone(TTimeZoneState{tziStandard, -60, 0, -60});
        EXPECT_NEAR(CalcSeasonStart(2025, Summer) - utc, 1.0 / 24, 1e-9);
        EXPECT_NEAR(CalcSeasonStart(1582, Spring), 1.0 / 24, 1e-12);
        EXPECT_NEAR(CalcSeasonStart(2025, static_cast<TSeason>(9)), 1.0 / 24, 1e-12);
    }
}

} // namespace
