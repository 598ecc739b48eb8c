// The exact local times of the Moon's principal phases, as the window shows
// them beside its mean-phase days: the tooltips of the phase-date labels
// ("Fullmåne 24 dec 2026 02:28") and the second line of the notification-area
// tip ("87% · fullmåne 24 dec 02:28").
//
// Instants come from the engine in UT (the book's dynamical instants less
// Delta T); local time is UT + the zone's offset in force at the instant
// (EAST of Greenwich, summer time and half hour included): one offset all
// year for the fixed zones, the tz database's for the system's zone. Times are
// rounded to the nearest minute, and a phase belongs to the month of its
// rounded local date.
#pragma once

#include "astro/Phases.h"
#include "calendar/DayEvents.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orbelin {

// "Nymåne", "Första kvarteret", "Fullmåne", "Sista kvarteret".
QString PhaseName(TimeFunc::TPrincipalPhase phase);

// A UT instant as local date and time: "24 dec 2026 02:29", or without the
// year, "24 dec 02:29"; a time the zone's clocks show twice, on the night they
// go back, with the offset it stands in: "25 okt 2026 02:29 (+2)". Empty when
// the date lies outside the calendar's years.
QString LocalPhaseTime(TimeFunc::TDateTime ut, const NKDayEvents::TZone& zone, bool withYear);

// The phases whose local date falls in the month, each in the offset in force
// at it, as "<name> <date and time>", of each kind in the order of time and
// indexed by TPrincipalPhase. Empty outside the engine's range. The days of
// the month's phase-date rows (rowDays, by TPrincipalPhase) come from the mean
// lunar month: a day whose nearest phase of its kind falls in the month before
// or after adds that phase, in time order with the rest ("1, 29" in January
// 2027's last-quarter row: 30 December and 29 January).
std::array<QStringList, 4> MonthPhaseLines(int year, int month, const NKDayEvents::TZone& zone,
                                           const std::array<std::vector<int>, 4>& rowDays);

// The notification-area tip for a day: "Orbelin", then on a second line the
// illuminated percentage and the next new or full moon after the local day's
// start (00:00 in the zone), whichever comes first: "Orbelin\n87% · fullmåne
// 24 dec 02:28". Just "Orbelin" outside the engine's range. At most 36
// characters, 45 with the offset of a repeated hour ("(+13:45)"), well within
// the 63 the notification area takes.
//
// `kept` holds the next new and full moon found for an earlier tip: every
// instant from the one they were found after up to the phase itself has that
// phase next, so that stepping through the days of a half lunation finds
// each once.
class NextPhases {
public:
    // The first phase of the kind strictly after `after`, as TimeFunc::CalcNextMoonPhase.
    TimeFunc::TPrincipalPhaseInstant After(TimeFunc::TDateTime after, TimeFunc::TPrincipalPhase phase);

private:
    struct Kept {
        bool known = false;
        TimeFunc::TDateTime from = 0; // the instant the phase was found after
        TimeFunc::TPrincipalPhaseInstant next{};
    };
    std::array<Kept, 4> kept_{};
};
QString TrayTip(int year, int month, int day, int percent, const NKDayEvents::TZone& zone);
QString TrayTip(int year, int month, int day, int percent, const NKDayEvents::TZone& zone,
                NextPhases& kept);

} // namespace orbelin
