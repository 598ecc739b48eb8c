// Nutation, obliquity of the ecliptic, and ecliptic to equatorial coordinates.
// Meeus, "Astronomical Algorithms", chapters 22 and 13.
//
// The 31 rows of Table 22.A come from five sines and cosines by angle addition
// (PeriodicTerms.h), summed in double; the arguments, their reduction and the
// obliquity stay in long double.

#include "astro/Constants.h"
#include "astro/MeeusTables.h"
#include "astro/PeriodicTerms.h"
#include "astro/Recent.h"
#include "astro/TimeFunc.h"

namespace TimeFunc {

using namespace detail;

namespace {

constexpr long double kInv189474 = 1.0L / 189474.0L;
constexpr long double kInv300000 = 1.0L / 300000.0L;
constexpr long double kInv56250 = 1.0L / 56250.0L;
constexpr long double kInv327270 = 1.0L / 327270.0L;

TNutation ComputeNutation(TDateTime dt) { // dt in TD
    const long double jd = DateTimeToJulian(dt);
    const long double t = (jd - kJ2000) * kInv36525;

    // Fundamental arguments of chapter 22 (not chapter 47's), degrees; the
    // multiples reduce them.
    const TMultiples omega(MoonNodeLongitude(t));
    const TMultiples d(297.85036L + t * (445267.11148L + t * (-0.0019142L + t * kInv189474)));
    const TMultiples m(357.52772L + t * (35999.05034L + t * (-0.0001603L - t * kInv300000)));
    const TMultiples mp(134.96298L + t * (477198.867398L + t * (0.0086972L + t * kInv56250)));
    const TMultiples f(93.27191L + t * (483202.017538L + t * (-0.0036825L + t * kInv327270)));

    const double t10 = static_cast<double>(t) * 0.1;
    double dpsi = 0.0;
    double deps = 0.0;
    for (const tables::TNutationRow& row : tables::kNutation) {
        double c = d.Cos[row.D + 4];
        double s = d.Sin[row.D + 4];
        AddMultiple(c, s, m, row.M);
        AddMultiple(c, s, mp, row.Mp);
        AddMultiple(c, s, f, row.F);
        AddMultiple(c, s, omega, row.Omega);
        dpsi += s * (row.S0 + row.S1 * t10);
        deps += c * (row.C0 + row.C1 * t10);
    }

    TNutation n{};
    n.Longitude = static_cast<long double>(dpsi) * 0.0001L * kInv3600;
    n.Obliquity = static_cast<long double>(deps) * 0.0001L * kInv3600;
    n.MeanObliquity = 84381.448L + t * (-46.815L + t * (-0.00059L + t * 0.001813L));
    n.TrueObliquity = n.MeanObliquity / 3600.0L + n.Obliquity;
    return n;
}

} // namespace

// The event search asks for the Moon's and the Sun's places at the same
// instants (0, 12 and 24 h of each UT day, the nutation in right ascension at
// noon): the last instants' nutations are kept, per thread, and given again.
TNutation Nutation(TDynamicalTime td) {
    thread_local TRecent<TDateTime, TNutation, 16> kept;
    if (const TNutation* known = kept.Find(td.Value)) return *known;
    return kept.Put(td.Value, ComputeNutation(td.Value));
}

TNutation Nutation(TDateTime dt) {
    return Nutation(DynamicalTime(dt));
}

void EclipticToEquatorial(TBodyPosition& p, TDateTime dt) {
    EclipticToEquatorial(p, DynamicalTime(dt));
}

void EclipticToEquatorial(TBodyPosition& p, TDynamicalTime td) {
    const TNutation n = Nutation(td);
    const long double lambda = Reduce360(p.EclipticLongitude + n.Longitude);
    const MyMath::TSinCos<long double> l = SinCosD(lambda);
    const MyMath::TSinCos<long double> e = SinCosD(n.TrueObliquity);
    const MyMath::TSinCos<long double> b = SinCosD(p.EclipticLatitude);
    p.EclipticLongitude = lambda;
    p.RightAscension = ArcTan2D(l.Sin * e.Cos - (b.Sin / b.Cos) * e.Sin, l.Cos);
    p.Declination = ArcSinD(b.Sin * e.Cos + b.Cos * e.Sin * l.Sin);
}

} // namespace TimeFunc
