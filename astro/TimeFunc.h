// The astronomy engine: time scales, positions of the Sun and the Moon,
// rising, transit and setting, and the seasons, after Meeus, "Astronomical
// Algorithms" (2nd ed., 1998). Pure functions of their arguments, except
// GetTimeZoneBias (and so UniversalToLocal and CalcSeasonStart), which ask the
// operating system for the zone in force now.
//
// Conventions throughout:
//   - angles in degrees unless a name says otherwise;
//   - date-time values (TDateTime) count days since 1899-12-30 00:00 as one
//     continuous number; the Julian Day is that number + 2415018.5;
//   - every date-time an operation takes or gives is Universal Time (UT),
//     unless its type says TDynamicalTime. Where the book works in dynamical
//     time (TD: positions, nutation, obliquity, the phases' and seasons'
//     JDE), the engine steps from UT to TD = UT + DeltaT at one place
//     (DynamicalTime) and back (UniversalTime); sidereal time takes UT. The
//     TDynamicalTime forms take TD as the book's worked examples give it;
//   - geographic latitude positive NORTH, longitude positive WEST (18 degrees
//     east is -18), as in Meeus chapters 13 and 15;
//   - arithmetic in long double with a 64-bit mantissa, except the sums of
//     the periodic terms (Tables 22.A, 47.A, 47.B and the Sun's equation of
//     the centre), which are taken in double after their arguments are
//     reduced in long double (astro/PeriodicTerms.h);
//   - the positions, the nutation, the sidereal time, the phases and the
//     seasons take no sine, cosine or arc tangent of the C library: MyMath's
//     own, from tables made at compile time and short polynomials. The event
//     search (EventSearch.cpp) takes its altitudes in double with the C
//     library's sin, cos, asin and acos, whose last bits lie far below a
//     millisecond of any body's motion; MyMath::Tan, kept for callers, is the
//     C library's quotient.
//
// Kept values. Where a value is kept for speed it is kept under the exact key
// it was computed for, in one of two stores: the last N values by key
// (TimeFunc::TRecent, astro/Recent.h) or an event search's sampled days. A
// kept value is given again only for a key equal to its own, and it is what
// the same code computed from the same arguments (no contraction, one
// rounding mode throughout), so keeping never changes a result; a thread
// keeps its own. What is kept where:
//   - Nutation: the last 16 instants (the Sun's and the Moon's positions and
//     a search's sidereal time ask at the same ones);
//   - SunPosition, MoonPosition: the last 8 instants of each body (the
//     searches sample the same instants, the twilight searches the Sun's;
//     CalcMoonDistance reads the Moon's);
//   - CalcRiseSetTransit: the last day and place of each body with its events
//     (a body's rise, set and transit of a day share one search);
//   - TEventSearch: each object the samples of the UT days it met, at most
//     64, by day (they do not depend on the place); FindEvents one object per
//     body;
//   - the calendar's day (calendar/DayAstro.h): its five searches, the events
//     of the last 4 stretches of UT for its place, and the smallest hourly
//     illumination of the last 8 days.
// Each store pays for itself in bench_astro or bench_calendar: taken away, a
// place-day or a calendar click takes longer.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <utility>

