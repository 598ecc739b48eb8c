// Trigonometry in radians at extended precision, the base of the engine's
// degree routines (PlainTimeFunc).
//
// Domain edges, where the plain formulas would divide by zero or take the root
// of a negative number, are settled so that every result is a number:
//   ArcTan2 (y, 0): +pi/2 for y > 0, -pi/2 for y < 0, 0 for y = 0;
//   ArcSin (x), |x| >= 1: +-pi/2 with the sign of x (rounding can carry the
//   sine of an altitude a little past 1; the nearest angle is the answer);
//   ArcCos follows from ArcSin.
// A NaN argument gives NaN.
#pragma once

namespace PlainMyMath {

// sin x / cos x.
long double Tan(long double x);

// arctan(y / x), plus pi when x < 0 (x = 0 counts as non-negative); the result
// lies in [-pi/2, 3pi/2), reaching -pi/2 only for x = 0 and y < 0.
long double ArcTan2(long double y, long double x);

// arctan(x / sqrt(1 - x^2)), in [-pi/2, pi/2].
long double ArcSin(long double x);

// pi/2 - ArcSin(x), in [0, pi].
long double ArcCos(long double x);

} // namespace PlainMyMath
