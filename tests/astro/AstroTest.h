// Helpers shared by the engine's tests.
#pragma once

#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

namespace astrotest {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The date-time value (continuous days since 1899-12-30 00:00) of a UT instant.
constexpr TimeFunc::TDateTime DateTime(int y, int m, int d, int hh = 0, int mm = 0,
                                       double ss = 0.0) {
    return static_cast<double>(DaysFromCivil(y, m, d) - DaysFromCivil(1899, 12, 30)) +
           (hh * 3600.0 + mm * 60.0 + ss) / 86400.0;
}

// The proleptic Gregorian month (1..12) of a date-time value.
inline int MonthOf(TimeFunc::TDateTime dt) {
    long z =
        static_cast<long>(dt >= 0 ? dt : dt - 1.0 + 1e-9) + DaysFromCivil(1899, 12, 30) + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    return static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
}

} // namespace astrotest

// A comparison with an outside reference value: its tolerance and its source.
#define EXPECT_REF(actual, expected, tolerance, source)                                            \
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),                        \
                static_cast<double>(tolerance))                                                    \
        << "reference: " << (source)
