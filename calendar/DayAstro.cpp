#include "calendar/DayAstro.h"

#include "astro/Constants.h"
#include "calendar/NKUtils.h"

namespace NKDayEvents {

namespace {

// Kilometres per astronomical unit, as the Sun's distance is shown.
constexpr long double kKmPerAu = TimeFunc::detail::kAstronomicalUnitKm;

} // namespace

TDayAstro::TDayAstro()
    : twilightSearch_{
          TimeFunc::TEventSearch(TimeFunc::TBody::Sun, TimeFunc::SunCentreAt(TwilightAltitude(0))),
          TimeFunc::TEventSearch(TimeFunc::TBody::Sun, TimeFunc::SunCentreAt(TwilightAltitude(1))),
          TimeFunc::TEventSearch(TimeFunc::TBody::Sun, TimeFunc::SunCentreAt(TwilightAltitude(2)))} {}

void TDayAstro::SetPlace(long double latitude, long double longitude) {
    if (latitude == latitude_ && longitude == longitude_)
        return;
    riseSetDaysDropped_ += moonSearch_.DaysSampled();
    moonSearch_.Clear();
    sunSearch_.Clear();
    recentIntervals_.Clear();
    latitude_ = latitude;
    longitude_ = longitude;
}

// The engine is asked here, in EventsOf and in Twilight only. The distances
// are taken at the clock time's instant, converted to UT, and the illuminated
// fraction at 00:00 of the local day. The rise, set and transit are those
// found in the local day itself, from its 00:00 to the next day's in UT.
TDayAstro::TDay TDayAstro::Compute(TDateTime localClock, const TZone& zone) {
    using namespace TimeFunc;
    TDay d;
    d.Day = NKUtils::DatePart(localClock);
    d.Ut = zone.DayInUt(d.Day);
    d.At = static_cast<TDateTime>(zone.UtOf(ContinuousInstant(localClock)));

    d.MoonDistance = CalcMoonDistance(d.At);
    const long double prev = MinIlluminationOf(d.Day - 1);
    const long double cur = MinIlluminationOf(d.Day);
    const long double next = MinIlluminationOf(d.Day + 1);
    if (prev > cur)
        d.MoonPhase = next > cur ? dpNewMoonDay : dpWaning;
    else
        d.MoonPhase = next >= cur ? dpWaxing : dpFullMoonDay;
    const TIntervalEvents& e = EventsOf(d.Ut);
    d.Moon = LocalDayEvents(e.Moon, d.Day, zone, d.Ut);
    d.MoonIllumination = CalcMoonIllumination(d.Ut.Start);

    d.SunDistance = CalcSunDistance(d.At) * kKmPerAu;
    d.Sun = LocalDayEvents(e.Sun, d.Day, zone, d.Ut);
    return d;
}

// The events of a local day depend on the place and on the day's stretch of UT;
// the searches keep the UT days' positions, so that a change of zone or a
// neighbouring day costs little.
TDayAstro::TIntervalEvents& TDayAstro::EventsOf(const TUtInterval& ut) {
    const TIntervalKey key{ut.Start, ut.End};
    if (TIntervalEvents* known = recentIntervals_.Find(key))
        return *known;
    TIntervalEvents e;
    e.Moon = moonSearch_.Events(ut.Start, ut.End, latitude_, longitude_);
    e.Sun = sunSearch_.Events(ut.Start, ut.End, latitude_, longitude_);
    return recentIntervals_.Put(key, e);
}

std::array<TLocalEvents, TDayAstro::kTwilightDepths> TDayAstro::Twilight(const TDay& day,
                                                                          const TZone& zone) {
    TIntervalEvents& e = EventsOf(day.Ut);
    if (!e.HasTwilight) {
        for (std::size_t k = 0; k < kTwilightDepths; ++k)
            e.Twilight[k] = twilightSearch_[k].Events(day.Ut.Start, day.Ut.End, latitude_, longitude_);
        e.HasTwilight = true;
    }
    std::array<TLocalEvents, kTwilightDepths> t;
    for (std::size_t k = 0; k < kTwilightDepths; ++k)
        t[k] = LocalDayEvents(e.Twilight[k], day.Day, zone, day.Ut);
    return t;
}

std::vector<TimeFunc::TPrincipalPhaseInstant> TDayAstro::Phases(const TDay& day) {
    return TimeFunc::CalcMoonPhases(day.Ut.Start, day.Ut.End);
}

int TDayAstro::TwilightDaysComputed() const {
    int n = 0;
    for (const TimeFunc::TEventSearch& search : twilightSearch_)
        n += search.DaysSampled();
    return n;
}

long double TDayAstro::MinIlluminationOf(double day) {
    if (const long double* known = recentMinIllumination_.Find(day))
        return *known;
    return recentMinIllumination_.Put(day, DailyMinIllumination(day));
}

long double TDayAstro::DailyMinIllumination(TDateTime date) {
    // The fraction has one extreme at most in a day (new and full moon lie
    // some two weeks apart), so the smallest hourly sample is the first or the
    // last one, or, where the fraction falls at the start of the day and
    // climbs at its end, the first hour after which it no longer falls.
    const double d0 = NKUtils::DatePart(date);
    long double known[24];
    bool has[24] = {};
    const auto at = [&](int k) {
        if (!has[k]) {
            known[k] = TimeFunc::CalcMoonIllumination(
                k == 0 ? d0 : static_cast<TDateTime>(d0 + k * (1.0L / 24)));
            has[k] = true;
        }
        return known[k];
    };
    if (!(at(1) < at(0)) || !(at(22) < at(23)))
        return at(0) > at(23) ? at(23) : at(0);
    int lo = 1, hi = 22; // the first k with at(k + 1) >= at(k) lies in [lo, hi]
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (at(mid + 1) >= at(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return at(lo);
}

} // namespace NKDayEvents
