// Rising, transit and setting: Meeus's example 15.a, PyEphem's instants, the
// days without a crossing, and the arithmetic guard.

#include "AstroTest.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

constexpr double kSecond = 1.0 / 86400.0;

struct Ymd {
    int y, m, d;
};
struct Instant {
    int y, m, d, hh, mm;
    double ss;
};
struct Event {
    const char* place;
    double latitude, longitude; // north positive, west positive
    Ymd day;                    // UT day
    int event;                  // 0 rise, 1 set, 2 transit
    Instant at;                 // UT
};

TDateTime DayOf(const Ymd& d) {
    return DateTime(d.y, d.m, d.d);
}
TDateTime InstantOf(const Instant& i) {
    return DateTime(i.y, i.m, i.d, i.hh, i.mm, i.ss);
}

// Venus at Boston, 1988 March 20 (Meeus 15.a), with the book's rounded place
// and its apparent sidereal time.
TRiseSetDay Meeus15a() {
    TRiseSetDay day{};
    day.P1.RightAscension = 40.68021L;
    day.P1.Declination = 18.04761L;
    day.P2.RightAscension = 41.73129L;
    day.P2.Declination = 18.44092L;
    day.P3.RightAscension = 42.78204L;
    day.P3.Declination = 18.82742L;
    day.Theta0 = 177.74208L;
    day.Latitude = 42.3333L;
    day.Longitude = 71.0833L;
    day.H0 = -0.5667L;
    return day;
}

TEST(RiseSetTransit, Meeus15a) {
    const TRiseSetDay day = Meeus15a();
    // Approximate fractions (eq. 15.2). The book rounds m1 to 0.51817 from 0.5181615.
    const TRiseSetFractions approximate = RiseSetFractions(day, 0);
    EXPECT_REF(approximate.Transit, 0.81965L, 1e-5, "Meeus 15.a, m0");
    EXPECT_REF(approximate.Rise, 0.51817L, 1e-5, "Meeus 15.a, m1");
    EXPECT_REF(approximate.Set, 0.12113L, 1e-5, "Meeus 15.a, m2");

    // One correction, as in the book. The book interpolates at m + Delta T
    // (56 s), its positions being for 0h TD; the engine's come for 0h UT and
    // need none, which here moves each m by up to 7e-6.
    const TRiseSetFractions once = RiseSetFractions(day, 1);
    EXPECT_REF(once.Transit, 0.81980L, 1e-5, "Meeus 15.a, transit");
    EXPECT_REF(once.Rise, 0.51766L, 1e-5, "Meeus 15.a, rising");
    EXPECT_REF(once.Set, 0.12130L, 1e-5, "Meeus 15.a, setting");

    // The repeated correction moves Venus's times by under 3e-7 day from the
    // single step: the book's values hold within the same tolerance.
    const TRiseSetFractions sound = RiseSetFractions(day);
    EXPECT_REF(sound.Transit, 0.81980L, 1e-5, "Meeus 15.a, transit");
    EXPECT_REF(sound.Rise, 0.51766L, 1e-5, "Meeus 15.a, rising");
    EXPECT_REF(sound.Set, 0.12130L, 1e-5, "Meeus 15.a, setting");
    EXPECT_NEAR(static_cast<double>(sound.Rise - once.Rise), 0.0, 1e-6);
}

// Made with tests/astro/pyephem_reference.py (PyEphem 4.1.4, pressure 0,
// horizon -0:34, the Moon's upper limb).
const Event kMoonEvents[] = {
    {"Stockholm", 59.3293, -18.0686, {2025, 1, 15}, 0, {2025, 1, 15, 16, 7, 3.8}},
    {"Stockholm", 59.3293, -18.0686, {2025, 1, 15}, 1, {2025, 1, 15, 8, 48, 4.5}},
    {"Stockholm", 59.3293, -18.0686, {2025, 4, 15}, 0, {2025, 4, 15, 22, 4, 36.8}},
    {"Stockholm", 59.3293, -18.0686, {2025, 4, 15}, 1, {2025, 4, 15, 3, 28, 6.1}},
    {"Stockholm", 59.3293, -18.0686, {2025, 7, 15}, 0, {2025, 7, 15, 21, 4, 34.8}},
    {"Stockholm", 59.3293, -18.0686, {2025, 7, 15}, 1, {2025, 7, 15, 7, 57, 15.3}},
    {"Stockholm", 59.3293, -18.0686, {2025, 10, 15}, 0, {2025, 10, 15, 22, 34, 41.2}},
    {"Stockholm", 59.3293, -18.0686, {2025, 10, 15}, 1, {2025, 10, 15, 14, 44, 55.0}},
    {"Kiruna", 67.8558, -20.2253, {2025, 4, 15}, 1, {2025, 4, 15, 1, 18, 45.8}},
    {"Kiruna", 67.8558, -20.2253, {2025, 7, 15}, 0, {2025, 7, 15, 21, 0, 9.6}},
    {"Kiruna", 67.8558, -20.2253, {2025, 7, 15}, 1, {2025, 7, 15, 7, 31, 11.3}},
    {"Tromso", 69.6492, -18.9553, {2025, 7, 15}, 0, {2025, 7, 15, 21, 6, 25.9}},
    {"Tromso", 69.6492, -18.9553, {2025, 7, 15}, 1, {2025, 7, 15, 7, 31, 19.7}},
    {"Quito", -0.1807, 78.4678, {2025, 1, 15}, 0, {2025, 1, 15, 0, 23, 25.5}},
    {"Quito", -0.1807, 78.4678, {2025, 1, 15}, 1, {2025, 1, 15, 12, 46, 55.2}},
    {"Sydney", -33.8688, -151.2093, {2025, 4, 15}, 0, {2025, 4, 15, 8, 26, 56.0}},
    {"Sydney", -33.8688, -151.2093, {2025, 4, 15}, 1, {2025, 4, 15, 23, 7, 8.4}},
    {"New York", 40.7128, 74.0060, {2025, 10, 15}, 0, {2025, 10, 15, 4, 58, 6.5}},
    {"New York", 40.7128, 74.0060, {2025, 10, 15}, 1, {2025, 10, 15, 19, 46, 53.7}},
};

