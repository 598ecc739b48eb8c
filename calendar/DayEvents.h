// The rises, sets and transits of one body on one local day.
//
// A local day [D 00:00, D+1 00:00) in a zone `offset` days east of Greenwich
// is the stretch of UT [D - offset, D + 1 - offset); the engine's search gives
// every event in it, and the day keeps them all, in zone time.
#pragma once

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <memory>
#include <vector>

namespace NKDayEvents {

using TimeFunc::TDateTime;

// The local day `localDay` (a day number of the program's date-time,
// 0 = 1899-12-30) of a zone `offset` days east, as continuous UT instants.
struct TUtInterval {
    TDateTime Start, End;
};
TUtInterval LocalDayInUt(double localDay, long double offset);

// A zone as the local day needs it: the offset in force at each instant. Its
// local day runs from its 00:00 to the next day's 00:00 by the zone's clocks,
// 23 or 25 hours on the days the clocks change, and every event is read in the
// offset in force at its own instant.
class TZone {
public:
    virtual ~TZone() = default;
    // Days east of Greenwich in force at a UT instant (continuous days).
    virtual long double OffsetAt(long double ut) const = 0;
    // The UT instant of a local wall-clock time (continuous days). A time the
    // clocks skip counts in the offset in force before the change (02:30 on
    // the spring day is 03:30 summer time); a time they show twice is its
    // first showing.
    virtual long double UtOf(long double local) const;
    // The stretch of UT of local day `localDay`.
    virtual TUtInterval DayInUt(double localDay) const;
    // The time of day, in days, that a UT instant of the local day shows.
    virtual double TimeOfDay(TDateTime ut, double localDay) const;
    // Whether the clocks show the wall time `wall` (continuous days), read in
    // `offset` (days east), also in another offset: a time of the hour they
    // repeat when they go back, the first showing in the offset before the
    // change and the second in the one after. A zone of one offset never does.
    bool ShowsTwice(long double wall, long double offset) const;
};

// A zone of one offset all year, `offset` days east.
class TFixedZone final : public TZone {
public:
    explicit TFixedZone(long double offset) : offset_(offset) {}
    // The offset of Recalculate's hours: timeZone / 24, exactly 0 for 0.
    static TFixedZone OfHours(double hours) {
        return TFixedZone(hours != 0 ? hours * (1.0L / 24) : 0);
    }
    long double OffsetAt(long double) const override { return offset_; }
    long double UtOf(long double local) const override { return local - offset_; }
    TUtInterval DayInUt(double localDay) const override { return LocalDayInUt(localDay, offset_); }
    double TimeOfDay(TDateTime ut, double localDay) const override {
        return ut - DayInUt(localDay).Start;
    }

private:
    long double offset_;
};

// TFixedZone::OfHours(hours) to hold and hand on.
std::shared_ptr<const TZone> FixedZoneOfHours(double hours);

// The events of one body on one local day. Every instant is a date-time of
// the local day in the program's encoding (its day part is the local day, its
// time part the time of day, also before 1899-12-30). Rise, Set and Transit
// are the first of their kind, or 00:00 of the day when the day has none; the
// lists hold every one, in time order.
struct TLocalEvents {
    TDateTime Rise = 0, Set = 0, Transit = 0;
    bool HasRise = false, HasSet = false, HasTransit = false;
    std::vector<TDateTime> Rises, Sets, Transits;
    // The same events as the engine gave them, UT instants in time order: the
    // k-th of a kind here is the k-th of its list above.
    std::vector<TimeFunc::TBodyEvent> Ut;

    // The list of one kind.
    const std::vector<TDateTime>& All(TimeFunc::TEventKind kind) const;
    // The UT instants of one kind, the k-th the one All(kind)[k] shows.
    std::vector<TDateTime> UtOf(TimeFunc::TEventKind kind) const;
};

// The local day's record from the engine's events in its UT interval (UT
// instants, continuous days), each event in the offset in force at its
// instant; events outside the interval are left out.
TLocalEvents LocalDayEvents(const std::vector<TimeFunc::TBodyEvent>& utEvents, double localDay,
                            const TZone& zone);
// The same, the local day's stretch of UT (zone.DayInUt(localDay)) known.
TLocalEvents LocalDayEvents(const std::vector<TimeFunc::TBodyEvent>& utEvents, double localDay,
                            const TZone& zone, const TUtInterval& ut);

// The program's date-time (its day part the day, its fraction, taken
// positive, the time of day) as a continuous instant: days since 1899-12-30
// 00:00 counted forward throughout.
long double ContinuousInstant(TDateTime dt);

} // namespace NKDayEvents
