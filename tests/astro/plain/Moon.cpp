// The Moon's apparent position and distance, its phase angle and illuminated
// fraction. Meeus, "Astronomical Algorithms", chapters 47 and 48.

#include "tests/astro/plain/Constants.h"
#include "tests/astro/plain/MeeusTables.h"
#include "tests/astro/plain/MyMath.h"
#include "tests/astro/plain/TimeFunc.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace PlainTimeFunc {

using namespace detail;

namespace {

constexpr long double kInv545868 = 1.0L / 545868.0L;
constexpr long double kInv113065000 = 1.0L / 113065000.0L;
constexpr long double kInv24490000 = 1.0L / 24490000.0L;
constexpr long double kInv69699 = 1.0L / 69699.0L;
constexpr long double kInv14712000 = 1.0L / 14712000.0L;
constexpr long double kInv3526000 = 1.0L / 3526000.0L;
constexpr long double kInv863310000 = 1.0L / 863310000.0L;
constexpr long double kInv538841 = 1.0L / 538841.0L;
constexpr long double kInv65194000 = 1.0L / 65194000.0L;

// The eccentricity factor of a term: E for |m| = 1, E^2 for |m| = 2.
long double EccentricityFactor(int m, long double e, long double e2) {
    // The sign of m only turns the argument the other way; the power of E depends on its size, so
    // -2 and 2 both give E^2. Terms without m keep their full amplitude.
    switch (std::abs(m)) {
    case 1:
        return e;
    case 2:
        return e2;
    default:
        return 1.0L;
    }
}

} // namespace

// Evaluates the mean arguments at dynamical time, sums the periodic terms onto the mean longitude
// and distance, and leaves nutation and the equatorial coordinates to EclipticToEquatorialTD.
// Angles come out in degrees, the distance in kilometres.
void MoonPosition(TBodyPosition& p, TDateTime dt) {
    const TDateTime td = DynamicalTime(dt);
    const long double jd = DateTimeToJulian(td);
    // Julian centuries from the epoch: 9131.25 days give t = 0.25.
    const long double t = (jd - kJ2000) * kInv36525;

    // Mean arguments, degrees, left unreduced: SinD and CosD reduce them.
    const long double d =
        297.8502042L +
        t * (445267.1115168L + t * (-0.00163L + t * (kInv545868 - t * kInv113065000)));
    const long double m =
        357.5291092L + t * (35999.0502909L + t * (-0.0001536L + t * kInv24490000));
    const long double mp =
        134.9634114L + t * (477198.8676313L + t * (0.008997L + t * (kInv69699 - t * kInv14712000)));
    const long double f =
        93.2720993L +
        t * (483202.0175273L + t * (-0.0034029L + t * (-kInv3526000 + t * kInv863310000)));
    // Falls slowly with time: one century after the epoch, t = 1 gives 0.9974766.
    const long double e = 1.0L + t * (-0.002516L + t * -0.0000074L);
    const long double e2 = e * e;
    const long double lp =
        218.3164591L +
        t * (481267.88134236L + t * (-0.0013268L + t * (kInv538841 - t * kInv65194000)));
    const long double a1 = 119.75L + 131.849L * t;
    const long double a2 = 53.09L + 479264.29L * t;
    const long double a3 = 313.45L + 481266.484L * t;

    long double sumL = 0.0L;
    long double sumR = 0.0L;
    // Longitude and distance from the rows of Table 47.A, each sum in table order.
    for (std::size_t i = 0; i < tables::kMoonLongitudeArgs.size(); ++i) {
        const tables::TLunarArgument& a = tables::kMoonLongitudeArgs[i];
        // A row of 2, 0, -1, 0 stands for the angle 2d - mp.
        const long double argument = a.D * d + a.M * m + a.Mp * mp + a.F * f;
        const long double factor = EccentricityFactor(a.M, e, e2);
        sumR += tables::kMoonSigmaR[i] * CosD(argument) * factor;
        sumL += tables::kMoonSigmaL[i] * SinD(argument) * factor;
    }
    // These additions are in the table's unit, millionths of a degree, so they must join the sum
    // before it is scaled. The distance sum has no such additions.
    sumL += 3958.0L * SinD(a1) + 1962.0L * SinD(lp - f) + 318.0L * SinD(a2);

    long double sumB = 0.0L;
    for (std::size_t i = 0; i < tables::kMoonLatitudeArgs.size(); ++i) {
        const tables::TLunarArgument& a = tables::kMoonLatitudeArgs[i];
        const long double argument = a.D * d + a.M * m + a.Mp * mp + a.F * f;
        const long double factor = EccentricityFactor(a.M, e, e2);
        sumB += tables::kMoonSigmaB[i] * SinD(argument) * factor;
    }
    sumB += -2235.0L * SinD(lp) + 382.0L * SinD(a3) + 175.0L * SinD(a1 - f) +
            175.0L * SinD(a1 + f) + 127.0L * SinD(lp - mp) - 115.0L * SinD(lp + mp);

    // A sumL of 1500000 adds 1.5 degrees. The result is still unreduced, since lp grows by some
    // 481268 degrees a century; EclipticToEquatorialTD brings it into one turn.
    p.EclipticLongitude = lp + sumL * 0.000001L;
    p.EclipticLatitude = sumB * 0.000001L;
    // sumR counts thousandths of a kilometre: -20000000 gives 365000.56 km.
    p.Distance = 385000.56L + sumR * 0.001L;
    // Takes td, not dt: EclipticToEquatorial would apply the dynamical time shift a second time.
    EclipticToEquatorialTD(p, td);
}

long double CalcMoonDistance(TDateTime dt) {
    TBodyPosition p{};
    MoonPosition(p, dt);
    return p.Distance;
}

long double MoonPhaseAngle(TDateTime dt) {
    TBodyPosition sun{};
    TBodyPosition moon{};
    SunPosition(sun, dt);
    MoonPosition(moon, dt);
    // Geocentric elongation (eq. 48.2, ecliptic form), radians.
    const long double psi = PlainMyMath::ArcCos(CosD(moon.EclipticLatitude) *
                                           CosD(moon.EclipticLongitude - sun.EclipticLongitude));
    // The two distances are subtracted below, so both must be in the kilometres that MoonPosition
    // delivers.
    const long double r = sun.Distance;
    const long double delta = moon.Distance;
    // Phase angle (eq. 48.3), principal value, then into [0, 180).
    long double i = std::atan(r * std::sin(psi) / (delta - r * std::cos(psi)));
    i = i * 180.0L * kInvPi;
    // The arctangent is negative when the denominator is, which happens at smaller elongations,
    // where r cos psi exceeds delta. At psi = 60 degrees with r = 400 delta it gives about -60.1,
    // which becomes 119.9. Near new moon the angle thus approaches 180, near full moon 0.
    if (i < 0.0L) i += 180.0L;
    return i;
}

} // namespace PlainTimeFunc