// The Sun's centre at -0.8333 degree, same source.
const Event kSunEvents[] = {
    {"Stockholm", 59.3293, -18.0686, {2025, 1, 15}, 0, {2025, 1, 15, 7, 30, 2.8}},
    {"Stockholm", 59.3293, -18.0686, {2025, 1, 15}, 1, {2025, 1, 15, 14, 24, 52.0}},
    {"Stockholm", 59.3293, -18.0686, {2025, 1, 15}, 2, {2025, 1, 15, 10, 57, 11.6}},
    {"Stockholm", 59.3293, -18.0686, {2025, 4, 15}, 0, {2025, 4, 15, 3, 32, 51.2}},
    {"Stockholm", 59.3293, -18.0686, {2025, 4, 15}, 1, {2025, 4, 15, 18, 4, 6.5}},
    {"Stockholm", 59.3293, -18.0686, {2025, 4, 15}, 2, {2025, 4, 15, 10, 47, 41.2}},
    {"Kiruna", 67.8558, -20.2253, {2025, 1, 15}, 0, {2025, 1, 15, 9, 7, 27.0}},
    {"Kiruna", 67.8558, -20.2253, {2025, 1, 15}, 1, {2025, 1, 15, 12, 30, 22.2}},
    {"Kiruna", 67.8558, -20.2253, {2025, 1, 15}, 2, {2025, 1, 15, 10, 48, 33.9}},
    {"Tromso", 69.6492, -18.9553, {2025, 1, 15}, 0, {2025, 1, 15, 10, 24, 54.4}},
    {"Tromso", 69.6492, -18.9553, {2025, 1, 15}, 1, {2025, 1, 15, 11, 23, 7.2}},
    {"Tromso", 69.6492, -18.9553, {2025, 1, 15}, 2, {2025, 1, 15, 10, 53, 38.8}},
    {"Tromso", 69.6492, -18.9553, {2025, 4, 15}, 0, {2025, 4, 15, 2, 41, 51.5}},
    {"Tromso", 69.6492, -18.9553, {2025, 4, 15}, 1, {2025, 4, 15, 18, 49, 32.0}},
    {"Tromso", 69.6492, -18.9553, {2025, 4, 15}, 2, {2025, 4, 15, 10, 44, 8.4}},
    {"Sydney", -33.8688, -151.2093, {2025, 1, 15}, 0, {2025, 1, 15, 19, 0, 40.7}},
    {"Sydney", -33.8688, -151.2093, {2025, 1, 15}, 1, {2025, 1, 15, 9, 8, 55.3}},
    {"Sydney", -33.8688, -151.2093, {2025, 1, 15}, 2, {2025, 1, 15, 2, 4, 30.1}},
};

// The largest difference from the reference, in seconds, over a table. The
// request carries a time of day, as the calendar's does.
double LargestError(bool isSun, const Event* begin, const Event* end, double toleranceSeconds) {
    double largest = 0.0;
    for (const Event* e = begin; e != end; ++e) {
        const TDateTime result =
            CalcRiseSetTransit(isSun, e->event, DayOf(e->day) + 0.5, e->latitude, e->longitude);
        const double error = (result - InstantOf(e->at)) / kSecond;
        EXPECT_NEAR(error, 0.0, toleranceSeconds)
            << e->place << " " << e->day.y << "-" << e->day.m << "-" << e->day.d << " event "
            << e->event << " (reference: PyEphem)";
        largest = std::max(largest, std::fabs(error));
    }
    return largest;
}

