// Trigonometry in radians at extended precision, the base of the engine's
// degree routines (TimeFunc). Domain edges: see MyMath.cpp.
#pragma once

namespace MyMath {

long double Tan(long double x);
// arctan(y / x), plus pi when x < 0; the result lies in (-pi/2, 3pi/2).
long double ArcTan2(long double y, long double x);
long double ArcSin(long double x);
long double ArcCos(long double x);

} // namespace MyMath
