// Nutation and frames, the Sun, the Moon, its phase angle and illumination,
// against Meeus's worked examples and PyEphem.

#include "AstroTest.h"

#include <cmath>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

constexpr long double kArcsec = 1.0L / 3600.0L;

TEST(Nutation, Meeus22a) {
    // The book's instants are dynamical time, 0h TD.
    const TNutation n = Nutation(TDynamicalTime{DateTime(1987, 4, 10)});
    // The book sums all 63 rows of Table 22.A (-3.788", +9.443"); the first 31
    // give -3.7909" and +9.4417" (worked-examples, D).
    EXPECT_REF(n.Longitude / kArcsec, -3.7909L, 1e-4, "Meeus 22.a, 31 rows (D)");
    EXPECT_REF(n.Obliquity / kArcsec, 9.4417L, 1e-4, "Meeus 22.a, 31 rows (D)");
    EXPECT_REF(n.Longitude / kArcsec, -3.788L, 0.005, "Meeus 22.a, printed");
    EXPECT_REF(n.Obliquity / kArcsec, 9.443L, 0.005, "Meeus 22.a, printed");
    EXPECT_REF(n.MeanObliquity, 84387.407L, 0.001, "Meeus 22.a: 23 26' 27.407\"");
    EXPECT_REF(n.TrueObliquity, 23.0L + 26.0L / 60 + 36.850L / 3600, 0.002 / 3600.0,
               "Meeus 22.a: 23 26' 36.850\"");
}

TEST(EclipticToEquatorial, RecomputesFromTheDateOnEveryCall) {
    const TDateTime a = DateTime(1992, 4, 12);
    const TDateTime b = DateTime(2031, 9, 3, 18);
    TBodyPosition first{};
    first.EclipticLongitude = 133.0L;
    first.EclipticLatitude = -3.0L;
    TBodyPosition other = first;
    TBodyPosition again = first;
    EclipticToEquatorial(first, a);
    EclipticToEquatorial(other, b);
    EclipticToEquatorial(again, a);
    EXPECT_EQ(first.EclipticLongitude, again.EclipticLongitude);
    EXPECT_EQ(first.RightAscension, again.RightAscension);
    EXPECT_EQ(first.Declination, again.Declination);
    EXPECT_NE(first.RightAscension, other.RightAscension);
}

TEST(EclipticToEquatorial, RightAscensionIsNotReducedToOneTurn) {
    const TDateTime dt = DateTime(2000, 1, 1, 12);
    TBodyPosition p{};
    p.EclipticLongitude = 350.0L;
    EclipticToEquatorial(p, dt);
    EXPECT_GT(p.RightAscension, -10.0L);
    EXPECT_LT(p.RightAscension, -8.0L);

    p = {};
    p.EclipticLongitude = 170.0L;
    EclipticToEquatorial(p, dt);
    EXPECT_GT(p.RightAscension, 170.0L);
    EXPECT_LT(p.RightAscension, 171.0L);
}

TEST(EclipticToEquatorial, LeavesTheLongitudeInOneTurn) {
    TBodyPosition p{};
    p.EclipticLongitude = 725.0L;
    EclipticToEquatorial(p, DateTime(2000, 1, 1, 12));
    EXPECT_NEAR(static_cast<double>(p.EclipticLongitude), 5.0, 0.01);
    p = {};
    p.EclipticLongitude = -0.0001L;
    EclipticToEquatorial(p, DateTime(2000, 1, 1, 12));
    EXPECT_GE(p.EclipticLongitude, 0.0L);
    EXPECT_LT(p.EclipticLongitude, 360.0L);
}

