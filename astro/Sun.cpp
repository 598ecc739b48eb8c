// The Sun's apparent position and distance, low accuracy.
// Meeus, "Astronomical Algorithms", chapter 25.
//
// The sines and cosines of the periodic terms (M, 2M, 3M, the true anomaly,
// Omega) are taken in double, 2M and 3M from M by angle addition: the largest
// term is 1.9 degrees, so the rounding stays below 1e-15 degree. The rest is
// in long double.

#include "astro/Constants.h"
#include "astro/PeriodicTerms.h"
#include "astro/TimeFunc.h"

namespace TimeFunc {

using namespace detail;

namespace {

// The constant of aberration, 20.4898", in degrees.
constexpr long double kAberration = 0.005691611111111111L;

} // namespace

namespace {

void ComputeSunPosition(TBodyPosition& p, TDynamicalTime td) {
    const long double jd = DateTimeToJulian(td.Value);
    const long double t = (jd - kJ2000) * kInv36525;

    const long double l0 = 280.46645L + t * (36000.76983L + t * 0.0003032L);
    const long double e = 0.016708617L + t * (-0.000042037L + t * -0.0000001236L);
    const long double m = 357.5291L + t * (35999.0503L + t * (-0.0001559L + t * -0.00000048L));
    const MyMath::TSinCos<double> m1 = SinCosTermD(m);
    const double sin2m = 2.0 * m1.Sin * m1.Cos;
    const double cos2m = m1.Cos * m1.Cos - m1.Sin * m1.Sin;
    const double sin3m = sin2m * m1.Cos + cos2m * m1.Sin;
    const long double c = (1.9146L + t * (-0.004817L + t * -0.000014L)) * m1.Sin +
                          (0.019993L + t * -0.000101L) * sin2m + 0.00029L * sin3m;
    const long double trueLongitude = Reduce360(l0 + c);
    const long double trueAnomaly = m + c;
    const long double r = 1.000001018L * (1.0L - e * e) / (1.0L + e * SinCosTermD(trueAnomaly).Cos);
    p.Distance = r * kAstronomicalUnitKm;

    const long double omega = MoonNodeLongitude(t);
    const long double rAu = p.Distance * kInvAstronomicalUnitKm;
    // The book's correction to the apparent longitude, and the aberration on top.
    p.EclipticLongitude =
        Reduce360(trueLongitude - 0.00569L - 0.00478L * SinCosTermD(omega).Sin - kAberration / rAu);
    p.EclipticLatitude = 0.0L;
    EclipticToEquatorial(p, td);
}

} // namespace

void SunPosition(TBodyPosition& p, TDynamicalTime td) {
    thread_local TRecentPositions recent;
    KeptPosition(recent, p, td, ComputeSunPosition);
}

void SunPosition(TBodyPosition& p, TDateTime dt) {
    SunPosition(p, DynamicalTime(dt));
}

long double CalcSunDistance(TDynamicalTime td) {
    TBodyPosition p{};
    SunPosition(p, td);
    return p.Distance * kInvAstronomicalUnitKm;
}

long double CalcSunDistance(TDateTime dt) {
    return CalcSunDistance(DynamicalTime(dt));
}

} // namespace TimeFunc
