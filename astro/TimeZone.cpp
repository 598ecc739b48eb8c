// The time-zone bias in force now: the engine's one question to the operating
// system, behind a query that tests can replace.

#include "astro/TimeFunc.h"

#include <ctime>

namespace TimeFunc {

namespace {

// The local UT offset, in seconds east, of an instant; false when the C library
// cannot convert it.
bool OffsetAt(std::time_t instant, long& secondsEast) {
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return false;
    secondsEast = local.tm_gmtoff;
    return true;
}

// The UT offset, seconds east, at 12:00 local wall time of a day of a year.
bool OffsetOnDay(int year, int month, long& secondsEast) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t instant = std::mktime(&noon);
    if (instant == static_cast<std::time_t>(-1)) return false;
    return OffsetAt(instant, secondsEast);
}

TTimeZoneQuery& InstalledQuery() {
    static TTimeZoneQuery query;
    return query;
}

} // namespace

TTimeZoneState SystemTimeZoneState(std::time_t instant) {
    const TTimeZoneState failed{tziUnknown, 0, 0, 0};
    // The zone as TZ names it at this moment, not as it was first read.
    tzset();
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return failed;
    const int year = local.tm_year + 1900;
    long now = 0;
    long january = 0;
    long july = 0;
    if (!OffsetAt(instant, now) || !OffsetOnDay(year, 0, january) || !OffsetOnDay(year, 6, july))
        return failed;
    if (january == july) return failed; // no daylight rules
    // Standard time is the smaller offset (north and south of the equator alike),
    // daylight time the larger; the biases count the other way round, in minutes.
    const long standard = january < july ? january : july;
    const long daylight = january < july ? july : january;
    TTimeZoneState state{};
    state.Bias = static_cast<int>(-standard / 60);
    state.DaylightBias = static_cast<int>(-(daylight - standard) / 60);
    if (now == daylight) {
        state.InForce = tziDaylight;
        state.StandardBias = 0;
    } else {
        // Standard time, or a base offset that changed during the year: the bias
        // reports the offset in force now.
        state.InForce = tziStandard;
        state.StandardBias = static_cast<int>(-(now - standard) / 60);
    }
    return state;
}

TTimeZoneQuery SetTimeZoneQuery(TTimeZoneQuery query) {
    TTimeZoneQuery previous = std::move(InstalledQuery());
    InstalledQuery() = std::move(query);
    return previous; // empty when the default was in force
}

int GetTimeZoneBias() {
    const TTimeZoneQuery& query = InstalledQuery();
    const TTimeZoneState state = query ? query() : SystemTimeZoneState(std::time(nullptr));
    switch (state.InForce) {
    case tziStandard:
        return state.Bias + state.StandardBias;
    case tziDaylight:
        return state.Bias + state.DaylightBias;
    default:
        return 0;
    }
}

} // namespace TimeFunc
