// The engine as it was before its fast trigonometry: the plain reference that
// the tests compare the engine with, built into the test program only. Every
// sine and cosine comes from the C library at extended precision, each table
// row on its own. The time-zone and season functions are left out, and of
// rising and setting only the book's one day with its positions given.
//
// Time scales, positions of the Sun and the Moon, rising, transit and setting,
// after Meeus, "Astronomical Algorithms" (2nd ed., 1998). Pure functions.
//
// Conventions throughout:
//   - angles in degrees unless a name says otherwise;
//   - date-time values (TDateTime) count days since 1899-12-30 00:00 as one
//     continuous number; the Julian Day is that number + 2415018.5;
//   - date-times in Universal Time; the positions, the nutation and the
//     obliquity at TD = UT + Delta T (the engine's DeltaT, through
//     DynamicalTime); the ...TD forms take TD itself;
//   - geographic latitude positive NORTH, longitude positive WEST (18 degrees
//     east is -18), as in Meeus chapters 13 and 15;
//   - all arithmetic in long double with a 64-bit mantissa.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <utility>

namespace PlainTimeFunc {

using TDateTime = double; // days since 1899-12-30 00:00, fraction = time of day

// The position record that every position routine fills.
struct TBodyPosition {
    long double EclipticLongitude; // degrees; apparent and in [0, 360) after EclipticToEquatorial
    long double EclipticLatitude;  // degrees
    long double Distance;          // km, centre of the Earth to centre of the body
    long double RightAscension;    // degrees, in (-90, 270) as ArcTan2D gives it, never reduced
    long double Declination;       // degrees
    long double Parallax;          // degrees, equatorial horizontal; written by Topocentric only
};

enum TSeason : std::uint8_t { Winter = 0, Spring = 1, Summer = 2, Autumn = 3 };

class E_OutOfAlgorithRange : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------
// Angles, time scales and Julian dates (Meeus chapters 7 and 12)

// The same direction as a, in [0, 360): a - 360 n with n = a/360 rounded to
// nearest (ties to even), then one turn added while negative.
long double NormalizeDegrees(long double a);

// Sine, cosine, tangent of an angle in degrees, reduced with NormalizeDegrees first.
long double SinD(long double a);
long double CosD(long double a);
long double TanD(long double a);

// PlainMyMath::ArcTan2 in degrees, in (-90, 270) (-90 only for x = 0, y < 0); not
// reduced to [0, 360).
long double ArcTan2D(long double y, long double x);
// PlainMyMath::ArcSin, ArcCos in degrees; |x| >= 1 gives +-90 (ArcSinD), 0 or 180 (ArcCosD).
long double ArcSinD(long double x);
long double ArcCosD(long double x);
// Principal arc tangent in degrees, (-90, 90).
long double ArcTanD(long double x);

// Julian Day of a date-time: dt + 2415018.5; 0 for dt before 1582-10-15 00:00.
long double DateTimeToJulian(TDateTime dt);

// Mean sidereal time at Greenwich (no nutation term), degrees in [0, 360).
// Given: dt in UT. Meeus eq. 12.4.
long double GreenwichSiderealTime(TDateTime dt);

// The date-time in dynamical time of a UT one: ut + TimeFunc::DeltaT(ut).
TDateTime DynamicalTime(TDateTime ut);

// ---------------------------------------------------------------------------
// Nutation, obliquity and frames (Meeus chapters 13 and 22)

struct TNutation {
    long double Longitude;     // nutation in longitude, delta psi, degrees
    long double Obliquity;     // nutation in obliquity, delta epsilon, degrees
    long double MeanObliquity; // epsilon0, arcseconds (eq. 22.2)
    long double TrueObliquity; // epsilon = epsilon0 + delta epsilon, degrees
};

// Nutation and obliquity at a UT date-time (TD for NutationTD), from the
// first 31 rows of Table 22.A, recomputed on every call.
TNutation Nutation(TDateTime dt);
TNutation NutationTD(TDateTime td);

// Adds the nutation in longitude to p.EclipticLongitude and reduces it to
// [0, 360), then writes p.RightAscension and p.Declination with the true
// obliquity (eq. 13.3, 13.4). Given: p.EclipticLongitude, p.EclipticLatitude.
void EclipticToEquatorial(TBodyPosition& p, TDateTime dt);
void EclipticToEquatorialTD(TBodyPosition& p, TDateTime td);

// ---------------------------------------------------------------------------
// The Sun (Meeus chapter 25, low accuracy)

// The Sun's apparent geocentric position and distance (km) at dt. The apparent
// longitude carries, on top of the book's -0.00569 - 0.00478 sin(Omega), the
// aberration -20.4898"/R and the series nutation; EclipticLatitude is 0;
// Parallax is not written.
void SunPosition(TBodyPosition& p, TDateTime dt);
// The Sun's distance at dt in astronomical units.
long double CalcSunDistance(TDateTime dt);

// ---------------------------------------------------------------------------
// The Moon (Meeus chapters 47 and 48)

// The Moon's apparent geocentric position and distance (km) at dt from all 60
// rows of Tables 47.A and 47.B with the additive terms; Parallax is not written.
void MoonPosition(TBodyPosition& p, TDateTime dt);
// The Moon's distance at dt, km, centre to centre.
long double CalcMoonDistance(TDateTime dt);
// The phase angle of the Moon at dt, degrees in [0, 180) (eq. 48.2, 48.3).
long double MoonPhaseAngle(TDateTime dt);

// ---------------------------------------------------------------------------
// Rising, transit and setting (Meeus chapter 15): the book's one day.

// Replaces p.RightAscension and p.Declination (geocentric, of the Moon at dt)
// by topocentric values for a place (latitude, longitude west positive,
// degrees; height above sea level in metres) and writes p.Parallax, which comes
// from CalcMoonDistance(dt). Meeus chapters 11 and 40.
void Topocentric(TBodyPosition& p, TDateTime dt, long double latitude, long double longitude,
                 long double height);

// Interpolation from three tabular values at n (eq. 3.3), with the jump of a
// right ascension from 270 to -90 (or back) between two values absorbed; the
// result is not reduced.
long double Interpolate3(long double y1, long double y2, long double y3, long double n);

// One day of the rise-and-set computation with its positions given, as the
// book's example 15.a gives them.
struct TRiseSetDay {
    TBodyPosition P1, P2, P3; // the body at 0h of the day before, the day, the day after
    long double Theta0;       // sidereal time at Greenwich at 0h UT of the day, degrees
    long double Latitude;     // degrees, north positive
    long double Longitude;    // degrees, west positive
    long double H0;           // standard altitude of the body's centre, degrees
};

struct TRiseSetFractions {
    long double Transit, Rise, Set; // fractions of the day from 0h UT
};

// The correction of a fraction m (kind 0 transit, 1 rise, 2 set), in days.
long double RiseSetCorrection(int kind, long double m, const TRiseSetDay& day);

// The fractions of the day for transit, rise and set: the approximate values of
// eq. 15.2 corrected up to maxCorrections times each (until below 1e-5 day).
// A correction that carries rise or set outside (-1, 2) means no crossing: both
// take the transit's fraction. A division by zero, an invalid operation or an
// overflow, or a result that is no number, gives 0 for all three.
TRiseSetFractions RiseSetFractions(const TRiseSetDay& day, int maxCorrections = 10);

} // namespace PlainTimeFunc
