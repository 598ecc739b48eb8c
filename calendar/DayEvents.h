// The rise, set and transit of one body on one local day, picked from the
// engine's answers for whole UT days, and the small store of recent UT days
// that lets the calendar ask the engine once per place and UT day.
//
// The engine answers for the UT day that starts at 0 h UT: one rise, one set
// and one transit, in UT, as a continuous count of days (the instant k + f for
// UT day k, f usually in [0, 1); a day that holds no rise or set answers with
// the neighbouring day's, and a day on which the body does not cross the
// horizon answers rise == set). A local day, seen from UT, overlaps two UT days
// (three with the largest offsets), so its events come from the UT days before,
// at and after it.
#pragma once

#include "astro/TimeFunc.h"

#include <array>
#include <cstddef>

namespace NKDayEvents {

using TimeFunc::TDateTime;

// The engine's rise, set and transit of one body for one UT day: UT instants,
// continuous days (k + f, also for days before 1899-12-30).
struct TUtEvents {
    TDateTime Rise = 0, Set = 0, Transit = 0;
};

// The events of one body on one local day. An instant that happens is a
// date-time of the local day in the program's encoding (its day part is the
// local day, its time part the time of day, also before 1899-12-30); one that
// does not happen holds 00:00 of the local day.
struct TLocalEvents {
    TDateTime Rise = 0, Set = 0, Transit = 0;
    bool HasRise = false, HasSet = false, HasTransit = false;
};

// The events of local day `localDay` (a day number of the program's date-time,
// 0 = 1899-12-30) for a zone `offset` days east of Greenwich (hours / 24), from
// the engine's answers for the UT days localDay - 1, localDay and localDay + 1.
// A UT day whose rise equals its set gives neither. Each answer is moved to
// local time; the one whose local date is the day is the day's event. Where two
// answers fall on the day (a UT day that answers with its neighbour's event),
// the one that lies in its own UT day wins, then the earlier. No answer on the
// day: the day has no such event.
TLocalEvents LocalDayEvents(const std::array<TUtEvents, 3>& utDays, double localDay,
                            long double offset);

// A continuous instant (days since 1899-12-30 00:00 counted forward throughout)
// as the program's date-time, whose day part is the day and whose fraction,
// taken positive, the time of day.
TDateTime CalendarDateTime(long double instant);

// The values of the last N UT days asked for; a new day replaces the oldest.
template <class TValue, std::size_t N>
class TRecentDays {
public:
    const TValue* Find(double day) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (days_[i] == day)
                return &values_[i];
        return nullptr;
    }
    const TValue& Put(double day, const TValue& value) {
        const std::size_t i = next_;
        days_[i] = day;
        values_[i] = value;
        next_ = (next_ + 1) % N;
        if (count_ < N)
            ++count_;
        return values_[i];
    }
    void Clear() { count_ = next_ = 0; }

private:
    std::array<double, N> days_{};
    std::array<TValue, N> values_{};
    std::size_t count_ = 0, next_ = 0;
};

} // namespace NKDayEvents
