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
#include "astro/TimeFunc.h"

#include <cmath>

namespace TimeFunc::detail {

// NormalizeDegrees. The whole turns are a / 360 rounded to nearest with ties
// to even (the current rounding mode): below 2^62 by adding and taking away
// 1.5 * 2^63, where the spacing of long doubles is 1, beyond (and for
// infinities and NaN) by rint. Both round alike.
inline long double Reduce360(long double a) {
    constexpr long double kShift = 0x1.8p63L;
    const long double q = a / 360.0L;
    const long double n = std::fabs(q) < 0x1p62L ? (q + kShift) - kShift : std::rint(q);
    long double r = a - 360.0L * n;
    while (r < 0.0L)
        r += 360.0L;
    // A tiny negative remainder plus one turn rounds to 360 itself, the same direction as 0.
    if (r >= 360.0L) r = 0.0L;
    return r;
}

// Sine and cosine of a degrees, reduced with NormalizeDegrees: SinD and CosD.
inline MyMath::TSinCos<long double> SinCosD(long double a) {
    return MyMath::SinCosDegrees(Reduce360(a));
}

// The sine and cosine of k a for k = -4..4 (index k + 4).
struct TMultiples {
    double Cos[9], Sin[9];

    // a in degrees, of any size: reduced in long double first.
    explicit TMultiples(long double a) {
        const MyMath::TSinCos<double> one =
            MyMath::SinCosDegrees(static_cast<double>(Reduce360(a)));
        Cos[4] = 1.0;
        Sin[4] = 0.0;
        for (int k = 1; k <= 4; ++k) {
            const double c = Cos[k + 3] * one.Cos - Sin[k + 3] * one.Sin;
            const double s = Sin[k + 3] * one.Cos + Cos[k + 3] * one.Sin;
            Cos[4 + k] = c;
            Sin[4 + k] = s;
            Cos[4 - k] = c;
            Sin[4 - k] = -s;
        }
    }
};

// e^{i (x + k a)} from e^{i x} = (c, s) and the multiples of a.
inline void AddMultiple(double& c, double& s, const TMultiples& a, int k) {
    const double ck = a.Cos[k + 4];
    const double sk = a.Sin[k + 4];
    const double nc = c * ck - s * sk;
    s = s * ck + c * sk;
    c = nc;
}

} // namespace TimeFunc::detail
