// The Sun's apparent position and distance, low accuracy.
// Meeus, "Astronomical Algorithms", chapter 25.

#include "tests/astro/plain/Constants.h"
#include "tests/astro/plain/TimeFunc.h"

namespace PlainTimeFunc {

using namespace detail;

namespace {

constexpr long double kInv450000 = 1.0L / 450000.0L;
// The constant of aberration, 20.4898", in degrees.
constexpr long double kAberration = 0.005691611111111111L;

} // namespace

// Delta T is added once, here, and everything after it runs on td. That is why the last step is
// the TD form: the one taking UT would add Delta T again.
void SunPosition(TBodyPosition& p, TDateTime dt) {
    const TDateTime td = DynamicalTime(dt);
    const long double jd = DateTimeToJulian(td);
    const long double t = (jd - kJ2000) * kInv36525;

    const long double l0 = 280.46645L + t * (36000.76983L + t * 0.0003032L);
    const long double e = 0.016708617L + t * (-0.000042037L + t * -0.0000001236L);
    const long double m = 357.5291L + t * (35999.0503L + t * (-0.0001559L + t * -0.00000048L));
    const long double c = (1.9146L + t * (-0.004817L + t * -0.000014L)) * SinD(m) +
                          (0.019993L + t * -0.000101L) * SinD(2.0L * m) + 0.00029L * SinD(3.0L * m);
    const long double trueLongitude = NormalizeDegrees(l0 + c);
    // Left unreduced, like m, because SinD and CosD reduce their own arguments.
    const long double trueAnomaly = m + c;
    // In astronomical units. At t = 0, e is 0.016708617, so r runs from about 0.98329 at true
    // anomaly 0 to 1.01671 at 180.
    const long double r = 1.000001018L * (1.0L - e * e) / (1.0L + e * CosD(trueAnomaly));
    p.Distance = r * kAstronomicalUnitKm;

    const long double omega = 125.04452L + t * (-1934.136261L + t * (0.0020708L + t * kInv450000));
    const long double rAu = p.Distance * kInvAstronomicalUnitKm;
    // The book's correction to the apparent longitude, and the aberration on top.
    p.EclipticLongitude =
        NormalizeDegrees(trueLongitude - 0.00569L - 0.00478L * SinD(omega) - kAberration / rAu);
    p.EclipticLatitude = 0.0L;
    // Must come last: it reads the longitude and latitude set above, then adds the nutation to the
    // longitude and reduces it again.
    EclipticToEquatorialTD(p, td);
}

long double CalcSunDistance(TDateTime dt) {
    TBodyPosition p{};
    SunPosition(p, dt);
    return p.Distance * kInvAstronomicalUnitKm;
}

} // namespace PlainTimeFunc
