// The time-zone bias and the shift from UT to local time.

#include "AstroTest.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace TimeFunc;

// Sets TZ for one test and puts back what was there (the suite runs with TZ=UTC).
class ScopedTz {
public:
    explicit ScopedTz(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTz() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    std::optional<std::string> previous_;
};

// The Unix time of a UT instant.
std::time_t UnixTime(int y, int m, int d, int hh) {
    return static_cast<std::time_t>(astrotest::DaysFromCivil(y, m, d)) * 86400 + hh * 3600;
}

int BiasAt(const char* zone, std::time_t instant) {
    ScopedTz tz(zone);
    ScopedTimeZoneQuery query([instant] { return SystemTimeZoneState(instant); });
    return GetTimeZoneBias();
}

TEST(TimeZoneBias, FromTheTzDatabaseAtAnInstant) {
    struct Case {
        const char* zone;
        std::time_t instant;
        int bias;
    };
    const Case cases[] = {
        {"Europe/Stockholm", UnixTime(2025, 7, 15, 12), -120},
        {"Europe/Stockholm", UnixTime(2025, 1, 15, 12), -60},
        {"America/New_York", UnixTime(2025, 7, 15, 12), 240},
        {"America/New_York", UnixTime(2025, 12, 15, 12), 300},
        {"Australia/Sydney", UnixTime(2025, 1, 15, 12), -660}, // southern summer
        {"Australia/Sydney", UnixTime(2025, 7, 15, 12), -600},
        {"Europe/Dublin", UnixTime(2025, 7, 15, 12), -60},
        {"Europe/Dublin", UnixTime(2025, 1, 15, 12), 0},
        // No daylight rules: the bias is 0 whatever the zone's base offset.
        {"Asia/Tokyo", UnixTime(2025, 7, 15, 12), 0},
        {"Asia/Kolkata", UnixTime(2025, 1, 15, 12), 0},
        {"UTC", UnixTime(2025, 7, 15, 12), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BiasAt(c.zone, c.instant), c.bias) << c.zone << " at " << c.instant;
}

TEST(TimeZoneBias, ReportsBaseAndDaylightParts) {
    ScopedTz tz("Europe/Stockholm");
    const TTimeZoneState summer = SystemTimeZoneState(UnixTime(2025, 7, 15, 12));
    EXPECT_EQ(summer.InForce, tziDaylight);
    EXPECT_EQ(summer.Bias, -60);
    EXPECT_EQ(summer.DaylightBias, -60);
    const TTimeZoneState winter = SystemTimeZoneState(UnixTime(2025, 1, 15, 12));
    EXPECT_EQ(winter.InForce, tziStandard);
    EXPECT_EQ(winter.Bias + winter.StandardBias, -60);
}

TEST(TimeZoneBias, DefaultQueryReadsTzAtTheCall) {
    // The zone changes under the running program; a zone without daylight
    // rules gives 0 at any instant, one with a fixed POSIX rule set never does.
    {
        ScopedTz tz("Asia/Tokyo");
        EXPECT_EQ(GetTimeZoneBias(), 0);
    }
    {
        ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
        const int bias = GetTimeZoneBias();
        EXPECT_TRUE(bias == -60 || bias == -120) << bias;
    }
}

TEST(TimeZoneBias, FollowsTheStateInForce) {
    struct Case {
        TTimeZoneState state;
        int bias;
    };
    const Case cases[] = {
        {{tziDaylight, -60, 0, -60}, -120}, {{tziStandard, -60, 0, -60}, -60},
        {{tziStandard, 300, 0, -60}, 300},  {{tziUnknown, -540, 0, 0}, 0}, // no daylight rules
        {{tziUnknown, -60, 0, -60}, 0},                                    // the query failed
    };
    for (const Case& c : cases) {
        ScopedTimeZoneQuery query(c.state);
        EXPECT_EQ(GetTimeZoneBias(), c.bias) << int{c.state.InForce};
    }
}

TEST(UniversalToLocal, ShiftsByTheBiasInForceNowEvenForAWinterDate) {
    ScopedTimeZoneQuery query(TTimeZoneState{tziDaylight, -60, 0, -60});
    const TDateTime winter = astrotest::DateTime(2025, 1, 10, 6);
    EXPECT_NEAR(UniversalToLocal(winter), astrotest::DateTime(2025, 1, 10, 8), 1e-9);
}

TEST(ScopedTimeZoneQuery, PutsBackThePreviousQuery) {
    ScopedTimeZoneQuery outer(TTimeZoneState{tziStandard, 120, 0, -60});
    {
        ScopedTimeZoneQuery inner(TTimeZoneState{tziDaylight, -60, 0, -60});
        EXPECT_EQ(GetTimeZoneBias(), -120);
    }
    EXPECT_EQ(GetTimeZoneBias(), 120);
}

} // namespace
