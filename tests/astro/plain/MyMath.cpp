#include "tests/astro/plain/MyMath.h"

#include "tests/astro/plain/Constants.h"

#include <cmath>

namespace PlainMyMath {

using PlainTimeFunc::detail::kHalfPi;
using PlainTimeFunc::detail::kPi;

long double Tan(long double x) {
    return std::sin(x) / std::cos(x);
}

long double ArcTan2(long double y, long double x) {
    if (x == 0.0L) {
        // The quotient y/x has no value here; the direction is straight up or down.
        if (y > 0.0L) return kHalfPi;
        if (y < 0.0L) return -kHalfPi;
        return 0.0L * y; // 0 for y = 0, NaN for a NaN y
    }
    long double a = std::atan(y / x);
    if (x < 0.0L) a += kPi;
    return a;
}

long double ArcSin(long double x) {
    // At |x| = 1 the root is 0 and beyond it has no real value; rounding can
    // carry a sine of +-1 a few units past the edge.
    if (x >= 1.0L) return kHalfPi;
    if (x <= -1.0L) return -kHalfPi;
    return std::atan(x / std::sqrt(1.0L - x * x));
}

long double ArcCos(long double x) {
    return kHalfPi - ArcSin(x);
}

} // namespace PlainMyMath
