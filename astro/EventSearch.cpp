// The search for risings, settings and transits over an interval of UT.

#include "astro/EventSearch.h"

#include "astro/Constants.h"

#include <algorithm>
#include <cmath>

namespace TimeFunc {

using namespace detail;

namespace {

// The solar parallax, 8.794", in degrees: the parallax of a body at 1 AU.
constexpr long double kSolarParallax = 0.002442777777777777778L;

// Samples per UT day (intervals), at 0, 6, 12, 18 and 24 h.
constexpr int kIntervals = 4;

// The culminations are looked for this far (days) beyond the interval, so
// that an extreme just inside it whose meridian passage lies just outside is
// not missed.
constexpr long double kMargin = 0.08L;
// Step of the scan for culminations: the hour angle moves by under 23 degrees.
constexpr long double kScanStep = 1.0L / 16.0L;
// The altitude's extreme lies within this many days of its culmination.
constexpr long double kExtremeWindow = 0.06L;
// Risings and settings are refined until their bracket is under 0.1 ms, far
// inside the 0.1 s asked of them, so that one crossing found from two different
// intervals comes out the same.
constexpr long double kRootTolerance = 0.0001L / 86400.0L;
// Culminations to 0.1 ms; extremes to about 1 s (the value there is flat).
constexpr long double kCulminationTolerance = 0.0001L / 86400.0L;
constexpr long double kExtremeTolerance = 1.0L / 86400.0L;

// Kept UT days before the store is thinned to the days near the one asked.
constexpr std::size_t kMaxKeptDays = 64;
constexpr long double kKeepAround = 8;

// An angle difference moved into (-180, 180].
long double Wrap180(long double a) {
    a = NormalizeDegrees(a);
    return a > 180.0L ? a - 360.0L : a;
}

long double ParallaxOf(long double distanceKm) {
    return ArcSinD(SinD(kSolarParallax) / (distanceKm * kInvAstronomicalUnitKm));
}

// Lagrange weights for the nodes 0..4 at u.
void Weights(long double u, long double w[5]) {
    const long double d[5] = {u, u - 1, u - 2, u - 3, u - 4};
    // Denominators: prod (i - j), j != i.
    static constexpr long double kDen[5] = {24.0L, -6.0L, 4.0L, -6.0L, 24.0L};
    for (int i = 0; i < 5; ++i) {
        long double p = 1;
        for (int j = 0; j < 5; ++j)
            if (j != i) p *= d[j];
        w[i] = p / kDen[i];
    }
}

long double Combine(const long double w[5], const long double v[5]) {
    return w[0] * v[0] + w[1] * v[1] + w[2] * v[2] + w[3] * v[3] + w[4] * v[4];
}

} // namespace

TPositionSource EnginePositions(TBody body) {
    if (body == TBody::Sun)
        return [](TDateTime t) {
            TBodyPosition p{};
            SunPosition(p, t);
            return TApparentPlace{p.RightAscension, p.Declination, p.Distance};
        };
    return [](TDateTime t) {
        TBodyPosition p{};
        MoonPosition(p, t);
        return TApparentPlace{p.RightAscension, p.Declination, p.Distance};
    };
}

THorizon MoonHorizon() { return {-34.0L / 60.0L, 0.7275L}; }
THorizon SunHorizon() { return {-50.0L / 60.0L, 0.0L}; }
THorizon SunCentreAt(long double altitude) { return {altitude, 0.0L}; }
THorizon StandardHorizon(TBody body) {
    return body == TBody::Sun ? SunHorizon() : MoonHorizon();
}

TEventSearch::TEventSearch(TBody body) : TEventSearch(body, StandardHorizon(body)) {}

TEventSearch::TEventSearch(TBody body, THorizon horizon, TPositionSource source,
                           TPositions positions)
    : body_(body), horizon_(horizon),
      source_(source ? std::move(source) : EnginePositions(body)), positions_(positions) {}

void TEventSearch::Clear() {
    days_.clear();
    daysSampled_ = 0;
}

TEventSearch::TState TEventSearch::Exact(TDateTime t) const {
    const TApparentPlace p = source_(t);
    const TNutation n = Nutation(t);
    const long double equation = n.Longitude * CosD(n.TrueObliquity);
    const long double threshold =
        horizon_.ParallaxFactor != 0
            ? horizon_.ParallaxFactor * ParallaxOf(p.Distance) + horizon_.Altitude
            : horizon_.Altitude;
    return {GreenwichSiderealTime(t) + equation - p.RightAscension, p.Declination, threshold};
}

const TEventSearch::TDaySamples& TEventSearch::Samples(long double day) {
    const auto found = days_.find(day);
    if (found != days_.end()) return found->second;
    if (days_.size() >= kMaxKeptDays)
        std::erase_if(days_, [day](const auto& kv) {
            return std::fabs(kv.first - day) > kKeepAround;
        });
    TDaySamples s{};
    for (int i = 0; i <= kIntervals; ++i) {
        const TDateTime t = static_cast<TDateTime>(day + static_cast<long double>(i) / kIntervals);
        const TApparentPlace p = source_(t);
        const TNutation n = Nutation(t);
        s.Alpha[i] = i == 0 ? p.RightAscension
                            : s.Alpha[i - 1] + Wrap180(p.RightAscension - s.Alpha[i - 1]);
        s.Delta[i] = p.Declination;
        s.Threshold[i] = horizon_.ParallaxFactor != 0
                             ? horizon_.ParallaxFactor * ParallaxOf(p.Distance) + horizon_.Altitude
                             : horizon_.Altitude;
        s.EquationOfEquinoxes[i] = n.Longitude * CosD(n.TrueObliquity);
    }
    ++daysSampled_;
    return days_.emplace(day, s).first->second;
}

TEventSearch::TState TEventSearch::StateAt(TDateTime t) {
    if (positions_ == TPositions::Exact) return Exact(t);
    const long double day = std::floor(static_cast<long double>(t));
    const TDaySamples& s = Samples(day);
    long double w[5];
    Weights((static_cast<long double>(t) - day) * kIntervals, w);
    const long double alpha = Combine(w, s.Alpha);
    return {GreenwichSiderealTime(t) + Combine(w, s.EquationOfEquinoxes) - alpha,
            Combine(w, s.Delta), Combine(w, s.Threshold)};
}

long double TEventSearch::AltitudeAboveHorizon(TDateTime t, long double latitude,
                                               long double longitude) {
    const TState s = StateAt(t);
    const long double hourAngle = s.HourAngleBase - longitude;
    const long double sinH = SinD(latitude) * SinD(s.Declination) +
                             CosD(latitude) * CosD(s.Declination) * CosD(hourAngle);
    return ArcSinD(std::clamp(sinH, -1.0L, 1.0L)) - s.Threshold;
}

std::vector<TBodyEvent> TEventSearch::Events(TDateTime start, TDateTime end, long double latitude,
                                             long double longitude) {
    std::vector<TBodyEvent> events;
    const long double a = start, b = end;
    if (!(b > a) || !std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(a) ||
        !std::isfinite(b))
        return events;

    const auto hourAngle = [&](long double t) {
        return NormalizeDegrees(StateAt(static_cast<TDateTime>(t)).HourAngleBase - longitude);
    };
    const auto f = [&](long double t) {
        return AltitudeAboveHorizon(static_cast<TDateTime>(t), latitude, longitude);
    };

    // 1. Culminations: the hour angle passes a multiple of 180 degrees.
    struct TCulmination {
        long double T;
        bool Upper;
    };
    std::vector<TCulmination> culminations;
    const long double scanStart = a - kMargin, scanEnd = b + kMargin;
    long double t0 = scanStart;
    long double h0 = hourAngle(t0);   // in [0, 360)
    long double cont0 = h0;           // continuous hour angle
    while (t0 < scanEnd) {
        const long double t1 = std::min(t0 + kScanStep, scanEnd);
        const long double h1 = hourAngle(t1);
        const long double cont1 = cont0 + Wrap180(h1 - h0);
        // Each multiple of 180 in (cont0, cont1].
        for (long double k = std::floor(cont0 / 180.0L) + 1; k * 180.0L <= cont1; k += 1) {
            const long double target = k * 180.0L;
            // g(t) = hour angle - target, rising through 0 in [t0, t1].
            long double lo = t0, hi = t1;
            long double glo = cont0 - target, ghi = cont1 - target;
            int side = 0;
            for (int it = 0; it < 60 && hi - lo > kCulminationTolerance; ++it) {
                long double t = lo + (hi - lo) * (-glo) / (ghi - glo);
                if (!(t > lo && t < hi)) t = 0.5L * (lo + hi);
                const long double g = Wrap180(hourAngle(t) - NormalizeDegrees(target));
                if (g == 0) {
                    lo = hi = t;
                    break;
                }
                if (g < 0) {
                    lo = t;
                    glo = g;
                    if (side == 1) ghi *= 0.5L; // Illinois: the kept end twice
                    side = 1;
                } else {
                    hi = t;
                    ghi = g;
                    if (side == -1) glo *= 0.5L;
                    side = -1;
                }
            }
            const long double tc = 0.5L * (lo + hi);
            const long long turns = static_cast<long long>(k);
            culminations.push_back({tc, turns % 2 == 0});
        }
        t0 = t1;
        h0 = h1;
        cont0 = cont1;
    }

    // Transits: the upper culminations in [a, b).
    for (const TCulmination& c : culminations)
        if (c.Upper && c.T >= a && c.T < b)
            events.push_back({TEventKind::Transit, static_cast<TDateTime>(c.T)});

    // 2. The altitude's extremes next to the culminations, inside (a, b).
    std::vector<long double> bounds{a};
    constexpr long double kGolden = 0.6180339887498948482L;
    for (const TCulmination& c : culminations) {
        const long double sign = c.Upper ? 1.0L : -1.0L; // maximise sign * f
        long double lo = c.T - kExtremeWindow, hi = c.T + kExtremeWindow;
        long double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
        long double f1 = sign * f(x1), f2 = sign * f(x2);
        while (hi - lo > kExtremeTolerance) {
            if (f1 < f2) {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kGolden * (hi - lo);
                f2 = sign * f(x2);
            } else {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kGolden * (hi - lo);
                f1 = sign * f(x1);
            }
        }
        const long double e = 0.5L * (lo + hi);
        if (e > a && e < b && e > bounds.back()) bounds.push_back(e);
    }
    bounds.push_back(b);

    // 3. One crossing at most in each monotonic piece.
    long double fp = f(bounds[0]);
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        const long double fq = f(bounds[i]);
        const bool upP = fp > 0, upQ = fq > 0;
        if (upP != upQ) {
            long double lo = bounds[i - 1], hi = bounds[i];
            long double flo = fp, fhi = fq;
            int side = 0; // which end the last step kept: -1 lo, +1 hi
            for (int it = 0; it < 100 && hi - lo > kRootTolerance; ++it) {
                long double t = lo + (hi - lo) * flo / (flo - fhi);
                if (!(t > lo && t < hi)) t = 0.5L * (lo + hi);
                const long double ft = f(t);
                if (ft == 0) {
                    lo = hi = t;
                    break;
                }
                if ((ft > 0) == upP) {
                    lo = t;
                    flo = ft;
                    if (side == 1) fhi *= 0.5L; // Illinois: the kept end twice
                    side = 1;
                } else {
                    hi = t;
                    fhi = ft;
                    if (side == -1) flo *= 0.5L;
                    side = -1;
                }
            }
            const long double t = 0.5L * (lo + hi);
            if (t >= a && t < b)
                events.push_back(
                    {upP ? TEventKind::Set : TEventKind::Rise, static_cast<TDateTime>(t)});
        }
        fp = fq;
    }

    std::stable_sort(events.begin(), events.end(),
                     [](const TBodyEvent& x, const TBodyEvent& y) { return x.Instant < y.Instant; });
    return events;
}

std::vector<TBodyEvent> FindEvents(TBody body, TDateTime start, TDateTime end,
                                   long double latitude, long double longitude) {
    thread_local TEventSearch moon(TBody::Moon);
    thread_local TEventSearch sun(TBody::Sun);
    return (body == TBody::Sun ? sun : moon).Events(start, end, latitude, longitude);
}

} // namespace TimeFunc
