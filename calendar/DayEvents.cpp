#include "calendar/DayEvents.h"

#include "calendar/NKUtils.h"

#include <algorithm>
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

std::vector<TDateTime> TLocalEvents::UtOf(TEventKind kind) const {
    std::vector<TDateTime> instants;
    for (const TimeFunc::TBodyEvent& event : Ut)
        if (event.Kind == kind)
            instants.push_back(event.Instant);
    return instants;
}

long double ContinuousInstant(TDateTime dt) {
    return static_cast<long double>(NKUtils::DatePart(dt)) + NKUtils::TimePart(dt);
}

long double TZone::UtOf(long double local) const {
    // The offsets a day before and a day after the wall time bracket any
    // change of the clocks near it; each that maps back onto itself is a
    // reading of the wall time.
    const long double before = OffsetAt(local - 1), after = OffsetAt(local + 1);
    if (before == after) // no change of the clocks near it
        return local - before;
    const bool beforeHolds = OffsetAt(local - before) == before;
    const bool afterHolds = OffsetAt(local - after) == after;
    if (beforeHolds && afterHolds)
        return local - std::max(before, after); // shown twice: the first showing
    if (afterHolds && !beforeHolds)
        return local - after;
    // Read in the offset before the change, also where the clocks skipped it.
    return local - before;
}

bool TZone::ShowsTwice(long double wall, long double offset) const {
    // The offsets a day either side of the instant are the ones a change of
    // the clocks near it goes between; the wall time is shown in another of
    // them when that offset is in force at the instant it would stand for.
    const long double ut = wall - offset;
    for (const long double other : {OffsetAt(ut - 1), OffsetAt(ut + 1)})
        if (other != offset && OffsetAt(wall - other) == other)
            return true;
    return false;
}

TUtInterval TZone::DayInUt(double localDay) const {
    const long double day = localDay;
    return {static_cast<TDateTime>(UtOf(day)), static_cast<TDateTime>(UtOf(day + 1))};
}

double TZone::TimeOfDay(TDateTime ut, double localDay) const {
    return static_cast<double>(ut + OffsetAt(ut) - static_cast<long double>(localDay));
}

std::shared_ptr<const TZone> FixedZoneOfHours(double hours) {
    return std::make_shared<const TFixedZone>(TFixedZone::OfHours(hours));
}

TLocalEvents LocalDayEvents(const std::vector<TimeFunc::TBodyEvent>& utEvents, double localDay,
                            const TZone& zone) {
    return LocalDayEvents(utEvents, localDay, zone, zone.DayInUt(localDay));
}

TLocalEvents LocalDayEvents(const std::vector<TimeFunc::TBodyEvent>& utEvents, double localDay,
                            const TZone& zone, const TUtInterval& ut) {
    TLocalEvents e;
    for (const TimeFunc::TBodyEvent& event : utEvents) {
        const TDateTime instant = event.Instant;
        if (instant < ut.Start || instant >= ut.End)
            continue;
        // The time of day the clocks show, kept below 24:00.
        double timeOfDay = zone.TimeOfDay(instant, localDay);
        if (timeOfDay >= 1)
            timeOfDay = std::nextafter(1.0, 0.0);
        if (timeOfDay < 0)
            timeOfDay = 0;
        const TDateTime local = NKUtils::ComposeDateTime(localDay, timeOfDay);
        e.Ut.push_back(event);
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