namespace TimeFunc {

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

// Sine, cosine, tangent of an angle in degrees, reduced with NormalizeDegrees
// first, then MyMath::SinCosDegrees (no C library call); TanD is the quotient
// of the two, an infinity at an odd multiple of 90.
long double SinD(long double a);
long double CosD(long double a);
long double TanD(long double a);

// MyMath::ArcTan2 in degrees, in (-90, 270) (-90 only for x = 0, y < 0); not
// reduced to [0, 360).
long double ArcTan2D(long double y, long double x);
// MyMath::ArcSin, ArcCos in degrees; |x| >= 1 gives +-90 (ArcSinD), 0 or 180 (ArcCosD).
long double ArcSinD(long double x);
long double ArcCosD(long double x);
// Principal arc tangent in degrees, (-90, 90).
long double ArcTanD(long double x);

// Julian Day of a date-time: dt + 2415018.5; 0 for dt before 1582-10-15 00:00.
long double DateTimeToJulian(TDateTime dt);
// Date-time of a Julian Day (rounded to double); 0 for jd < 2299160.5.
TDateTime JulianToDateTime(long double jd);

// Mean sidereal time at Greenwich (no nutation term), degrees in [0, 360).
// Given: dt in UT. Meeus eq. 12.4.
long double GreenwichSiderealTime(TDateTime dt);

// Delta T = TD - UT in seconds at a UT instant: the polynomials of Espenak and
// Meeus (2006, "Five Millennium Canon of Solar Eclipses", as the NASA eclipse
// pages publish them), in pieces split at the years -500, 500, 1600, 1700,
// 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050 and 2150, and
// -20 + 32 u^2 (u = (y - 1820) / 100) outside -500 .. 2150. The model's year
// y counts mean tropical years (365.24217 days) from y = 2000 on 2000-01-15.
// The pieces meet within 0.3 s. The model is published for -1999 .. 3000
// (every year the engine computes lies inside); the parabola carries on
// beyond, so every finite instant has a value. Its uncertainty grows away
// from the measured past: seconds today (the model's extrapolation from 2005
// gives 74.5 s for 2025, the Earth's rotation about 69 s), minutes before
// 1700 and after 2100, about an hour near 3000.
long double DeltaT(TDateTime ut);

// A date-time in dynamical time (TD): days since 1899-12-30 00:00 TD.
struct TDynamicalTime {
    TDateTime Value;
};

// The step between the two scales: TD = UT + DeltaT(UT), and back, UT = TD -
// DeltaT at that UT instant.
TDynamicalTime DynamicalTime(TDateTime ut);
TDateTime UniversalTime(TDynamicalTime td);

// The operating system's time-zone bias in force at the moment of the call, in
// minutes, UT = local time + bias (one hour east of Greenwich: -60): Bias +
// StandardBias while standard time is in force, Bias + DaylightBias while
// daylight time is; 0 when the zone has no daylight rules or the query fails.
// Part of the engine's interface, for UniversalToLocal and CalcSeasonStart
// (the calendar's season days): the window and the almanac read the zone the
// user chose through its zone object (NKDayEvents::TZone), at each instant.
int GetTimeZoneBias();

// A date-time in UT shifted to local time with the bias in force now (not the
// one at dt): dt - GetTimeZoneBias()/1440.
TDateTime UniversalToLocal(TDateTime dt);

// ---------------------------------------------------------------------------
// The time-zone query behind GetTimeZoneBias: the stand-in for the desktop's
// own query. It is the engine's one contact with the operating system and can
// be replaced, so that tests fix the zone.

enum TTimeZoneId : std::uint8_t {
    tziUnknown = 0,  // the zone has no daylight rules, or the query failed
    tziStandard = 1, // standard time is in force
    tziDaylight = 2  // daylight time is in force
};

struct TTimeZoneState {
    TTimeZoneId InForce;
    int Bias;         // minutes, UT = local standard time + Bias
    int StandardBias; // minutes added to Bias while standard time is in force
    int DaylightBias; // minutes added to Bias while daylight time is in force
};

using TTimeZoneQuery = std::function<TTimeZoneState()>;

// The zone state at an instant from the C library's tz database (TZ as it is at
// the call). Standard time is the smaller of the zone's UT offsets at 1 January
// and 1 July 12:00 of the instant's local year, daylight time the larger; equal
// offsets mean no daylight rules (tziUnknown).
TTimeZoneState SystemTimeZoneState(std::time_t instant);

// Installs the query that GetTimeZoneBias asks and returns the one before; an
// empty query restores the default, SystemTimeZoneState at the current instant.
TTimeZoneQuery SetTimeZoneQuery(TTimeZoneQuery query);

// Installs a query for the lifetime of the object, then puts back the one before.
class ScopedTimeZoneQuery {
public:
    explicit ScopedTimeZoneQuery(TTimeZoneQuery query)
        : previous_(SetTimeZoneQuery(std::move(query))) {}
    explicit ScopedTimeZoneQuery(TTimeZoneState fixed)
        : ScopedTimeZoneQuery([fixed] { return fixed; }) {}
    ~ScopedTimeZoneQuery() { SetTimeZoneQuery(std::move(previous_)); }
    ScopedTimeZoneQuery(const ScopedTimeZoneQuery&) = delete;
    ScopedTimeZoneQuery& operator=(const ScopedTimeZoneQuery&) = delete;

private:
    TTimeZoneQuery previous_;
};

// ---------------------------------------------------------------------------
// Nutation, obliquity and frames (Meeus chapters 13 and 22)

struct TNutation {
    long double Longitude;     // nutation in longitude, delta psi, degrees
    long double Obliquity;     // nutation in obliquity, delta epsilon, degrees
    long double MeanObliquity; // epsilon0, arcseconds (eq. 22.2)
    long double TrueObliquity; // epsilon = epsilon0 + delta epsilon, degrees
};

// Nutation and obliquity at an instant (UT, or TD), from the first 31 rows of
// Table 22.A.
TNutation Nutation(TDateTime dt);
TNutation Nutation(TDynamicalTime td);

// Adds the nutation in longitude to p.EclipticLongitude and reduces it to
// [0, 360), then writes p.RightAscension and p.Declination with the true
// obliquity (eq. 13.3, 13.4). Given: p.EclipticLongitude, p.EclipticLatitude.
void EclipticToEquatorial(TBodyPosition& p, TDateTime dt);
void EclipticToEquatorial(TBodyPosition& p, TDynamicalTime td);

// ---------------------------------------------------------------------------
// The Sun (Meeus chapter 25, low accuracy)

// The Sun's apparent geocentric position and distance (km) at dt. The apparent
// longitude carries, on top of the book's -0.00569 - 0.00478 sin(Omega), the
// aberration -20.4898"/R and the series nutation; EclipticLatitude is 0;
// Parallax is not written. Validated against PyEphem at the same dynamical
// instant over 1600-2999: right ascension within 17".
void SunPosition(TBodyPosition& p, TDateTime dt);
void SunPosition(TBodyPosition& p, TDynamicalTime td);
// The Sun's distance at dt in astronomical units.
long double CalcSunDistance(TDateTime dt);
long double CalcSunDistance(TDynamicalTime td);

// ---------------------------------------------------------------------------
// The Moon (Meeus chapters 47 and 48)

// The Moon's apparent geocentric position and distance (km) at dt from all 60
// rows of Tables 47.A and 47.B with the additive terms; Parallax is not written.
// Validated against PyEphem at the same dynamical instant: within 3" over
// 1899-2140, drifting with the truncated theory away from 2000 to 57" in 2999.
void MoonPosition(TBodyPosition& p, TDateTime dt);
void MoonPosition(TBodyPosition& p, TDynamicalTime td);
// The Moon's distance at dt, km, centre to centre.
long double CalcMoonDistance(TDateTime dt);
long double CalcMoonDistance(TDynamicalTime td);
// The phase angle of the Moon at dt, degrees in [0, 180) (eq. 48.2, 48.3).
long double MoonPhaseAngle(TDateTime dt);
long double MoonPhaseAngle(TDynamicalTime td);
// The illuminated fraction of the Moon's disk at dt, 0..1 (eq. 48.1).
long double CalcMoonIllumination(TDateTime dt);
long double CalcMoonIllumination(TDynamicalTime td);

// ---------------------------------------------------------------------------
// Rising, transit and setting (Meeus chapter 15)
//
// For the day Int(date) (0h UT) and a place (latitude north positive, longitude
// WEST positive, degrees) each operation gives one event as a date-time in UT,
// from the search for every event in an interval (astro/EventSearch.h): of the
// events of that kind in the UT days before, at and after the day, the one
// nearest to the day's noon, which is the day's own whenever it has one (the
// Moon skips one rise, set and transit a month: then the neighbouring day's).
// A body that does not cross the horizon in the UT day gives
// rise == set == transit. A place that is no number gives 0h of the day.
//
// The Moon is taken geocentric, with the book's standard altitude
// h0 = 0.7275 pi - 34' (pi: the Moon's parallax from its distance at each
// instant), the Sun's geocentric centre at -0.8333 degree; sidereal time is
// apparent.
// Validated against PyEphem (no refraction, horizon -34', the Moon's
// topocentric upper limb, the Sun's centre at -0.8333 degree) over local days
// of 1900-2100 at 20 places between 78 S and 78 N (bench/astro/event_sweep.py):
// 99% of the events lie within 9 s for the Moon and 8 s for the Sun overall;
// by latitude band, the worst year of the span:
//     latitude       Moon     Sun
//     0-50 deg       2 s     4 s
//     50-65 deg     17 s     6 s
//     65-78 deg     32 s    32 s
// The largest come where a pass barely clears the horizon: a slow crossing
// turns arcseconds of altitude into minutes. The differences come from the
// lower-accuracy theories, the geocentric Sun and the spherical Earth of h0
// (and, by about a second, from PyEphem's own Delta T). A body that passes within some
// tens of arcseconds of h0 may be given one crossing pair more or fewer than
// the reference. The tests hold the ordinary places to 30 s (Moon) and 15 s
// (Sun).

// isSun: the Sun, otherwise the Moon; event 0 rise, 1 set, 2 transit, any
// other value gives 0.
TDateTime CalcRiseSetTransit(bool isSun, int event, TDateTime date, long double latitude,
                             long double longitude);
TDateTime CalcSunRise(TDateTime date, long double latitude, long double longitude);
TDateTime CalcSunSet(TDateTime date, long double latitude, long double longitude);
TDateTime CalcSunTransit(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonRise(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonSet(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonTransit(TDateTime date, long double latitude, long double longitude);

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

// The book's scheme of chapter 15 for one day, kept for callers: the rises,
// sets and transits above come from the search, not from these. One day of
// the rise-and-set computation with its positions given, as the book's
// example 15.a gives them.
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

// ---------------------------------------------------------------------------
// Seasons (Meeus chapter 27)

// The Julian Ephemeris Day (dynamical time) a season begins in a year
// (Spring: March equinox, Summer: June solstice, Autumn: September equinox,
// Winter: December solstice); pure. Years -1000..999 use Table 27.A,
// 1000..3000 Table 27.B; a season outside 0..3 gives 0. Throws
// E_OutOfAlgorithRange ("Out of range of the algorithm") for a year outside
// -1000..3000. Validated against PyEphem (VSOP87) at the same dynamical
// instant for 1700, 2025 and 2800: within 34 s (the 24 periodic terms of
// Table 27.C).
long double SeasonJDE(int year, TSeason season);

// The same instant in UT (the JDE less Delta T) as a date-time; instants
// before 1582-10-15 come out as date-time 0, a season outside 0..3 likewise.
TDateTime CalcSeasonStartUT(int year, TSeason season);

// CalcSeasonStartUT(year, season) converted with UniversalToLocal, that is
// shifted by the zone bias in force at the call (date-time 0 becomes the bias).
TDateTime CalcSeasonStart(int year, TSeason season);

} // namespace TimeFunc
