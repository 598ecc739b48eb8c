// Rising, transit and setting of the Sun and the Moon, and the Moon's
// topocentric place. Meeus, "Astronomical Algorithms", chapters 15, 11 and 40.
//
// Departures from the book's single pass of chapter 15, all for the Moon's sake:
//   - the correction step repeats until it moves the fraction by under 1e-5
//     day (at most 10 times): the Moon moves some 13 degrees a day against the
//     stars, and one step leaves errors of about a minute;
//   - a repeated correction that carries rise or set outside (-1, 2) days means
//     that the body does not cross the horizon that day: where the crossing
//     only grazes h0, the step divides by the sine of a tiny hour angle.

#include "tests/astro/plain/Constants.h"
#include "tests/astro/plain/TimeFunc.h"

#include <cfenv>
#include <cmath>

namespace PlainTimeFunc {

using namespace detail;

namespace {

// A correction below this, in days (about 0.9 s), ends the repetition.
constexpr long double kConvergence = 0.00001L;
// Rise and set fractions outside (kEarliest, kLatest) have run away.
constexpr long double kEarliest = -1.0L;
constexpr long double kLatest = 2.0L;

// The Earth's figure: (b/a)^2 and b/a, and the equatorial radius in metres.
constexpr long double kPolarRatioSquared = 0.9933056213348961L;
constexpr long double kPolarRatio = 0.99664719L;
constexpr long double kInvEquatorialRadius = 1.0L / 6378140.0L;
// The solar parallax, 8.794", in degrees: the parallax of a body at 1 AU.
constexpr long double kSolarParallax = 0.002442777777777777778L;

constexpr int kFloatingPointFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

enum TCorrectionKind { ckTransit = 0, ckRise = 1, ckSet = 2 };

// The fractional part of m, keeping the sign, moved into [0, 1).
long double DayFraction(long double m) {
    long double f = m - std::trunc(m);
    if (f < 0.0L) f += 1.0L;
    return f;
}

// Repeats the correction of one fraction; clears `inRange` when the fraction
// leaves (kEarliest, kLatest).
long double Corrected(int kind, long double m, const TRiseSetDay& day, int maxCorrections,
                      bool& inRange) {
    for (int step = 0; step < maxCorrections; ++step) {
        const long double dm = RiseSetCorrection(kind, m, day);
        m += dm;
        if (kind != ckTransit && !(m > kEarliest && m < kLatest)) {
            inRange = false;
            break;
        }
        if (std::fabs(dm) < kConvergence) break;
    }
    return m;
}

} // namespace

long double Interpolate3(long double y1, long double y2, long double y3, long double n) {
    long double a = y2 - y1;
    if (a > 100.0L) a -= 360.0L;
    if (a < -100.0L) a += 360.0L;
    long double b = y3 - y2;
    if (b > 100.0L) b -= 360.0L;
    if (b < -100.0L) b += 360.0L;
    const long double k = b - a;
    return y2 + (n / 2.0L) * (a + b + n * k);
}

void Topocentric(TBodyPosition& p, TDateTime dt, long double latitude, long double longitude,
                 long double height) {
    const long double u = ArcTanD(kPolarRatioSquared * TanD(latitude));
    const long double h = height * kInvEquatorialRadius;
    const long double rhoSinPhi = kPolarRatio * SinD(u) + h * SinD(latitude);
    const long double rhoCosPhi = CosD(u) + h * CosD(latitude);

    const long double distance = CalcMoonDistance(dt);
    const long double parallax =
        ArcSinD(SinD(kSolarParallax) / (distance * kInvAstronomicalUnitKm));
    p.Parallax = parallax;

    const long double hourAngle = GreenwichSiderealTime(dt) - longitude - p.RightAscension;
    const long double delta = p.Declination;
    const long double q = CosD(delta) - rhoCosPhi * SinD(parallax) * CosD(hourAngle);
    const long double dAlpha = ArcTanD(-rhoCosPhi * SinD(parallax) * SinD(hourAngle) / q);
    p.RightAscension += dAlpha;
    p.Declination = ArcTanD((SinD(delta) - rhoSinPhi * SinD(parallax)) * CosD(dAlpha) / q);
}

long double RiseSetCorrection(int kind, long double m, const TRiseSetDay& day) {
    const long double alpha =
        Interpolate3(day.P1.RightAscension, day.P2.RightAscension, day.P3.RightAscension, m);
    const long double delta =
        Interpolate3(day.P1.Declination, day.P2.Declination, day.P3.Declination, m);
    const long double theta = day.Theta0 + 360.985647L * m;
    long double hourAngle = NormalizeDegrees(theta - day.Longitude - alpha);
    if (hourAngle > 180.0L) hourAngle -= 360.0L;
    const long double phi = day.Latitude;
    const long double altitude =
        ArcSinD(SinD(phi) * SinD(delta) + CosD(phi) * CosD(delta) * CosD(hourAngle));
    if (kind == ckTransit) return -hourAngle * kInv360;
    return (altitude - day.H0) / (360.0L * CosD(delta) * CosD(phi) * SinD(hourAngle));
}

TRiseSetFractions RiseSetFractions(const TRiseSetDay& day, int maxCorrections) {
    const long double phi = day.Latitude;
    const long double delta2 = day.P2.Declination;
    const long double cosH0 =
        (SinD(day.H0) - SinD(phi) * SinD(delta2)) / (CosD(phi) * CosD(delta2));
    // Outside [-1, 1] the body stays above or below h0 all day.
    const long double h0 = (cosH0 < -1.0L || cosH0 > 1.0L) ? 0.0L : ArcCosD(cosH0);

    // The guard: no division by zero, invalid operation or overflow in what
    // follows reaches the caller, and the caller's own flags and traps survive.
    std::fenv_t callerEnvironment;
    std::feholdexcept(&callerEnvironment);

    long double m0 = (day.P2.RightAscension + day.Longitude - day.Theta0) * kInv360;
    long double m1 = m0 - h0 * kInv360;
    long double m2 = m0 + h0 * kInv360;
    m0 = DayFraction(m0);
    m1 = DayFraction(m1);
    m2 = DayFraction(m2);

    bool crosses = true;
    m0 = Corrected(ckTransit, m0, day, maxCorrections, crosses);
    m1 = Corrected(ckRise, m1, day, maxCorrections, crosses);
    m2 = Corrected(ckSet, m2, day, maxCorrections, crosses);
    if (!crosses) {
        m1 = m0;
        m2 = m0;
    }

    const bool faulted = std::fetestexcept(kFloatingPointFaults) != 0 || !std::isfinite(m0) ||
                         !std::isfinite(m1) || !std::isfinite(m2);
    std::fesetenv(&callerEnvironment);
    if (faulted) return {0.0L, 0.0L, 0.0L};
    return {m0, m1, m2};
}

} // namespace PlainTimeFunc
