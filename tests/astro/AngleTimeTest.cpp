// Angles, Julian Days and sidereal time; MyMath at the edges of its domains.

#include "AstroTest.h"

#include "astro/MyMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

// Checks the angle functions, the calendar conversions, sidereal time and DeltaT against exact
// values, published examples and each other's inverses. Instants are doubles counting days from
// 1899-12-30, mostly built with astrotest::DateTime, while angles and Julian Days are long double
// and are narrowed to double wherever a tolerance applies. Tables of cases carry a label, source
// or input into the failure message, since one loop checks every row. The tests share no state and
// can run in any order.
constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(MyMath, ArcTan2ResolvesQuadrantsInDegrees) {
    // The first argument is y. For negative x the result is atan(y/x) + 180, so the angles run
    // from -90 up to 270: (-1, -1) gives 45 + 180 = 225, where std::atan2 would give -135 degrees.
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcTan2D(1.0L, -1.0L)), 135.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcTan2D(-1.0L, -1.0L)), 225.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcTan2D(-1.0L, 1.0L)), -45.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcTan2D(1.0L, 1.0L)), 45.0);
}

TEST(MyMath, DomainEdgesGiveTheNearestAngleNotNaN) {
    struct Case {
        const char* what;
        long double value, expected;
    };
    // The smallest long double above 1, such as rounding can leave in a computed sine or cosine;
    // std::asin and std::acos return NaN for it.
    const long double justAboveOne = std::nextafter(1.0L, 2.0L);
    const Case cases[] = {
        {"ArcTan2(1, 0)", MyMath::ArcTan2(1.0L, 0.0L), kPi / 2},
        {"ArcTan2(-1, 0)", MyMath::ArcTan2(-1.0L, 0.0L), -kPi / 2},
        {"ArcTan2(0, 0)", MyMath::ArcTan2(0.0L, 0.0L), 0.0L},
        {"ArcTan2(0, -1)", MyMath::ArcTan2(0.0L, -1.0L), kPi},
        {"ArcSin(1)", MyMath::ArcSin(1.0L), kPi / 2},
        {"ArcSin(-1)", MyMath::ArcSin(-1.0L), -kPi / 2},
        {"ArcSin(1+ulp)", MyMath::ArcSin(justAboveOne), kPi / 2},
        {"ArcSin(-3)", MyMath::ArcSin(-3.0L), -kPi / 2},
        {"ArcCos(1)", MyMath::ArcCos(1.0L), 0.0L},
        {"ArcCos(-1)", MyMath::ArcCos(-1.0L), kPi},
        {"ArcCos(1+ulp)", MyMath::ArcCos(justAboveOne), 0.0L},
        {"ArcSin(0.5)", MyMath::ArcSin(0.5L), kPi / 6},
        {"Tan(pi/4)", MyMath::Tan(kPi / 4), 1.0L},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(std::isfinite(c.value)) << c.what;
        EXPECT_NEAR(static_cast<double>(c.value), static_cast<double>(c.expected), 1e-15) << c.what;
    }
    // The degree versions must clamp as well, on both sides of the domain.
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcSinD(justAboveOne)), 90.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcCosD(-justAboveOne)), 180.0);
}