TEST(RiseSetTransit, MoonriseAndMoonsetAgreeWithPyEphem) {
    // Meeus's lunar theory (about 10" in longitude) and a spherical Earth in
    // h0: 7 s (6 s the largest; positions at UT instead of TD gave 9 s).
    const double largest =
        LargestError(false, std::begin(kMoonEvents), std::end(kMoonEvents), 7.0);
    std::printf("largest moonrise/moonset difference from PyEphem: %.1f s\n", largest);
}

TEST(RiseSetTransit, SunTimesAgreeWithPyEphem) {
    // The low-accuracy solar theory (0.01 degree); 15 s, the most where the Sun
    // grazes the horizon at Tromso in January.
    const double largest = LargestError(true, std::begin(kSunEvents), std::end(kSunEvents), 15.0);
    std::printf("largest sunrise/sunset/transit difference from PyEphem: %.1f s\n", largest);
}

TEST(RiseSetTransit, HighLatitudeMoonIsNotDelayedByParallaxTwice) {
    // Kiruna, 2025-04-15: with topocentric positions under the geocentric h0
    // and a single correction the moonset came 36 minutes early.
    const TDateTime set = CalcMoonSet(DateTime(2025, 4, 15, 12), 67.8558L, -20.2253L);
    EXPECT_REF(set, DateTime(2025, 4, 15, 1, 18, 45.8), 10 * kSecond, "PyEphem");
}

TEST(RiseSetTransit, MidnightSunHasNoRiseOrSetButATransit) {
    // Tromso at midsummer: the Sun stays up; rise and set are one value.
    const TDateTime day = DateTime(2025, 6, 21);
    const long double lat = 69.6492L;
    const long double lon = -18.9553L;
    const TDateTime rise = CalcSunRise(day + 0.5, lat, lon);
    EXPECT_EQ(rise, CalcSunSet(day + 0.5, lat, lon));
    // 19 degrees east: 76 minutes before 12:00 UT, and the equation of time
    // takes 1.6 more off (almanac): 10:45:40 UT; 1 minute.
    EXPECT_REF(CalcSunTransit(day + 0.5, lat, lon), DateTime(2025, 6, 21, 10, 45, 40), 60 * kSecond,
               "almanac");
}

TEST(RiseSetTransit, PolarNightHasNoRiseOrSet) {
    const TDateTime day = DateTime(2025, 12, 21, 12);
    EXPECT_EQ(CalcSunRise(day, 78.2232L, -15.6267L), CalcSunSet(day, 78.2232L, -15.6267L));
}

TEST(RiseSetTransit, MoonThatStaysUpAllDayGivesNoCrossingRatherThanAFarInstant) {
    // Reykjavik, 2025-01-13: the Moon's upper limb stays 0.84 degree above the
    // horizon all day (PyEphem); rise, set and transit are one value.
    const TDateTime day = DateTime(2025, 1, 13, 12);
    const TDateTime rise = CalcMoonRise(day, 64.1466L, 21.9426L);
    EXPECT_EQ(rise, CalcMoonSet(day, 64.1466L, 21.9426L));
    EXPECT_NEAR(rise, CalcMoonTransit(day, 64.1466L, 21.9426L), 1e-9);
    EXPECT_GT(rise, DateTime(2025, 1, 12));
    EXPECT_LT(rise, DateTime(2025, 1, 15));
}

TEST(RiseSetTransit, MoonThatDipsUnderTheHorizonBrieflySetsAndRises) {
    // Tromso, 2025-01-15: by the declination at 0h the Moon would stay up; it
    // sets at 11:21:24 and rises at 13:32:02 UT (PyEphem).
    const TDateTime day = DateTime(2025, 1, 15, 12);
    EXPECT_REF(CalcMoonSet(day, 69.6492L, -18.9553L), DateTime(2025, 1, 15, 11, 21, 24),
               60 * kSecond, "PyEphem");
    EXPECT_REF(CalcMoonRise(day, 69.6492L, -18.9553L), DateTime(2025, 1, 15, 13, 32, 2),
               60 * kSecond, "PyEphem");
}

TEST(RiseSetTransit, MoonriseAfterTheDayIsTheNextDaysRise) {
    // Stockholm, UT day 2025-01-21 has no moonrise; the next comes at
    // 2025-01-22 00:37:58 UT (PyEphem).
    const long double lat = 59.3293L;
    const long double lon = -18.0686L;
    const TDateTime rise = CalcMoonRise(DateTime(2025, 1, 21, 12), lat, lon);
    EXPECT_GT(rise, DateTime(2025, 1, 22));
    EXPECT_REF(rise, DateTime(2025, 1, 22, 0, 37, 58.0), 30 * kSecond, "PyEphem");
    EXPECT_NEAR(rise, CalcMoonRise(DateTime(2025, 1, 22, 12), lat, lon), 2 * kSecond);
}

