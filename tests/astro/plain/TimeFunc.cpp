// Angles, time scales and Julian dates: the first layer of the engine.
// Meeus, "Astronomical Algorithms", chapters 7 and 12.

#include "tests/astro/plain/TimeFunc.h"

#include "astro/TimeFunc.h"

#include "tests/astro/plain/Constants.h"
#include "tests/astro/plain/MyMath.h"

#include <cmath>

namespace PlainTimeFunc {

using namespace detail;

namespace {

constexpr long double kDegToRadFactor = kInv180; // after multiplying by pi
constexpr long double kInv38710000 = 1.0L / 38710000.0L;
// The date-time value of 1582-10-15 00:00, the first day of the Gregorian calendar.
constexpr TDateTime kFirstGregorianDay = -115858.0;

long double ToRadians(long double degrees) {
    return degrees * kPi * kDegToRadFactor;
}
long double ToDegrees(long double radians) {
    return radians * 180.0L * kInvPi;
}

} // namespace

long double NormalizeDegrees(long double a) {
    // The whole turns, rounded to nearest with ties to even (the default rounding
    // mode); rint, unlike nearbyint, may raise the inexact flag, which nothing reads.
    const long double n = std::rint(a / 360.0L);
    long double r = a - 360.0L * n;
    while (r < 0.0L)
        r += 360.0L;
    // A tiny negative remainder plus one turn rounds to 360 itself, the same direction as 0.
    if (r >= 360.0L) r = 0.0L;
    return r;
}

long double SinD(long double a) {
    return std::sin(ToRadians(NormalizeDegrees(a)));
}
long double CosD(long double a) {
    return std::cos(ToRadians(NormalizeDegrees(a)));
}
long double TanD(long double a) {
    return PlainMyMath::Tan(ToRadians(NormalizeDegrees(a)));
}

long double ArcTan2D(long double y, long double x) {
    return ToDegrees(PlainMyMath::ArcTan2(y, x));
}
long double ArcSinD(long double x) {
    return ToDegrees(PlainMyMath::ArcSin(x));
}
long double ArcCosD(long double x) {
    return ToDegrees(PlainMyMath::ArcCos(x));
}
long double ArcTanD(long double x) {
    return ToDegrees(std::atan(x));
}

long double DateTimeToJulian(TDateTime dt) {
    if (dt < kFirstGregorianDay) return 0.0L;
    return (kJdOf2000Jan1 - kDateTimeOf2000Jan1) + static_cast<long double>(dt);
}

long double GreenwichSiderealTime(TDateTime dt) {
    const long double jd = DateTimeToJulian(dt);
    const long double d = jd - kJ2000;
    const long double t = d * kInv36525;
    return NormalizeDegrees(280.46061837L + 360.98564736629L * d +
                            t * t * (0.000387933L - t * kInv38710000));
}

TDateTime DynamicalTime(TDateTime ut) {
    return static_cast<TDateTime>(static_cast<long double>(ut) + TimeFunc::DeltaT(ut) / 86400.0L);
}

} // namespace PlainTimeFunc