TEST(NormalizeDegrees, ReducesToOneTurn) {
    struct Case {
        long double angle, expected;
    };
    // 1000000 = 2777 * 360 + 280, so its negative leaves -280, and one turn more makes 80. Each
    // angle is a binary fraction, which is why the loop can ask for exact equality.
    const Case cases[] = {
        {-30.0L, 330.0L},   {720.0L, 0.0L},    {-720.0L, 0.0L},      {540.0L, 180.0L},
        {123.25L, 123.25L}, {0.0L, 0.0L},      {1000000.0L, 280.0L}, {-1000000.0L, 80.0L},
        {359.5L, 359.5L},   {-180.0L, 180.0L}, {180.0L, 180.0L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeDegrees(c.angle), c.expected) << static_cast<double>(c.angle);
    // A remainder a hair below 0 plus one turn would round to 360 itself.
    const long double r = NormalizeDegrees(-1e-30L);
    EXPECT_GE(r, 0.0L);
    EXPECT_LT(r, 360.0L);
}

TEST(DegreeTrigonometry, ReducesItsArgumentFirst) {
    // The angle is 1000 whole turns past 30 degrees; 405 below is likewise one turn past 45.
    EXPECT_NEAR(static_cast<double>(SinD(30.0L + 360.0L * 1000)), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(CosD(-60.0L)), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(TanD(405.0L)), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(ArcTanD(1.0L)), 45.0, 1e-15);
}

TEST(JulianDay, KnownDates) {
    struct Case {
        TDateTime dt;
        long double jd;
        const char* source;
    };
    // Day 0 of the date-time value is JD 2415018.5, so 1900-01-01, day 2, gives 2415020.5.
    // Midnights end in .5 because Julian Days begin at noon.
    const Case cases[] = {
        {DateTime(1957, 10, 4) + 0.81, 2436116.31L, "Meeus 7.a"},
        {DateTime(2000, 1, 1, 12), 2451545.0L, "Meeus 7 (Go tests)"},
        {DateTime(1987, 1, 27), 2446822.5L, "Meeus 7 (Go tests)"},
        {DateTime(1987, 6, 19, 12), 2446966.0L, "Meeus 7 (Go tests)"},
        {DateTime(1988, 1, 27), 2447187.5L, "Meeus 7 (Go tests)"},
        {DateTime(1988, 6, 19, 12), 2447332.0L, "Meeus 7 (Go tests)"},
        {DateTime(1900, 1, 1), 2415020.5L, "Meeus 7 (Go tests)"},
        {DateTime(1600, 1, 1), 2305447.5L, "Meeus 7 (Go tests)"},
        {DateTime(1600, 12, 31), 2305812.5L, "Meeus 7 (Go tests)"},
        {DateTime(1582, 10, 15), 2299160.5L, "first Gregorian day"},
    };
    // The 1e-8 day covers the double-precision fraction 0.81 of 7.a.
    for (const Case& c : cases)
        EXPECT_REF(DateTimeToJulian(c.dt), c.jd, 1e-8, c.source);
}

TEST(JulianDay, BeforeTheGregorianCalendarIsZero) {
    EXPECT_EQ(DateTimeToJulian(DateTime(1582, 10, 14, 23, 59)), 0.0L);
    // Meeus 7.b, 333 January 27 (Julian calendar), lies before 1582-10-15 too.
    EXPECT_EQ(DateTimeToJulian(DateTime(333, 1, 28, 12)), 0.0L); // proleptic Gregorian date
    // This is 0.0001 day, or 8.64 s, before the first Gregorian midnight. The 0 returned here is
    // also the value of 1899-12-30 00:00, so a caller can't tell the two apart by the result
    // alone.
    EXPECT_EQ(JulianToDateTime(2299160.4999L), 0.0);
    EXPECT_EQ(JulianToDateTime(1842713.0L), 0.0);
}

TEST(JulianDay, ConvertsBackToTheDateTime) {
    EXPECT_EQ(JulianToDateTime(2451545.0L), DateTime(2000, 1, 1, 12));
    EXPECT_EQ(JulianToDateTime(2299160.5L), DateTime(1582, 10, 15));
    // Fractions count forward even below zero: -0.75 is 06:00 on 1899-12-29. All five values are
    // exact in binary, so the round trip has to return the same bits.
    for (const TDateTime dt : {-100000.25, -0.75, 0.0, 45678.125, 401768.5})
        EXPECT_EQ(JulianToDateTime(DateTimeToJulian(dt)), dt);
}

TEST(SiderealTime, MeanSiderealTimeAtGreenwich) {
    EXPECT_REF(GreenwichSiderealTime(DateTime(2000, 1, 1, 12)), 280.46061837L, 1e-9,
               "J2000.0 (eq. 12.4, d = 0)");
    EXPECT_REF(GreenwichSiderealTime(DateTime(1987, 4, 10)), 197.693195L, 1e-6, "Meeus 12.a");
    // Meeus prints ...734; exact arithmetic gives ...732 (worked-examples note).
    EXPECT_REF(GreenwichSiderealTime(DateTime(1987, 4, 10, 19, 21, 0)), 128.7378734L, 3e-7,
               "Meeus 12.b");
}

// The Espenak-Meeus values at the start of each year as the model's
// publications give them (to 0.1 s), and beyond its table's range the
// parabola as astronomy-engine 2.1.19 gives it.
TEST(DeltaT, ModelValuesAtTheStartOfTheYear) {
    const struct {
        int year;
        double seconds, tolerance;
    } cases[] = {
        {1600, 120.3, 0.1},  {1900, -2.8, 0.1},   {2000, 63.9, 0.1},
        {2025, 74.5, 0.1},   {2100, 202.7, 0.1},  {2500, 1459.5, 0.1},
        {2999, 4427.9, 0.1}, {-1000, 25428.421, 0.01}, {3500, 9011.275, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(DeltaT(DateTime(c.year, 1, 1))), c.seconds, c.tolerance)
            << c.year;
}

// Day by day from 600 BC to AD 2200, across every join of the pieces: no
// step of more than 0.3 s (the largest join, 1600, is 0.25 s; a day's own
// change stays under 0.05 s).
TEST(DeltaT, PiecesMeetWithinAThirdOfASecond) {
    double largest = 0;
    long double previous = DeltaT(DateTime(-600, 1, 1));
    // Starts one day after the value in previous, so each pass compares neighbouring days;
    // whole-day steps stay exact in a double.
    for (TDateTime t = DateTime(-600, 1, 1) + 1; t < DateTime(2200, 1, 1); t += 1) {
        const long double now = DeltaT(t);
        largest = std::max(largest, static_cast<double>(std::fabs(now - previous)));
        previous = now;
    }
    EXPECT_LT(largest, 0.3);
}

TEST(DeltaT, DynamicalTimeIsUniversalTimePlusDeltaTAndBack) {
    constexpr double kSecond = 1.0 / 86400.0;
    for (const TDateTime ut : {DateTime(1620, 5, 1), DateTime(1900, 1, 1), DateTime(2026, 12, 24, 1),
                               DateTime(2150, 7, 1), DateTime(2999, 12, 31, 23)}) {
        const TDynamicalTime td = DynamicalTime(ut);
        // Near the year 3000 a double resolves days to about 5 microseconds, well inside the 1e-4
        // s allowed.
        EXPECT_NEAR((td.Value - ut) / kSecond, static_cast<double>(DeltaT(ut)), 1e-4) << ut;
        // DeltaT is a function of UT, but the inverse starts from TD. Around 2999 DeltaT is about
        // 4428 s and grows by some 6 s a year or more, so evaluating it at TD instead of UT would
        // already miss by nearly 1 ms and fail.
        EXPECT_NEAR((UniversalTime(td) - ut) / kSecond, 0.0, 1e-4) << ut;
    }
}

TEST(SiderealTime, StaysInOneTurn) {
    // Runs from about 1585, after the Gregorian start, to about 2995. The fractional step varies
    // the time of day along with the date, and days before 2000 make the unreduced angle negative.
    for (TDateTime dt = -115000.0; dt < 400000.0; dt += 9973.37) {
        const long double theta = GreenwichSiderealTime(dt);
        EXPECT_GE(theta, 0.0L) << dt;
        EXPECT_LT(theta, 360.0L) << dt;
    }
}

} // namespace
