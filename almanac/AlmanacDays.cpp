/*
 * Builds the list of events for each local day of a span at one place, in order of their UT
 * instants. ComputeDays goes day by day through the shared astro object, turns what it finds into
 * rows with AddEvents and sorts each day's rows. Moon phases take another path: they are searched
 * once for the whole span and dealt out by an index that moves forward with the days. TAlmanacZone
 * gives the bounds of the days and the offset stored with each row, and has to be valid before
 * ComputeDays is called.
 */
#include "almanac/AlmanacDays.h"

#include "astro/Phases.h"
#include "calendar/NKUtils.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace almanac {

namespace {

using NKDayEvents::TLocalEvents;
using TimeFunc::TEventKind;

// The zone's clock at a UT instant of a local day, kept on that day, as the
// day computation reads its events.
TDateTime LocalOf(TDateTime ut, double day, const NKDayEvents::TZone& zone) {
    double timeOfDay = zone.TimeOfDay(ut, day);
    if (timeOfDay >= 1)
        timeOfDay = std::nextafter(1.0, 0.0);
    if (timeOfDay < 0)
        timeOfDay = 0;
    return NKUtils::ComposeDateTime(day, timeOfDay);
}

// The rows of one body's (or one twilight depth's) events; kinds[k] is the
// row kind of the engine's event kind k (rise, set, transit). Twilight has
// no transit of its own: the Sun's is the body's row.
void AddEvents(std::vector<TEvent>& rows, const TLocalEvents& e, const TKind (&kinds)[3],
               const TAlmanacZone& zone, bool transits = true) {
    // Ut mixes the kinds, while All(kind) lists the local times of one kind, so the n-th UT event
    // of a kind is paired with the n-th local time of that kind. For rise, set, rise the indices
    // used are 0, 0 and 1.
    std::size_t seen[3] = {0, 0, 0};
    for (const TimeFunc::TBodyEvent& ut : e.Ut) {
        if (!transits && ut.Kind == TEventKind::Transit)
            continue;
        const auto k = static_cast<std::size_t>(ut.Kind);
        const std::vector<TDateTime>& local = e.All(ut.Kind);
        if (seen[k] >= local.size())
            continue;
        rows.push_back({kinds[k], ut.Instant, local[seen[k]++], zone.OffsetSecondsAt(ut.Instant), 0});
    }
}

TKind PhaseKind(TimeFunc::TPrincipalPhase phase) {
    switch (phase) {
    case TimeFunc::mpNewMoon: return TKind::NewMoon;
    case TimeFunc::mpFirstQuarter: return TKind::FirstQuarter;
    case TimeFunc::mpFullMoon: return TKind::FullMoon;
    default: return TKind::LastQuarter;
    }
}

} // namespace

const char* KindName(TKind kind) {
    // Indexed by the value of TKind, so the order here has to follow the enum; a kind added there
    // needs its name at the same position.
    static const char* const names[kKindCount] = {
        "illumination",      "distance",          "moonrise",      "moontransit",
        "moonset",           "sunrise",           "suntransit",    "sunset",
        "civil_dawn",        "civil_dusk",        "nautical_dawn", "nautical_dusk",
        "astronomical_dawn", "astronomical_dusk", "new_moon",      "first_quarter",
        "full_moon",         "last_quarter"};
    return names[static_cast<int>(kind)];
}

// The six twilight kinds take the default, so a new kind counts as twilight until it gets a case
// of its own.
unsigned GroupOf(TKind kind) {
    switch (kind) {
    case TKind::Illumination:
    case TKind::Distance: return gIllumination;
    case TKind::Moonrise:
    case TKind::MoonTransit:
    case TKind::Moonset: return gMoon;
    case TKind::Sunrise:
    case TKind::SunTransit:
    case TKind::Sunset: return gSun;
    case TKind::NewMoon:
    case TKind::FirstQuarter:
    case TKind::FullMoon:
    case TKind::LastQuarter: return gPhases;
    default: return gTwilight;
    }
}

TAlmanacZone TAlmanacZone::Iana(const QByteArray& id) {
    TAlmanacZone z;
    // Only a zone the database lists: the toolkit also reads a bare word
    // ("Mars") as a rule of a zone at Greenwich, which is no answer here.
    if (!QTimeZone::isTimeZoneIdAvailable(id))
        return z;
    auto iana = std::make_shared<const NKDayEvents::TIanaZone>(id);
    if (!iana->IsKnown())
        return z;
    z.name_ = QString::fromUtf8(id);
    // Both pointers share one object: zone_ serves the day computation, iana_ the offset in whole
    // seconds and the copying by id.
    z.iana_ = iana;
    z.zone_ = iana;
    return z;
}

// iana_ stays null, which is how OffsetSecondsAt and Copy recognise a fixed zone. The zone object
// is made from hours, 19800 s as 5.5, and the whole seconds are kept beside it for the rows.
TAlmanacZone TAlmanacZone::Fixed(int offsetSeconds) {
    TAlmanacZone z;
    z.name_ = OffsetName(offsetSeconds);
    z.fixedSeconds_ = offsetSeconds;
    z.zone_ = NKDayEvents::FixedZoneOfHours(offsetSeconds / 3600.0);
    return z;
}

