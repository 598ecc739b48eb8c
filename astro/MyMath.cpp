#include "astro/MyMath.h"

#include "astro/Constants.h"

#include <cmath>

namespace MyMath {

using TimeFunc::detail::kHalfPi;
using TimeFunc::detail::kPi;

namespace {

// arctan(j / 64) for j = 0..64, from Euler's series
// arctan x = sum 2^2n (n!)^2 / (2n+1)! x^(2n+1) / (1 + x^2)^(n+1), whose
// terms shrink by x^2 / (1 + x^2) <= 1/2 or faster.
struct TArcTanTable {
    long double Value[65];
    constexpr TArcTanTable() : Value{} {
        for (int j = 0; j <= 64; ++j) {
            const long double x = j / 64.0L;
            const long double q = x * x / (1.0L + x * x);
            long double term = x / (1.0L + x * x);
            long double sum = 0.0L;
            for (int n = 0; n < 200 && term != 0.0L; ++n) {
                sum += term;
                term = term * q * (2.0L * n + 2.0L) / (2.0L * n + 3.0L);
            }
            Value[j] = sum;
        }
    }
};

constexpr TArcTanTable kArcTanTable{};

} // namespace

long double ArcTan(long double x) {
    if (x != x) return x;
    const bool negative = x < 0.0L;
    long double a = negative ? -x : x;
    const bool inverted = a > 1.0L;
    if (inverted) a = 1.0L / a;
    // The nearest 64th, by adding and taking away 1.5 * 2^63, exact.
    constexpr long double kShift = 0x1.8p63L;
    const long double whole = (a * 64.0L + kShift) - kShift;
    const long double c = whole * (1.0L / 64.0L);
    const int j = static_cast<int>(static_cast<double>(whole));
    const long double t = (a - c) / (1.0L + a * c);
    const long double t2 = t * t;
    const long double rest =
        t * t2 * (-1.0 / 3 + t2 * (1.0 / 5 + t2 * (-1.0 / 7 + t2 * (1.0 / 9))));
    long double r = kArcTanTable.Value[j] + (t + rest);
    if (inverted) r = kHalfPi - r;
    return negative ? -r : r;
}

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
    long double a = ArcTan(y / x);
    if (x < 0.0L) a += kPi;
    return a;
}

long double ArcSin(long double x) {
    // At |x| = 1 the root is 0 and beyond it has no real value; rounding can
    // carry a sine of +-1 a few units past the edge.
    if (x >= 1.0L) return kHalfPi;
    if (x <= -1.0L) return -kHalfPi;
    return ArcTan(x / std::sqrt(1.0L - x * x));
}

long double ArcCos(long double x) {
    return kHalfPi - ArcSin(x);
}

} // namespace MyMath
