// Trigonometry in radians at extended precision, the base of the engine's
// degree routines (TimeFunc).
//
// Domain edges, where the plain formulas would divide by zero or take the root
// of a negative number, are settled so that every result is a number:
//   ArcTan2 (y, 0): +pi/2 for y > 0, -pi/2 for y < 0, 0 for y = 0;
//   ArcSin (x), |x| >= 1: +-pi/2 with the sign of x (rounding can carry the
//   sine of an altitude a little past 1; the nearest angle is the answer);
//   ArcCos follows from ArcSin.
// A NaN argument gives NaN.
//
// SinCosDegrees gives the sine and the cosine of an angle in degrees without
// the C library: the quadrant comes out exactly in degrees (r - 90 k is exact
// for r in [0, 360)), and what is left, at most 45 degrees, goes into one
// Taylor polynomial in radians, long enough for the type's precision (long
// double: within about 2 units in the last place; double: likewise). It is the
// engine's sine: the C library's extended-precision sine reduces every
// argument by multi-precision arithmetic above pi/4, and costs some ten times
// as much. Exact quadrants give exact results (sin 0, 90, 180, 270 are 0, 1,
// +0, -1; every zero is +0).
#pragma once

#include <cstddef>

namespace MyMath {

template <typename T>
struct TSinCos {
    T Sin, Cos;
};

namespace detail {

// Taylor coefficients (-1)^k / (2k+1)! and (-1)^k / (2k)!, k = 1..N, in the
// type itself.
template <typename T, std::size_t N>
struct TTaylor {
    T Sin[N], Cos[N];
    constexpr TTaylor() : Sin{}, Cos{} {
        T factorial = 1; // (2k)!
        T sign = -1;
        for (std::size_t k = 1; k <= N; ++k) {
            factorial *= static_cast<T>(2 * k - 1) * static_cast<T>(2 * k);
            Cos[k - 1] = sign / factorial;
            Sin[k - 1] = sign / (factorial * static_cast<T>(2 * k + 1));
            sign = -sign;
        }
    }
};

// Terms up to x^21 (sine) and x^20 (cosine) for long double, x^17 and x^16
// for double: the first left out is below 5e-24 (3e-18) at x = pi/4.
template <typename T>
inline constexpr std::size_t kTaylorTerms = sizeof(T) > sizeof(double) ? 10 : 8;

template <typename T>
inline constexpr TTaylor<T, kTaylorTerms<T>> kTaylor{};

template <typename T>
inline constexpr T kRadiansPerDegree =
    static_cast<T>(3.141592653589793238462643383279502884L / 180.0L);

} // namespace detail

// Sine and cosine of r degrees, r in [0, 360] (NaN gives NaN).
template <typename T>
inline TSinCos<T> SinCosDegrees(T r) {
    // The nearest multiple of 90 degrees, without rounding: r - 90 k is exact.
    const int k = (r >= T(45)) + (r >= T(135)) + (r >= T(225)) + (r >= T(315));
    const T x = (r - T(90) * static_cast<T>(k)) * detail::kRadiansPerDegree<T>;
    const T x2 = x * x;
    const auto& c = detail::kTaylor<T>;
    constexpr std::size_t n = detail::kTaylorTerms<T>;
    T ps = c.Sin[n - 1];
    T pc = c.Cos[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) {
        ps = c.Sin[i] + x2 * ps;
        pc = c.Cos[i] + x2 * pc;
    }
    const T s = x + x * (x2 * ps);
    const T co = T(1) + x2 * pc;
    switch (k & 3) {
    case 0:
        return {s, co};
    case 1:
        return {co, T(0) - s};
    case 2:
        return {T(0) - s, T(0) - co};
    default:
        return {T(0) - co, s};
    }
}

// sin x / cos x.
long double Tan(long double x);

// arctan(y / x), plus pi when x < 0 (x = 0 counts as non-negative); the result
// lies in [-pi/2, 3pi/2), reaching -pi/2 only for x = 0 and y < 0.
long double ArcTan2(long double y, long double x);

// arctan(x / sqrt(1 - x^2)), in [-pi/2, pi/2].
long double ArcSin(long double x);

// pi/2 - ArcSin(x), in [0, pi].
long double ArcCos(long double x);

} // namespace MyMath