TEST(SunPosition, Meeus25a) {
    TBodyPosition p{};
    const TDynamicalTime td{DateTime(1992, 10, 13)};
    SunPosition(p, td);
    EXPECT_REF(p.Distance / 149597869.0L, 0.9976620L, 1e-7, "Meeus 25.a, R (D)");
    EXPECT_REF(CalcSunDistance(td), 0.99766L, 5e-6, "Meeus 25.a, R");
    // On purpose the apparent longitude carries, besides the book's
    // -0.00569 - 0.00478 sin(Omega), the aberration -20.4898"/R = -0.005705 and
    // the series nutation, +0.004419 at this date: together -0.001286 degree.
    // The same shift moves alpha by -0.00123 and delta by +0.00044.
    EXPECT_REF(p.EclipticLongitude, 199.90895L - 0.001286L, 2e-5, "Meeus 25.a, lambda");
    EXPECT_REF(p.RightAscension, 198.38083L - 0.00123L, 3e-5, "Meeus 25.a, alpha");
    EXPECT_REF(p.Declination, -7.78507L + 0.00044L, 3e-5, "Meeus 25.a, delta");
    EXPECT_EQ(p.EclipticLatitude, 0.0L);
}

TEST(SunPosition, DistanceFollowsTheSeasons) {
    long double nearest = 10.0L;
    long double farthest = 0.0L;
    TDateTime perihelion = 0.0;
    TDateTime aphelion = 0.0;
    const TDateTime start = DateTime(2025, 1, 1);
    for (TDateTime dt = start; dt < start + 365.0; dt += 0.5) {
        const long double r = CalcSunDistance(dt);
        ASSERT_GT(r, 0.98L);
        ASSERT_LT(r, 1.02L);
        if (r < nearest) {
            nearest = r;
            perihelion = dt;
        }
        if (r > farthest) {
            farthest = r;
            aphelion = dt;
        }
        TBodyPosition p{};
        SunPosition(p, dt);
        ASSERT_EQ(p.EclipticLatitude, 0.0L);
    }
    // Perihelion 2025-01-04, aphelion 2025-07-03 (almanac; the Moon shifts them by a day or so).
    EXPECT_NEAR(perihelion, DateTime(2025, 1, 4), 2.0);
    EXPECT_NEAR(aphelion, DateTime(2025, 7, 3), 2.0);
}

TEST(MoonPosition, Meeus47a) {
    TBodyPosition p{};
    const TDynamicalTime td{DateTime(1992, 4, 12)};
    MoonPosition(p, td);
    // The mean arguments are the first edition's polynomials (L' 218.3164591 ...),
    // which put the geometric longitude 0.0000049 degree above the second
    // edition's example; the 31-row nutation adds 0.0000007 degree.
    EXPECT_REF(p.EclipticLongitude, 133.167265L, 6e-6, "Meeus 47.a, apparent lambda");
    EXPECT_REF(p.EclipticLatitude, -3.229126L, 1.5e-6, "Meeus 47.a, beta");
    EXPECT_REF(p.Distance, 368409.7L, 0.1, "Meeus 47.a, Delta");
    EXPECT_REF(p.RightAscension, 134.688470L, 6e-6, "Meeus 47.a, alpha");
    EXPECT_REF(p.Declination, 13.768368L, 6e-6, "Meeus 47.a, delta");
    EXPECT_EQ(CalcMoonDistance(td), p.Distance);

    // The parallax comes from sin 8.794" per astronomical unit (6378.03 km),
    // the book's from 6378.14 km: 0.0000166 degree less.
    Topocentric(p, UniversalTime(td), 0.0L, 0.0L, 0.0L);
    EXPECT_REF(p.Parallax, 0.991990L - 0.0000166L, 1.5e-6, "Meeus 47.a, pi");
}

TEST(MoonPhase, Meeus48a) {
    const TDynamicalTime dt{DateTime(1992, 4, 12)};
    // The Sun comes from the low-accuracy theory (the book takes alpha0, delta0
    // and R from chapter 25's higher-accuracy method): 0.0012 degree less.
    EXPECT_REF(MoonPhaseAngle(dt), 69.0756L, 0.0015, "Meeus 48.a, i");
    EXPECT_REF(CalcMoonIllumination(dt), 0.6786L, 5e-5, "Meeus 48.a, k");
    EXPECT_EQ(CalcMoonIllumination(dt), CalcMoonIllumination(dt));
}