TEST(RiseSetTransit, EventOutsideTheSelectorGivesZero) {
    for (const bool isSun : {true, false}) {
        EXPECT_EQ(CalcRiseSetTransit(isSun, 3, 45000.5, 59.0L, -18.0L), 0.0);
        EXPECT_EQ(CalcRiseSetTransit(isSun, -1, 45000.5, 59.0L, -18.0L), 0.0);
    }
}

TEST(RiseSetTransit, OperationsAreTheSelectorsOfOneRoutine) {
    const TDateTime date = DateTime(2025, 3, 3, 9, 30);
    const long double lat = 48.85L;
    const long double lon = -2.35L;
    EXPECT_EQ(CalcSunRise(date, lat, lon), CalcRiseSetTransit(true, 0, date, lat, lon));
    EXPECT_EQ(CalcSunSet(date, lat, lon), CalcRiseSetTransit(true, 1, date, lat, lon));
    EXPECT_EQ(CalcSunTransit(date, lat, lon), CalcRiseSetTransit(true, 2, date, lat, lon));
    EXPECT_EQ(CalcMoonRise(date, lat, lon), CalcRiseSetTransit(false, 0, date, lat, lon));
    EXPECT_EQ(CalcMoonSet(date, lat, lon), CalcRiseSetTransit(false, 1, date, lat, lon));
    EXPECT_EQ(CalcMoonTransit(date, lat, lon), CalcRiseSetTransit(false, 2, date, lat, lon));
}

TEST(RiseSetGuard, OverflowInTheCorrectionGivesZeroFractions) {
    // Right ascensions at the edge of the range overflow when interpolated.
    TRiseSetDay day = Meeus15a();
    day.P1.RightAscension = -std::numeric_limits<long double>::max();
    day.P2.RightAscension = std::numeric_limits<long double>::max();
    const TRiseSetFractions f = RiseSetFractions(day);
    EXPECT_EQ(f.Transit, 0.0L);
    EXPECT_EQ(f.Rise, 0.0L);
    EXPECT_EQ(f.Set, 0.0L);
}

TEST(RiseSetGuard, KeepsTheCallersFloatingPointState) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    TRiseSetDay day = Meeus15a();
    day.P1.RightAscension = -std::numeric_limits<long double>::max();
    day.P2.RightAscension = std::numeric_limits<long double>::max();
    (void)RiseSetFractions(day);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(RiseSetGuard, APlaceThatIsNoNumberGivesMidnightOfTheDay) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const TDateTime date = DateTime(2025, 5, 5, 15);
    for (const bool isSun : {true, false})
        for (int event = 0; event < 3; ++event)
            EXPECT_EQ(CalcRiseSetTransit(isSun, event, date, nan, 10.0L), DateTime(2025, 5, 5))
                << isSun << " " << event;
}

TEST(Interpolate3, AbsorbsTheWrapOfRightAscension) {
    // Not reduced: half-way between 350, 359 and 8 lies above 360.
    EXPECT_NEAR(static_cast<double>(Interpolate3(350.0L, 359.0L, 8.0L, 0.5L)), 363.5, 1e-15);
    // From 268 through the jump to -89 and -86.
    EXPECT_NEAR(static_cast<double>(Interpolate3(268.0L, -89.0L, -86.0L, 0.5L)), -87.5, 1e-15);
}

TEST(Topocentric, AgreesWithPyEphem) {
    struct Case {
        int y, m, d, hh;
        long double latitude, longitude; // west positive
        long double alpha, delta;        // topocentric, degrees
    };
    // pyephem_reference.py, at the same dynamical instant; PyEphem's UT, and
    // so its sidereal time, runs some 4 s (its own Delta T) from the engine's,
    // which moves the correction by about 1"; with the lunar theory's own
    // 10": 15".
    const Case cases[] = {
        {2025, 1, 15, 6, 59.3293L, -18.0686L, 134.474795L, 20.210349L},
        {2025, 7, 15, 21, -33.8688L, -151.2093L, 355.233812L, -0.710962L},
    };
    for (const Case& c : cases) {
        const TDateTime dt = UniversalTime(TDynamicalTime{DateTime(c.y, c.m, c.d, c.hh)});
        TBodyPosition p{};
        MoonPosition(p, dt);
        Topocentric(p, dt, c.latitude, c.longitude, 0.0L);
        EXPECT_REF(NormalizeDegrees(p.RightAscension), c.alpha, 15.0 / 3600, "PyEphem");
        EXPECT_REF(p.Declination, c.delta, 15.0 / 3600, "PyEphem");
    }
}

} // namespace
