// Rising, transit and setting of the Sun and the Moon, and the Moon's
// topocentric place. Meeus, "Astronomical Algorithms", chapters 15, 11 and 40.
//
// The day's events come from the search over an interval (EventSearch.h): the
// book's interpolation from three 0h positions gives one answer per UT day and
// fails where the Moon or the Sun passes near the horizon at high latitudes.
// The book's single day of chapter 15 stays as RiseSetFractions, with these
// departures, all for the Moon's sake:
//   - the correction step repeats until it moves the fraction by under 1e-5
//     day (at most 10 times): the Moon moves some 13 degrees a day against the
//     stars, and one step leaves errors of about a minute;
//   - a repeated correction that carries rise or set outside (-1, 2) days means
//     that the body does not cross the horizon that day: where the crossing
//     only grazes h0, the step divides by the sine of a tiny hour angle.

#include "astro/Constants.h"
#include "astro/EventSearch.h"
#include "astro/PeriodicTerms.h"
#include "astro/Recent.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>
#include <vector>

namespace TimeFunc {

using namespace detail;

namespace {

// A correction below this, in days (about 0.9 s), ends the repetition.
constexpr long double kConvergence = 0.00001L;
// Rise and set fractions outside (kEarliest, kLatest) have run away.
constexpr long double kEarliest = -1.0L;
constexpr long double kLatest = 2.0L;

// The Earth's figure: (b/a)^2 and b/a, and the equatorial radius in metres.
constexpr long double kPolarRatioSquared = 0.9933056213348961L;
constexpr long double kPolarRatio = 0.99664719L;
constexpr long double kInvEquatorialRadius = 1.0L / 6378140.0L;

constexpr int kFloatingPointFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

enum TCorrectionKind { ckTransit = 0, ckRise = 1, ckSet = 2 };

// The fractional part of m, keeping the sign, moved into [0, 1).
long double DayFraction(long double m) {
    long double f = m - std::trunc(m);
    if (f < 0.0L) f += 1.0L;
    return f;
}

// Interpolate3, inline: no long double passes through memory.
[[gnu::always_inline]] inline long double Interpolated(long double y1, long double y2,
                                                       long double y3, long double n) {
    long double a = y2 - y1;
    if (a > 100.0L) a -= 360.0L;
    if (a < -100.0L) a += 360.0L;
    long double b = y3 - y2;
    if (b > 100.0L) b -= 360.0L;
    if (b < -100.0L) b += 360.0L;
    const long double k = b - a;
    return y2 + (n / 2.0L) * (a + b + n * k);
}

// RiseSetCorrection with the sine and cosine of the latitude given.
[[gnu::always_inline]] inline long double Correction(int kind, long double m,
                                                     const TRiseSetDay& day,
                                                     const MyMath::TSinCos<long double>& phi) {
    const long double alpha =
        Interpolated(day.P1.RightAscension, day.P2.RightAscension, day.P3.RightAscension, m);
    const long double delta =
        Interpolated(day.P1.Declination, day.P2.Declination, day.P3.Declination, m);
    const long double theta = day.Theta0 + 360.985647L * m;
    long double hourAngle = Reduce360(theta - day.Longitude - alpha);
    if (hourAngle > 180.0L) hourAngle -= 360.0L;
    if (kind == ckTransit) return -hourAngle * kInv360;
    const MyMath::TSinCos<long double> d = SinCosD(delta);
    const MyMath::TSinCos<long double> h = SinCosD(hourAngle);
    const long double altitude = ArcSinD(phi.Sin * d.Sin + phi.Cos * d.Cos * h.Cos);
    return (altitude - day.H0) / (360.0L * d.Cos * phi.Cos * h.Sin);
}

// The day and place of CalcRiseSetTransit's last operation of a body, and the
// events found for them.
struct TPlaceDay {
    TDateTime Day = 0;
    long double Latitude = 0, Longitude = 0;
    friend bool operator==(const TPlaceDay&, const TPlaceDay&) = default;
};
struct TDaySearches {
    std::vector<TBodyEvent> Day0;   // [d0, d0 + 1)
    std::vector<TBodyEvent> Around; // [d0 - 1, d0 + 2), once needed
    bool Wide = false;              // Around is found
};

// Of the events of a kind, the instant nearest to noon (the first of two as
// near); none without such an event.
std::optional<long double> NearestTo(long double noon, TEventKind kind,
                                     const std::vector<TBodyEvent>& events) {
    std::optional<long double> best;
    for (const TBodyEvent& e : events) {
        if (e.Kind != kind) continue;
        if (!best || std::fabs(e.Instant - noon) < std::fabs(*best - noon)) best = e.Instant;
    }
    return best;
}

// Repeats the correction of one fraction; clears `inRange` when the fraction
// leaves (kEarliest, kLatest).
long double Corrected(int kind, long double m, const TRiseSetDay& day,
                      const MyMath::TSinCos<long double>& phi, int maxCorrections, bool& inRange) {
    for (int step = 0; step < maxCorrections; ++step) {
        const long double dm = Correction(kind, m, day, phi);
        m += dm;
        if (kind != ckTransit && !(m > kEarliest && m < kLatest)) {
            inRange = false;
            break;
        }
        if (std::fabs(dm) < kConvergence) break;
    }
    return m;
}

} // namespace

long double Interpolate3(long double y1, long double y2, long double y3, long double n) {
    return Interpolated(y1, y2, y3, n);
}

void Topocentric(TBodyPosition& p, TDateTime dt, long double latitude, long double longitude,
                 long double height) {
    const MyMath::TSinCos<long double> phi = SinCosD(latitude);
    // tan u = (b/a)^2 tan phi, from the sine and cosine (u = +-90 at the poles).
    const MyMath::TSinCos<long double> u = SinCosD(ArcTan2D(kPolarRatioSquared * phi.Sin, phi.Cos));
    const long double h = height * kInvEquatorialRadius;
    const long double rhoSinPhi = kPolarRatio * u.Sin + h * phi.Sin;
    const long double rhoCosPhi = u.Cos + h * phi.Cos;

    // The distance alone: CalcMoonDistance does not compute the whole position.
    const long double distance = CalcMoonDistance(dt);
    const long double parallax =
        ArcSinD(SinD(kSolarParallax) / (distance * kInvAstronomicalUnitKm));
    p.Parallax = parallax;
    const long double sinParallax = SinD(parallax);

    const MyMath::TSinCos<long double> hourAngle =
        SinCosD(GreenwichSiderealTime(dt) - longitude - p.RightAscension);
    const MyMath::TSinCos<long double> delta = SinCosD(p.Declination);
    const long double q = delta.Cos - rhoCosPhi * sinParallax * hourAngle.Cos;
    const long double dAlpha = ArcTanD(-rhoCosPhi * sinParallax * hourAngle.Sin / q);
    p.RightAscension += dAlpha;
    p.Declination = ArcTanD((delta.Sin - rhoSinPhi * sinParallax) * CosD(dAlpha) / q);
}

long double RiseSetCorrection(int kind, long double m, const TRiseSetDay& day) {
    return Correction(kind, m, day, SinCosD(day.Latitude));
}

TRiseSetFractions RiseSetFractions(const TRiseSetDay& day, int maxCorrections) {
    const MyMath::TSinCos<long double> phi = SinCosD(day.Latitude);
    const MyMath::TSinCos<long double> delta2 = SinCosD(day.P2.Declination);
    const long double cosH0 = (SinD(day.H0) - phi.Sin * delta2.Sin) / (phi.Cos * delta2.Cos);
    // Outside [-1, 1] the body stays above or below h0 all day.
    const long double h0 = (cosH0 < -1.0L || cosH0 > 1.0L) ? 0.0L : ArcCosD(cosH0);

    // The guard: no division by zero, invalid operation or overflow in what
    // follows reaches the caller, and the caller's own flags and traps survive.
    std::fenv_t callerEnvironment;
    std::feholdexcept(&callerEnvironment);

    long double m0 = (day.P2.RightAscension + day.Longitude - day.Theta0) * kInv360;
    long double m1 = m0 - h0 * kInv360;
    long double m2 = m0 + h0 * kInv360;
    m0 = DayFraction(m0);
    m1 = DayFraction(m1);
    m2 = DayFraction(m2);

    bool crosses = true;
    m0 = Corrected(ckTransit, m0, day, phi, maxCorrections, crosses);
    m1 = Corrected(ckRise, m1, day, phi, maxCorrections, crosses);
    m2 = Corrected(ckSet, m2, day, phi, maxCorrections, crosses);
    if (!crosses) {
        m1 = m0;
        m2 = m0;
    }

    const bool faulted = std::fetestexcept(kFloatingPointFaults) != 0 || !std::isfinite(m0) ||
                         !std::isfinite(m1) || !std::isfinite(m2);
    std::fesetenv(&callerEnvironment);
    if (faulted) return {0.0L, 0.0L, 0.0L};
    return {m0, m1, m2};
}

TDateTime CalcRiseSetTransit(bool isSun, int event, TDateTime date, long double latitude,
                             long double longitude) {
    if (event < 0 || event > 2) return 0.0;
    const TDateTime d0 = std::trunc(date);
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(d0)) return d0;