TEST(MoonPhase, IlluminationStaysInItsRange) {
    for (TDateTime dt = DateTime(2025, 1, 1); dt < DateTime(2025, 3, 1); dt += 0.0625) {
        const long double k = CalcMoonIllumination(dt);
        ASSERT_GE(k, 0.0L) << dt;
        ASSERT_LE(k, 1.0L) << dt;
        const long double i = MoonPhaseAngle(dt);
        ASSERT_GE(i, 0.0L) << dt;
        ASSERT_LT(i, 180.0L) << dt;
    }
}

TEST(Positions, AgreeWithPyEphemFrom1600To2999) {
    struct Case {
        int y, m, d, hh;                     // TT
        double moonAlpha, moonDelta, moonKm; // apparent geocentric, degrees and km
        double sunAlpha, sunDelta, sunAu;
        double phaseAngle; // degrees, eq. 48.2/48.3 from PyEphem's positions
    };
    // pyephem_reference.py, at the same dynamical instant.
    const Case cases[] = {
        {1600, 3, 1, 0, 170.902556, -0.487827, 403750.660, 342.222645, -7.559668, 0.99251348,
         11.78727},
        {1750, 8, 15, 6, 291.336200, -20.246527, 376603.299, 144.548639, 14.136299, 1.01202691,
         32.17721},
        {1899, 12, 31, 12, 264.893912, -22.906784, 370492.310, 280.493271, -23.100853, 0.98326910,
         165.61077},
        {1992, 4, 12, 0, 134.687918, 13.768439, 368405.517, 20.657849, 8.696455, 1.00249767,
         69.07617},
        {2025, 6, 2, 12, 157.186150, 11.336008, 392368.492, 70.721836, 22.255548, 1.01418483,
         97.34622},
        {2140, 11, 20, 18, 3.905458, 7.324569, 367651.705, 236.554973, -19.872376, 0.98840702,
         52.35239},
        {2500, 1, 1, 0, 271.413375, -18.386935, 357041.043, 281.423625, -22.956854, 0.98384428,
         169.55812},
        {2999, 12, 1, 0, 269.117345, -19.793842, 406443.477, 247.104566, -21.647389, 0.98972160,
         159.28946},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const TDynamicalTime dt{DateTime(c.y, c.m, c.d, c.hh)};
        // Meeus's truncated theories drift from the modern ones away from 2000:
        // near it the Moon is within 5" and 7 km; over 1600..2999 within 60" and
        // 15 km, the Sun within 20" and 5e-5 AU (the low-accuracy radius vector).
        const bool nearJ2000 = c.y >= 1900 && c.y <= 2150;
        const double moonTolerance = (nearJ2000 ? 5.0 : 60.0) / 3600;
        TBodyPosition moon{};
        MoonPosition(moon, dt);
        EXPECT_REF(NormalizeDegrees(moon.RightAscension), c.moonAlpha, moonTolerance, "PyEphem");
        EXPECT_REF(moon.Declination, c.moonDelta, moonTolerance, "PyEphem");
        EXPECT_REF(moon.Distance, c.moonKm, 15.0, "PyEphem");
        TBodyPosition sun{};
        SunPosition(sun, dt);
        EXPECT_REF(NormalizeDegrees(sun.RightAscension), c.sunAlpha, 20.0 / 3600, "PyEphem");
        EXPECT_REF(sun.Declination, c.sunDelta, 20.0 / 3600, "PyEphem");
        EXPECT_REF(CalcSunDistance(dt), c.sunAu * 149597870.7 / 149597869.0, 5e-5, "PyEphem");
        EXPECT_REF(MoonPhaseAngle(dt), c.phaseAngle, nearJ2000 ? 0.003 : 0.015, "PyEphem");
    }
}

} // namespace
