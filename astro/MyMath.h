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
// for r in [0, 360]), then the nearest whole degree j (exact too); sin and cos
// of j come from a table made at compile time, those of the rest, at most half
// a degree, from a short Taylor polynomial in radians, and the two are joined
// by angle addition. Within about 2 units in the last place for long double
// and for double. It is the engine's sine: the C library's extended-precision
// sine reduces every argument by multi-precision arithmetic above pi/4, and
// costs several times as much. Exact quadrants give exact results (sin 0, 90,
// 180, 270 are 0, 1, 0, -1; every zero is +0).
#pragma once

#include <limits>

namespace MyMath {

template <typename T> struct TSinCos { T Sin, Cos; };

namespace detail {

template <typename T>
inline constexpr T kRadiansPerDegree = static_cast<T>(3.141592653589793238462643383279502884L /
                                                      180.0L);

// sin and cos of 0, 1, ..., 45 degrees, from a long Taylor series in long
// double at compile time, rounded to the type.
template <typename T> struct TWholeDegrees {
    T Sin[46], Cos[46];
    constexpr TWholeDegrees() : Sin{}, Cos{} {
        for (int j = 0; j <= 45; ++j) {
            const long double x = j * kRadiansPerDegree<long double>;
            long double s = 0.0L;
            long double c = 0.0L;
            long double term = 1.0L; // x^n / n!
            for (int n = 0; n <= 30; ++n) {
                switch (n % 4) {
                case 0:
                    c += term;
                    break;
                case 1:
                    s += term;
                    break;
                case 2:
                    c -= term;
                    break;
                default:
                    s -= term;
                    break;
                }
                term = term * x / (n + 1);
            }
            Sin[j] = static_cast<T>(s);
            Cos[j] = static_cast<T>(c);
        }
    }
};

template <typename T> inline constexpr TWholeDegrees<T> kWholeDegrees{};

// sin y - y and cos y - 1 for |y| <= half a degree (0.0087 radian): terms up
// to y^7 and y^8 for long double, y^7 and y^6 for double; the first left out
// is below 1e-24 (1e-21) of the result.
template <typename T>
[[gnu::always_inline]] inline void SinCosOfRest(T y, T& sinMinusY, T& cosMinusOne) {
    const T y2 = y * y;
    sinMinusY = y * y2 * (T(-1.0L / 6) + y2 * (T(1.0L / 120) + y2 * T(-1.0L / 5040)));
    if constexpr (sizeof(T) > sizeof(double))
        cosMinusOne =
            y2 * (T(-0.5L) + y2 * (T(1.0L / 24) + y2 * (T(-1.0L / 720) + y2 * T(1.0L / 40320))));
    else
        cosMinusOne = y2 * (T(-0.5L) + y2 * (T(1.0L / 24) + y2 * T(-1.0L / 720)));
}

} // namespace detail

// Sine and cosine of r degrees, r in [0, 360]; anything else (NaN among it)
// gives NaN.
template <typename T> [[gnu::always_inline]] inline TSinCos<T> SinCosDegrees(T r) {
    if (!(r >= T(0) && r <= T(360))) {
        constexpr T nan = std::numeric_limits<T>::quiet_NaN();
        return {nan, nan};
    }
    // The nearest multiple of 90 degrees, without rounding: r - 90 k is exact.
    const int k = (r >= T(45)) + (r >= T(135)) + (r >= T(225)) + (r >= T(315));
    const T x = r - T(90) * static_cast<T>(k);
    // The nearest whole degree, |j| <= 45, and the rest, exact.
    // (Adding and taking away 1.5 * 2^(p-1), p the type's precision, rounds to
    // a whole number; the table index follows apart from the polynomial.)
    constexpr T kShift =
        T(1.5L) *
        T(std::numeric_limits<T>::radix == 2 ? (1ULL << (std::numeric_limits<T>::digits - 1)) : 0);
    const T whole = (x + kShift) - kShift;
    const T y = (x - whole) * detail::kRadiansPerDegree<T>;
    const int j = static_cast<int>(static_cast<double>(whole));
    const int a = j < 0 ? -j : j;
    const T sj = j < 0 ? -detail::kWholeDegrees<T>.Sin[a] : detail::kWholeDegrees<T>.Sin[a];
    const T cj = detail::kWholeDegrees<T>.Cos[a];
    T sinMinusY;
    T cosMinusOne;
    detail::SinCosOfRest(y, sinMinusY, cosMinusOne);
    // sin(j + y) = sin j cos y + cos j sin y, the small parts summed first.
    const T s = sj + (cj * y + (sj * cosMinusOne + cj * sinMinusY));
    const T co = cj + (cj * cosMinusOne - (sj * y + sj * sinMinusY));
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

// sin x / cos x, with the C library's sine and cosine. Kept for callers of
// the engine's API; the engine itself takes no tangent in radians.
long double Tan(long double x);

// The principal arc tangent, (-pi/2, pi/2), without the C library: |x| > 1
// is turned into 1/|x|, the nearest 64th c of what is left gives
// arctan x = arctan c + arctan((x - c) / (1 + x c)), the first from a table
// made at compile time, the second (|.| < 1/128) from five Taylor terms.
// Within about 3 units in the last place of long double; NaN gives NaN.
long double ArcTan(long double x);

// arctan(y / x), plus pi when x < 0 (x = 0 counts as non-negative); the result
// lies in [-pi/2, 3pi/2), reaching -pi/2 only for x = 0 and y < 0.
long double ArcTan2(long double y, long double x);

// arctan(x / sqrt(1 - x^2)), in [-pi/2, pi/2].
long double ArcSin(long double x);

// pi/2 - ArcSin(x), in [0, pi].
long double ArcCos(long double x);

} // namespace MyMath
