// The almanac's days: for a place and a zone, every event of each local day
// in a span of days, as the window's calendar computes them (the one day
// computation, NKDayEvents::TDayAstro), with the UT instant of each event and
// the offset in force at it.
//
// Conventions at the boundary:
//  - a place is latitude degrees north and longitude degrees EAST, as the
//    user gives them; the day computation takes them single precision, as the
//    window's calendar holds a place, with longitude west positive;
//  - local days are day numbers of the program's date-time (0 = 1899-12-30);
//  - instants are UT date-times (continuous days); offsets whole seconds east.
#pragma once

#include "astro/TimeFunc.h"
#include "calendar/DayAstro.h"
#include "calendar/DayEvents.h"
#include "calendar/IanaZone.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace almanac {

using TimeFunc::TDateTime;

// The kinds of row, in the order a day lists events that fall on the same second.
enum class TKind : std::uint8_t {
    Illumination,
    Distance,
    Moonrise,
    MoonTransit,
    Moonset,
    Sunrise,
    SunTransit,
    Sunset,
    CivilDawn,
    CivilDusk,
    NauticalDawn,
    NauticalDusk,
    AstronomicalDawn,
    AstronomicalDusk,
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
};
inline constexpr int kKindCount = 18;

// The name a kind has in CSV and JSON: "moonrise", "civil_dawn", "full_moon".
const char* KindName(TKind kind);

// The groups of kinds that --events selects.
enum TGroup : unsigned {
    gMoon = 1,         // moonrise, moontransit, moonset
    gSun = 2,          // sunrise, suntransit, sunset
    gTwilight = 4,     // the dawns and dusks of civil, nautical and astronomical twilight
    gPhases = 8,       // new moon, first quarter, full moon, last quarter
    gIllumination = 16, // the illuminated percentage and the distance at 00:00
    gAll = 31,
};
unsigned GroupOf(TKind kind);

// A zone as the almanac names it: a tz database zone, or a fixed offset.
class TAlmanacZone {
public:
    // A zone of the tz database by its name; IsValid false for a name the
    // system's database does not know.
    static TAlmanacZone Iana(const QByteArray& id);
    // A fixed offset, whole seconds east of Greenwich; the same zone as the
    // window's for those hours (NKDayEvents::FixedZoneOfHours).
    static TAlmanacZone Fixed(int offsetSeconds);
    // The offset as "+01:00", "-03:30", "+05:45"; "UTC" for 0.
    static QString OffsetName(int offsetSeconds);
    // The offset as ISO 8601 writes it after a time: "+01:00", "+00:00", and
    // the seconds too where there are any ("+00:53:28", local mean time).
    static QString OffsetText(int offsetSeconds);

    bool IsValid() const { return zone_ != nullptr; }
    // The same zone in objects of its own, for another thread: the toolkit's
    // zone object is not for use from two threads at once.
    TAlmanacZone Copy() const;
    // "Europe/Stockholm", "+01:00", "UTC".
    QString Name() const { return name_; }
    const NKDayEvents::TZone& Zone() const { return *zone_; }
    std::shared_ptr<const NKDayEvents::TZone> Shared() const { return zone_; }
    // The offset in force at a UT instant, whole seconds east.
    int OffsetSecondsAt(long double ut) const;

private:
    QString name_;
    std::shared_ptr<const NKDayEvents::TZone> zone_;
    std::shared_ptr<const NKDayEvents::TIanaZone> iana_; // set for a tz database zone
    int fixedSeconds_ = 0;
};

struct TPlace {
    QString Name;          // empty for a place given by coordinates alone
    double Latitude = 0;   // degrees north
    double Longitude = 0;  // degrees EAST
    TAlmanacZone Zone;
};

// One row of a day.
struct TEvent {
    TKind Kind;
    TDateTime Ut = 0;      // the instant, UT
    TDateTime Local = 0;   // the same on the zone's clock: day part the local day
    int OffsetSeconds = 0; // the offset in force at the instant
    double Value = 0;      // illumination: percent; distance: km; else 0
};

struct TDay {
    double Day = 0;             // local day number
    std::vector<TEvent> Events; // in time order; illumination and distance at 00:00 first
};

// Every local day from firstDay to lastDay (inclusive) at the place, the
// kinds of the groups asked for. Throws TimeFunc::E_OutOfAlgorithRange for
// days outside the engine's range. `astro` keeps what the searches sampled;
// one per thread.
std::vector<TDay> ComputeDays(const TPlace& place, double firstDay, double lastDay,
                              unsigned groups, NKDayEvents::TDayAstro& astro);

} // namespace almanac