    // Of each kind the event nearest to the day's noon among the events of the
    // day and of its neighbours, which is the day's own when it has one: every
    // instant outside [d0, d0 + 1) lies at least half a day from noon, every
    // one inside at most. So the day alone is searched first, and the three
    // days only when the day lacks the kind asked. The three operations of one
    // body for one day and place share the searches.
    thread_local TRecent<TPlaceDay, TDaySearches, 1> kept[2];
    TRecent<TPlaceDay, TDaySearches, 1>& last = kept[isSun ? 1 : 0];
    const TBody body = isSun ? TBody::Sun : TBody::Moon;
    const TPlaceDay key{d0, latitude, longitude};
    TDaySearches* found = last.Find(key);
    if (found == nullptr)
        found = &last.Put(key, {FindEvents(body, d0, d0 + 1.0, latitude, longitude), {}, false});
    TDaySearches& day = *found;
    const long double noon = static_cast<long double>(d0) + 0.5L;
    const auto nearest = [&](TEventKind kind) {
        if (const std::optional<long double> own = NearestTo(noon, kind, day.Day0)) return own;
        if (!day.Wide) {
            day.Around = FindEvents(body, d0 - 1.0, d0 + 2.0, latitude, longitude);
            day.Wide = true;
        }
        return NearestTo(noon, kind, day.Around);
    };
    const std::optional<long double> transit = nearest(TEventKind::Transit);
    const TDateTime transitOrDay = transit ? static_cast<TDateTime>(*transit) : d0;
    if (event == 2) return transitOrDay;

    const bool crosses = std::any_of(day.Day0.begin(), day.Day0.end(), [](const TBodyEvent& e) {
        return e.Kind != TEventKind::Transit;
    });
    if (!crosses) return transitOrDay;
    const std::optional<long double> instant =
        nearest(event == 0 ? TEventKind::Rise : TEventKind::Set);
    return instant ? static_cast<TDateTime>(*instant) : transitOrDay;
}

TDateTime CalcSunRise(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(true, 0, date, latitude, longitude);
}
TDateTime CalcSunSet(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(true, 1, date, latitude, longitude);
}
TDateTime CalcSunTransit(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(true, 2, date, latitude, longitude);
}
TDateTime CalcMoonRise(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(false, 0, date, latitude, longitude);
}
TDateTime CalcMoonSet(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(false, 1, date, latitude, longitude);
}
TDateTime CalcMoonTransit(TDateTime date, long double latitude, long double longitude) {
    return CalcRiseSetTransit(false, 2, date, latitude, longitude);
}

} // namespace TimeFunc
