// Angles, time scales and Julian dates: the first layer of the engine.
// Meeus, "Astronomical Algorithms", chapters 7 and 12.

#include "astro/TimeFunc.h"

#include "astro/Constants.h"
#include "astro/MyMath.h"
#include "astro/PeriodicTerms.h"

#include <cmath>

namespace TimeFunc {

using namespace detail;

namespace {

constexpr long double kInv38710000 = 1.0L / 38710000.0L;
constexpr long double kInv1440 = 1.0L / 1440.0L;
// The date-time value of 1582-10-15 00:00, the first day of the Gregorian calendar.
constexpr TDateTime kFirstGregorianDay = -115858.0;
// Derived from the date-time constant, so both conversions below cut off at the same instant:
// 2415018.5 - 115858 = 2299160.5.
constexpr long double kJdOfFirstGregorianDay = kJdOfDateTimeZero + kFirstGregorianDay;
static_assert(kJdOfFirstGregorianDay == 2299160.5L);

long double ToDegrees(long double radians) {
    return radians * 180.0L * kInvPi;
}

} // namespace

long double NormalizeDegrees(long double a) {
    return Reduce360(a);
}

long double SinD(long double a) {
    return SinCosD(a).Sin;
}
long double CosD(long double a) {
    return SinCosD(a).Cos;
}
// One reduction serves both sine and cosine, so the quotient belongs to a single angle.
long double TanD(long double a) {
    const MyMath::TSinCos<long double> sc = SinCosD(a);
    return sc.Sin / sc.Cos;
}

// The signs of y and x choose the quadrant: y = -1, x = -1 gives 225, not -135.
long double ArcTan2D(long double y, long double x) {
    return ToDegrees(MyMath::ArcTan2(y, x));
}
long double ArcSinD(long double x) {
    return ToDegrees(MyMath::ArcSin(x));
}
long double ArcCosD(long double x) {
    return ToDegrees(MyMath::ArcCos(x));
}
long double ArcTanD(long double x) {
    return ToDegrees(MyMath::ArcTan(x));
}

long double DateTimeToJulian(TDateTime dt) {
    // The boundary itself converts: -115858.0 gives 2299160.5, -115858.25 gives 0. A NaN fails the
    // comparison and passes through as NaN.
    if (dt < kFirstGregorianDay) return 0.0L;
    return kJdOfDateTimeZero + static_cast<long double>(dt);
}

TDateTime JulianToDateTime(long double jd) {
    // The 0 given here is also the date-time of 1899-12-30 00:00; CalcSeasonStartUT tests for it
    // before stepping to UT.
    if (jd < kJdOfFirstGregorianDay) return 0.0;
    return static_cast<TDateTime>(jd - kJdOfDateTimeZero);
}

long double GreenwichSiderealTime(TDateTime dt) {
    const long double jd = DateTimeToJulian(dt);
    const long double d = jd - kJ2000;
    const long double t = d * kInv36525;
    // The fast term takes d in days, the small ones t in centuries. At dt = 36526.5 both are 0,
    // leaving 280.46061837.
    return NormalizeDegrees(280.46061837L + 360.98564736629L * d +
                            t * t * (0.000387933L - t * kInv38710000));
}

TDateTime UniversalToLocal(TDateTime dt) {
    // Minutes become days: a bias of -60 turns 0.5 (12:00 UT) into 0.541667 (13:00).
    return static_cast<TDateTime>(static_cast<long double>(dt) -
                                  static_cast<long double>(GetTimeZoneBias()) * kInv1440);
}

} // namespace TimeFunc
