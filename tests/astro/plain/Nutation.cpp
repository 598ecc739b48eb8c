// Nutation, obliquity of the ecliptic, and ecliptic to equatorial coordinates.
// Meeus, "Astronomical Algorithms", chapters 22 and 13.

#include "tests/astro/plain/Constants.h"
#include "tests/astro/plain/MeeusTables.h"
#include "tests/astro/plain/TimeFunc.h"

namespace PlainTimeFunc {

using namespace detail;

namespace {

constexpr long double kInv450000 = 1.0L / 450000.0L;
constexpr long double kInv189474 = 1.0L / 189474.0L;
constexpr long double kInv300000 = 1.0L / 300000.0L;
constexpr long double kInv56250 = 1.0L / 56250.0L;
constexpr long double kInv327270 = 1.0L / 327270.0L;

} // namespace

TNutation Nutation(TDateTime dt) {
    return NutationTD(DynamicalTime(dt));
}

// Expects dynamical time already; Nutation is the entry for an unconverted instant.
TNutation NutationTD(TDateTime td) {
    const long double jd = DateTimeToJulian(td);
    const long double t = (jd - kJ2000) * kInv36525;

    // Fundamental arguments of chapter 22 (not chapter 47's), degrees.
    const long double omega =
        NormalizeDegrees(125.04452L + t * (-1934.136261L + t * (0.0020708L + t * kInv450000)));
    const long double d =
        NormalizeDegrees(297.85036L + t * (445267.11148L + t * (-0.0019142L + t * kInv189474)));
    const long double m =
        NormalizeDegrees(357.52772L + t * (35999.05034L + t * (-0.0001603L - t * kInv300000)));
    const long double mp =
        NormalizeDegrees(134.96298L + t * (477198.867398L + t * (0.0086972L + t * kInv56250)));
    const long double f =
        NormalizeDegrees(93.27191L + t * (483202.017538L + t * (-0.0036825L + t * kInv327270)));

    long double dpsi = 0.0L;
    long double deps = 0.0L;
    for (const tables::TNutationRow& row : tables::kNutation) {
        const long double argument =
            row.D * d + row.M * m + row.Mp * mp + row.F * f + row.Omega * omega;
        // S1 and C1 are tenths of the table's unit per century: a stored 25 adds 2.5 at t = 1.
        dpsi += SinD(argument) * (row.S0 + row.S1 * t * 0.1L);
        deps += CosD(argument) * (row.C0 + row.C1 * t * 0.1L);
    }

    TNutation n{};
    // The sums are in units of 0.0001 arcsecond: -172000 is -17.2 arcseconds, or about -0.00478
    // degrees.
    n.Longitude = dpsi * 0.0001L * kInv3600;
    n.Obliquity = deps * 0.0001L * kInv3600;
    // Stays in arcseconds, unlike the other three fields, which are in degrees. The next line
    // therefore divides it by 3600: 84381.448 becomes about 23.43929 degrees.
    n.MeanObliquity = 84381.448L + t * (-46.815L + t * (-0.00059L + t * 0.001813L));
    n.TrueObliquity = n.MeanObliquity / 3600.0L + n.Obliquity;
    return n;
}

void EclipticToEquatorial(TBodyPosition& p, TDateTime dt) {
    EclipticToEquatorialTD(p, DynamicalTime(dt));
}

// Reads the ecliptic place from p and adds the nutation in longitude to it, so a second call on
// the same p would add it twice. Distance is left as it was.
void EclipticToEquatorialTD(TBodyPosition& p, TDateTime td) {
    const TNutation n = NutationTD(td);
    const long double eps = n.TrueObliquity;
    const long double lambda = NormalizeDegrees(p.EclipticLongitude + n.Longitude);
    const long double beta = p.EclipticLatitude;
    p.EclipticLongitude = lambda;
    // Both arguments are the direction's components divided by cos(beta), which is positive off
    // the ecliptic poles, so the quadrant is kept. At beta = +-90 degrees the tangent has no
    // finite value.
    p.RightAscension = ArcTan2D(SinD(lambda) * CosD(eps) - TanD(beta) * SinD(eps), CosD(lambda));
    p.Declination = ArcSinD(SinD(beta) * CosD(eps) + CosD(beta) * SinD(eps) * SinD(lambda));
}

} // namespace PlainTimeFunc
