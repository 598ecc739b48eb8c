// Every place-day the window offers, thinly: every 997th day from 1600 to 2999
// at latitudes from 89 S to 89 N, east and west of Greenwich. Every result is a
// number, and every transit, and every rise and set that differ from each
// other, lie within two days of the requested day. One test per latitude, so
// that CTest spreads them.

#include "AstroTest.h"

#include <cmath>
#include <string>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

const TDateTime kFirstDay = DateTime(1600, 1, 1);
const TDateTime kLastDay = DateTime(2999, 12, 31);
constexpr double kStep = 997.0;
constexpr double kLongitudes[] = {-18.07, 123.45}; // east and west of Greenwich

// A request at midday of a day; before 1899-12-30 the value counts down, so
// that the day's whole number (truncated toward zero) stays the day.
TDateTime Midday(TDateTime day) {
    return day >= 0 ? day + 0.5 : day - 0.5;
}

TEST(Sweep, DailyValuesAreFinite) {
    for (TDateTime day = kFirstDay; day <= kLastDay; day += kStep) {
        const TDateTime date = Midday(day);
        const long double illumination = CalcMoonIllumination(date);
        const long double distance = CalcMoonDistance(date);
        const long double sun = CalcSunDistance(date);
        ASSERT_TRUE(std::isfinite(illumination) && illumination >= 0 && illumination <= 1) << day;
        ASSERT_TRUE(std::isfinite(distance) && distance > 350000 && distance < 410000) << day;
        ASSERT_TRUE(std::isfinite(sun) && sun > 0.98 && sun < 1.02) << day;
    }
}

class SweepAtLatitude : public ::testing::TestWithParam<int> {};

TEST_P(SweepAtLatitude, EventsAreFiniteAndNearTheirDay) {
    const double lat = GetParam();
    for (TDateTime day = kFirstDay; day <= kLastDay; day += kStep) {
        const TDateTime date = Midday(day);
        for (const double lon : kLongitudes) {
            for (const bool isSun : {true, false}) {
                const TDateTime rise = CalcRiseSetTransit(isSun, 0, date, lat, lon);
                const TDateTime set = CalcRiseSetTransit(isSun, 1, date, lat, lon);
                const TDateTime transit = CalcRiseSetTransit(isSun, 2, date, lat, lon);
                const auto where = [&] {
                    return ::testing::Message()
                           << (isSun ? "Sun" : "Moon") << " day " << day << " lon " << lon;
                };
                ASSERT_TRUE(std::isfinite(rise) && std::isfinite(set) && std::isfinite(transit))
                    << where();
                ASSERT_LT(std::fabs(transit - day), 2.0) << where();
                if (rise != set) {
                    ASSERT_LT(std::fabs(rise - day), 2.0) << where();
                    ASSERT_LT(std::fabs(set - day), 2.0) << where();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Latitudes, SweepAtLatitude,
                         ::testing::Values(-89, -80, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20,
                                           30, 40, 50, 60, 70, 80, 89),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const int lat = info.param;
                             return (lat < 0 ? std::to_string(-lat) + "S"
                                             : std::to_string(lat) + "N");
                         });

} // namespace
