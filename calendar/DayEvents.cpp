#include "calendar/DayEvents.h"

#include "calendar/NKUtils.h"

#include <cmath>

namespace NKDayEvents {

namespace {

struct TPick {
    bool Found = false;
    bool OwnDay = false; // the answer lies in the UT day that gave it
    long double Local = 0;
};

// One event of the local day from the three UT days' answers; `member` picks
// rise, set or transit, `crossing` tells that the event is a horizon crossing.
TPick Pick(const std::array<TUtEvents, 3>& utDays, TDateTime TUtEvents::*member, bool crossing,
           double localDay, long double offset) {
    TPick best;
    for (std::size_t i = 0; i < utDays.size(); ++i) {
        const TUtEvents& ut = utDays[i];
        if (crossing && ut.Rise == ut.Set)
            continue; // the body does not cross the horizon that UT day
        const long double instant = ut.*member;
        const long double local = instant + offset;
        if (std::floor(local) != localDay)
            continue;
        const double utDay = localDay - 1 + static_cast<double>(i);
        const bool own = std::floor(instant) == utDay;
        if (!best.Found || (own && !best.OwnDay) || (own == best.OwnDay && local < best.Local))
            best = {true, own, local};
    }
    return best;
}

} // namespace

TDateTime CalendarDateTime(long double instant) {
    if (instant >= 0)
        return static_cast<TDateTime>(instant);
    double day = static_cast<double>(std::floor(instant));
    double time = static_cast<double>(instant - day);
    if (time >= 1) { // rounded up to the next midnight
        day += 1;
        time = 0;
    }
    return NKUtils::ComposeDateTime(day, time);
}

TLocalEvents LocalDayEvents(const std::array<TUtEvents, 3>& utDays, double localDay,
                            long double offset) {
    const TDateTime none = localDay; // 00:00 of the local day
    const TPick rise = Pick(utDays, &TUtEvents::Rise, true, localDay, offset);
    const TPick set = Pick(utDays, &TUtEvents::Set, true, localDay, offset);
    const TPick transit = Pick(utDays, &TUtEvents::Transit, false, localDay, offset);
    TLocalEvents e;
    e.HasRise = rise.Found;
    e.HasSet = set.Found;
    e.HasTransit = transit.Found;
    e.Rise = rise.Found ? CalendarDateTime(rise.Local) : none;
    e.Set = set.Found ? CalendarDateTime(set.Local) : none;
    e.Transit = transit.Found ? CalendarDateTime(transit.Local) : none;
    return e;
}

} // namespace NKDayEvents
