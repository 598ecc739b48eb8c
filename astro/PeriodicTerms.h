// The engine's internal trigonometry in degrees: SinD and CosD in one step,
// and the sines and cosines of the periodic terms of chapters 22 and 47 by
// angle addition. Internal to the engine.
//
// A row of a periodic table is the sine or cosine of an integer combination
// a D + b M + c M' + d F (+ e Omega), with every multiple within -4..4. Each
// fundamental argument is reduced once, in long double, and its sine and
// cosine taken once, in double; the multiples and the combinations follow by
// angle addition in double. The sums of the tables stay in double (their
// terms are at most 6.3 degrees and 21 000 km, so the rounding stays below
// 1e-13 degree and 1e-10 km); what they are added to stays in long double.
#pragma once

#include "astro/MyMath.h"
#include "astro/Recent.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace TimeFunc::detail {

// NormalizeDegrees. The whole turns are a / 360 rounded to nearest with ties
// to even (the current rounding mode): below 2^62 by adding and taking away
// 1.5 * 2^63, where the spacing of long doubles is 1, beyond (and for
// infinities and NaN) by rint. Both round alike. The quotient is taken as a
// product with 1/360: where that moves the nearest whole number, a / 360 lies
// half-way between two, and either gives the same remainder, 180. Within one
// turn either side (declinations, hour angles, latitudes) no turn need be
// taken out first: the remainder comes out the same.
[[gnu::always_inline]] inline long double Reduce360(long double a) {
    constexpr long double kShift = 0x1.8p63L;
    long double r = a;
    if (!(std::fabs(a) < 360.0L)) {
        const long double q = a * (1.0L / 360.0L);
        const long double n = std::fabs(q) < 0x1p62L ? (q + kShift) - kShift : std::rint(q);
        r = a - 360.0L * n;
    }
    while (r < 0.0L)
        r += 360.0L;
    // A tiny negative remainder plus one turn rounds to 360 itself, the same direction as 0.
    if (r >= 360.0L) r = 0.0L;
    return r;
}

// Sine and cosine of a degrees, reduced with NormalizeDegrees: SinD and CosD.
[[gnu::always_inline]] inline MyMath::TSinCos<long double> SinCosD(long double a) {
    return MyMath::SinCosDegrees(Reduce360(a));
}

// The same in double after the reduction in long double, for periodic terms.
[[gnu::always_inline]] inline MyMath::TSinCos<double> SinCosTermD(long double a) {
    return MyMath::SinCosDegrees(static_cast<double>(Reduce360(a)));
}

// The sine and cosine of k a for k = -4..4 (index k + 4).
struct TMultiples {
    double Cos[9], Sin[9];

    // a in degrees, of any size: reduced in long double first.
    [[gnu::always_inline]] explicit TMultiples(long double a) {
        const MyMath::TSinCos<double> one = SinCosTermD(a);
        const double c1 = one.Cos;
        const double s1 = one.Sin;
        const double c2 = c1 * c1 - s1 * s1;
        const double s2 = s1 * c1 + c1 * s1;
        const double c3 = c2 * c1 - s2 * s1;
        const double s3 = s2 * c1 + c2 * s1;
        const double c4 = c2 * c2 - s2 * s2;
        const double s4 = s2 * c2 + c2 * s2;
        Cos[0] = c4, Cos[1] = c3, Cos[2] = c2, Cos[3] = c1, Cos[4] = 1.0;
        Cos[5] = c1, Cos[6] = c2, Cos[7] = c3, Cos[8] = c4;
        Sin[0] = -s4, Sin[1] = -s3, Sin[2] = -s2, Sin[3] = -s1, Sin[4] = 0.0;
        Sin[5] = s1, Sin[6] = s2, Sin[7] = s3, Sin[8] = s4;
    }
};

// e^{i (x + k a)} from e^{i x} = (c, s) and the multiples of a; nothing to
// do for k = 0 (most rows leave out two or three of their arguments).
[[gnu::always_inline]] inline void AddMultiple(double& c, double& s, const TMultiples& a, int k) {
    if (k == 0) return;
    const double ck = a.Cos[k + 4];
    const double sk = a.Sin[k + 4];
    const double nc = c * ck - s * sk;
    s = s * ck + c * sk;
    c = nc;
}

// The last positions of one body computed on a thread, by instant: the event
// searches, the illumination and the distances ask for the same instants (the
// samples at 0, 6, 12, 18 and 24 h, the day's noon).
using TRecentPositions = TRecent<TDateTime, TBodyPosition, 8>;

// A kept position given again: the very one computed, but for Parallax, which
// only Topocentric writes and which stays the caller's.
inline void CopyPlace(TBodyPosition& to, const TBodyPosition& from) {
    to.EclipticLongitude = from.EclipticLongitude;
    to.EclipticLatitude = from.EclipticLatitude;
    to.Distance = from.Distance;
    to.RightAscension = from.RightAscension;
    to.Declination = from.Declination;
}

// A body's place at td into p: the kept one where there is one, else the one
// compute gives, then kept.
inline void KeptPosition(TRecentPositions& kept, TBodyPosition& p, TDynamicalTime td,
                         void (*compute)(TBodyPosition&, TDynamicalTime)) {
    if (const TBodyPosition* known = kept.Find(td.Value)) {
        CopyPlace(p, *known);
        return;
    }
    compute(p, td);
    kept.Put(td.Value, p);
}

} // namespace TimeFunc::detail
