// Clock times as the program writes them in a zone whose clocks go back: the
// hour they repeat is shown twice, and a time in it carries the offset it
// stands in ("02:31:56 (+2)" the first time, "02:31:56 (+1)" the second),
// in the window's time labels, their tooltips, the phase rows' tooltips and
// the tip of the notification area, and in the almanac's text table alike.
#pragma once

#include "astro/TimeFunc.h"
#include "calendar/DayEvents.h"

#include <QString>

namespace orbelin {

// A zone offset as the window writes it, whole seconds EAST of Greenwich in,
// signed hours out, with minutes (and seconds) where it has them, as the zone
// list writes its whole hours: "+2", "-5", "+0", "+5:45", "-3:30".
QString OffsetText(int secondsEast);

// `time`, the text of the clock time that the UT instant `ut` shows in `zone`
// (its wall time `wall` as the text writes it, continuous days, in the offset
// in force at `ut`), followed by that offset when the zone's clocks show that
// wall time twice: "02:31:56 (+2)". Any other time as it stands.
QString ClockTimeText(const QString& time, long double wall, TimeFunc::TDateTime ut,
                      const NKDayEvents::TZone& zone);

} // namespace orbelin
