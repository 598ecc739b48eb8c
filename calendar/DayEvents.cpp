#include "calendar/DayEvents.h"

#include "calendar/NKUtils.h"

#include <cmath>

namespace NKDayEvents {

using TimeFunc::TEventKind;

TUtInterval LocalDayInUt(double localDay, long double offset) {
    const long double day = localDay;
    return {static_cast<TDateTime>(day - offset), static_cast<TDateTime>(day + 1 - offset)};
}

const std::vector<TDateTime>& TLocalEvents::All(TEventKind kind) const {
    switch (kind) {
    case TEventKind::Rise: return Rises;
    case TEventKind::Set: return Sets;
    default: return Transits;
    }
}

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

long double ContinuousInstant(TDateTime dt) {
    return static_cast<long double>(NKUtils::DatePart(dt)) + NKUtils::TimePart(dt);
}

TLocalEvents LocalDayEvents(const std::vector<TimeFunc::TBodyEvent>& utEvents, double localDay,
                            long double offset) {
    const TUtInterval ut = LocalDayInUt(localDay, offset);
    TLocalEvents e;
    for (const TimeFunc::TBodyEvent& event : utEvents) {
        const TDateTime instant = event.Instant;
        if (instant < ut.Start || instant >= ut.End)
            continue;
        // The time of day counted from the day's own 00:00, kept below 24:00.
        double timeOfDay = instant - ut.Start;
        if (timeOfDay >= 1)
            timeOfDay = std::nextafter(1.0, 0.0);
        if (timeOfDay < 0)
            timeOfDay = 0;
        const TDateTime local = NKUtils::ComposeDateTime(localDay, timeOfDay);
        switch (event.Kind) {
        case TEventKind::Rise: e.Rises.push_back(local); break;
        case TEventKind::Set: e.Sets.push_back(local); break;
        case TEventKind::Transit: e.Transits.push_back(local); break;
        }
    }
    const TDateTime none = localDay; // 00:00 of the local day
    e.HasRise = !e.Rises.empty();
    e.HasSet = !e.Sets.empty();
    e.HasTransit = !e.Transits.empty();
    e.Rise = e.HasRise ? e.Rises.front() : none;
    e.Set = e.HasSet ? e.Sets.front() : none;
    e.Transit = e.HasTransit ? e.Transits.front() : none;
    return e;
}

} // namespace NKDayEvents
