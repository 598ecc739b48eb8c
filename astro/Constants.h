// Constants shared by the engine's modules, all at extended precision.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the engine computes with an 80-bit long double (64-bit mantissa)");

namespace TimeFunc::detail {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
inline constexpr long double kInvPi = 1.0L / kPi;
inline constexpr long double kInv360 = 1.0L / 360.0L;
inline constexpr long double kInv3600 = 1.0L / 3600.0L;
inline constexpr long double kInv36525 = 1.0L / 36525.0L;

// J2000.0, and the Julian Day of date-time 0 (1899-12-30 00:00): a date-time
// is a Julian Day less this.
inline constexpr long double kJ2000 = 2451545.0L;
inline constexpr long double kJdOfDateTimeZero = 2415018.5L;

// The engine's astronomical unit in kilometres, and its reciprocal.
inline constexpr long double kAstronomicalUnitKm = 149597869.0L;
inline constexpr long double kInvAstronomicalUnitKm = 1.0L / kAstronomicalUnitKm;
// The solar parallax, 8.794", in degrees: the parallax of a body at 1 AU.
inline constexpr long double kSolarParallax = 0.002442777777777777778L;

// The longitude of the ascending node of the Moon's mean orbit on the ecliptic,
// degrees, not reduced; t in Julian centuries from J2000.0 (Meeus chapter 22).
inline long double MoonNodeLongitude(long double t) {
    constexpr long double kInv450000 = 1.0L / 450000.0L;
    return 125.04452L + t * (-1934.136261L + t * (0.0020708L + t * kInv450000));
}

} // namespace TimeFunc::detail