QString TAlmanacZone::OffsetName(int offsetSeconds) {
    return offsetSeconds == 0 ? QStringLiteral("UTC") : OffsetText(offsetSeconds);
}

QString TAlmanacZone::OffsetText(int offsetSeconds) {
    // The sign is taken apart from the digits, so an offset of less than an hour west keeps its
    // minus: -1172 gives 0 h, 19 min and 32 s, written -00:19:32.
    const int a = std::abs(offsetSeconds);
    QString text = QStringLiteral("%1%2:%3")
                       .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(a / 3600, 2, 10, QLatin1Char('0'))
                       .arg(a / 60 % 60, 2, 10, QLatin1Char('0'));
    // Zones of the tz database kept local mean time, to the second, before
    // they took standard time.
    if (a % 60 != 0)
        text += QStringLiteral(":%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    return text;
}

TAlmanacZone TAlmanacZone::Copy() const {
    if (iana_)
        return Iana(iana_->Id());
    return zone_ ? Fixed(fixedSeconds_) : TAlmanacZone();
}

int TAlmanacZone::OffsetSecondsAt(long double ut) const {
    return iana_ ? iana_->OffsetSecondsAt(ut) : fixedSeconds_;
}

std::vector<TDay> ComputeDays(const TPlace& place, double firstDay, double lastDay,
                              unsigned groups, NKDayEvents::TDayAstro& astro) {
    // The place as the window's calendar holds one: single precision, west positive.
    astro.SetPlace(static_cast<float>(place.Latitude), static_cast<float>(-place.Longitude));
    const NKDayEvents::TZone& zone = place.Zone.Zone();
    std::vector<TDay> days;
    // Checked before the day count below, which could be negative here and must not become a size.
    if (lastDay < firstDay)
        return days;
    days.reserve(static_cast<std::size_t>(lastDay - firstDay + 1));

    std::vector<TimeFunc::TPrincipalPhaseInstant> phases;
    if (groups & gPhases)
        phases = TimeFunc::CalcMoonPhases(zone.DayInUt(firstDay).Start, zone.DayInUt(lastDay).End);
    std::size_t nextPhase = 0;

    static constexpr TKind kMoon[3] = {TKind::Moonrise, TKind::Moonset, TKind::MoonTransit};
    static constexpr TKind kSun[3] = {TKind::Sunrise, TKind::Sunset, TKind::SunTransit};
    // Row k belongs to depth k of the twilight result. The third entry of a row just fills the
    // array, since AddEvents is told to skip transits for these.
    static constexpr TKind kTwilight[3][3] = {
        {TKind::CivilDawn, TKind::CivilDusk, TKind::CivilDusk},
        {TKind::NauticalDawn, TKind::NauticalDusk, TKind::NauticalDusk},
        {TKind::AstronomicalDawn, TKind::AstronomicalDusk, TKind::AstronomicalDusk}};

    const bool needDay = (groups & (gMoon | gSun | gTwilight | gIllumination)) != 0;
    for (double d = firstDay; d <= lastDay; d += 1) {
        TDay out;
        out.Day = d;
        NKDayEvents::TDayAstro::TDay day;
        if (needDay) {
            day = astro.ComputeDay(d, zone);
        } else {
            // Phases alone need no more than the bounds of the day, so the day computation is
            // spared.
            day.Day = d;
            day.Ut = zone.DayInUt(d);
        }
        if (groups & gIllumination) {
            const int offset = place.Zone.OffsetSecondsAt(day.Ut.Start);
            out.Events.push_back({TKind::Illumination, day.Ut.Start, d, offset,
                                  static_cast<double>(day.MoonIllumination * 100)});
            out.Events.push_back({TKind::Distance, day.Ut.Start, d, offset,
                                  static_cast<double>(day.MoonDistance)});
        }
        if (groups & gMoon)
            AddEvents(out.Events, day.Moon, kMoon, place.Zone);
        if (groups & gSun)
            AddEvents(out.Events, day.Sun, kSun, place.Zone);
        if (groups & gTwilight) {
            // The twilight searches give rises (dawns) and sets (dusks) only.
            const auto twilight = astro.Twilight(day, zone);
            for (std::size_t k = 0; k < twilight.size(); ++k)
                AddEvents(out.Events, twilight[k], kTwilight[k], place.Zone, false);
        }
        // A day runs up to but not including its end, so a phase exactly at midnight belongs to
        // the day that begins then. The index is not reset between days, which relies on the
        // phases coming in time order.
        for (; nextPhase < phases.size() && phases[nextPhase].Instant < day.Ut.End; ++nextPhase) {
            const TDateTime ut = phases[nextPhase].Instant;
            if (ut < day.Ut.Start)
                continue;
            out.Events.push_back({PhaseKind(phases[nextPhase].Phase), ut, LocalOf(ut, d, zone),
                                  place.Zone.OffsetSecondsAt(ut), 0});
        }
        // Stable, so rows at the same instant keep the order they were added in, and illumination
        // and distance stay ahead of an event at the day's very start.
        std::stable_sort(out.Events.begin(), out.Events.end(),
                         [](const TEvent& a, const TEvent& b) { return a.Ut < b.Ut; });
        days.push_back(std::move(out));
    }
    return days;
}

} // namespace almanac
