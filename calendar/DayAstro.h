// TDayAstro: what happens on one local day at one place, in a zone: the
// rises, sets and transits of the Moon and the Sun, the Sun's twilight, the
// Moon's illuminated fraction at the day's 00:00 and its phase class, the
// distances of both bodies, and the Moon's principal phases of the day. The
// calendar's record and the command-line almanac both come from here, so that
// they give the same numbers; it needs no widget and no display.
//
// Conventions at the boundary:
//  - date-times are TimeFunc::TDateTime (days since 1899-12-30, fraction = time
//    of day); a local date-time is the zone's clock, a UT one continuous days;
//  - latitude degrees north positive, longitude degrees WEST positive (9 E is -9);
//  - a zone gives the offset in force at each instant (NKDayEvents::TZone).
//
// The object keeps the searches' sampled positions and the events of the last
// few local days' stretches of UT for its place, so that walking from day to
// day, or changing the zone, costs little; a change of place drops them. What
// is kept never changes a result: it is found again the same. Not safe to
// share between threads; give each thread its own.
#pragma once

#include "astro/EventSearch.h"
#include "astro/Phases.h"
#include "astro/Recent.h"
#include "astro/TimeFunc.h"
#include "calendar/DayEvents.h"

#include <array>
#include <cstdint>
#include <vector>

namespace NKDayEvents {

// The phase of a day as the calendar gives it, from the smallest hourly
// illuminated fractions of the day and its neighbours: the one day around
// each new moon and each full moon, and the days between. (The engine's
// principal phases, TimeFunc::TPrincipalPhase, are instants; 1 is the first
// quarter there.)
enum TDayPhase : std::uint8_t {
    dpNewMoonDay = 0,
    dpWaxing = 1,
    dpFullMoonDay = 2,
    dpWaning = 3,
};

class TDayAstro {
public:
    using TDateTime = TimeFunc::TDateTime;

    // Civil, nautical and astronomical twilight: the Sun's centre at 6, 12 and
    // 18 degrees below the horizon (depth 0, 1, 2).
    static constexpr int kTwilightDepths = 3;
    static long double TwilightAltitude(int depth) { return -6.0L * (depth + 1); }

    // One local day.
    struct TDay {
        double Day = 0;    // the local day number (0 = 1899-12-30)
        TUtInterval Ut;    // its stretch of UT, 00:00 to the next 00:00 by the zone's clocks
        TDateTime At = 0;  // the UT instant at which the distances are taken
        long double MoonDistance = 0;     // km
        long double SunDistance = 0;      // km
        long double MoonIllumination = 0; // 0..1, at 00:00 of the local day
        std::uint8_t MoonPhase = 0;       // a TDayPhase
        TLocalEvents Moon, Sun;           // each event read in the offset in force at it
    };

    TDayAstro();

    // The place, degrees north and degrees west. A different place drops what
    // is kept for the one before.
    void SetPlace(long double latitude, long double longitude);
    long double Latitude() const { return latitude_; }
    long double Longitude() const { return longitude_; }

    // The local day of `localClock` (a date-time on the zone's clock: its day
    // part is the local day) with the distances taken at that clock time.
    TDay Compute(TDateTime localClock, const TZone& zone);
    // The local day `localDay` with the distances at its 00:00.
    TDay ComputeDay(double localDay, const TZone& zone) { return Compute(localDay, zone); }

    // The Sun's twilight of a computed day (the rises are the dawns, the sets
    // the dusks); a day on which the Sun does not reach a depth has none.
    std::array<TLocalEvents, kTwilightDepths> Twilight(const TDay& day, const TZone& zone);

    // The Moon's principal phases whose instants fall in the day's stretch of
    // UT, in time order. Throws TimeFunc::E_OutOfAlgorithRange outside the
    // engine's lunations.
    static std::vector<TimeFunc::TPrincipalPhaseInstant> Phases(const TDay& day);

    // The smallest illuminated fraction of 24 hourly samples (0 h .. 23 h) of
    // date's day.
    static long double DailyMinIllumination(TDateTime date);

    // How many UT days' positions the rise, set and transit searches have
    // taken since creation (a change of place drops the kept days), and the
    // twilight searches (which serve every place and keep theirs).
    int RiseSetDaysComputed() const { return riseSetDaysDropped_ + moonSearch_.DaysSampled(); }
    int TwilightDaysComputed() const;

private:
    struct TIntervalEvents {
        std::vector<TimeFunc::TBodyEvent> Moon, Sun;
        std::array<std::vector<TimeFunc::TBodyEvent>, kTwilightDepths> Twilight;
        bool HasTwilight = false;
    };
    struct TIntervalKey {
        TDateTime Start = 0, End = 0;
        friend bool operator==(const TIntervalKey&, const TIntervalKey&) = default;
    };
    // The events of a local day's stretch of UT at the place, kept by that stretch.
    TIntervalEvents& EventsOf(const TUtInterval& ut);
    long double MinIlluminationOf(double day);

    long double latitude_ = 0, longitude_ = 0;
    static constexpr std::size_t kRecentDays = 8;
    TimeFunc::TEventSearch moonSearch_{TimeFunc::TBody::Moon};
    TimeFunc::TEventSearch sunSearch_{TimeFunc::TBody::Sun};
    std::array<TimeFunc::TEventSearch, kTwilightDepths> twilightSearch_;
    TimeFunc::TRecent<TIntervalKey, TIntervalEvents, 4> recentIntervals_;
    TimeFunc::TRecent<double, long double, kRecentDays> recentMinIllumination_;
    int riseSetDaysDropped_ = 0;
};

} // namespace NKDayEvents
