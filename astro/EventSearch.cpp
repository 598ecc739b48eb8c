// The search for risings, settings and transits over an interval of UT.

#include "astro/EventSearch.h"

#include "astro/Constants.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace TimeFunc {

using namespace detail;

namespace {

// The solar parallax, 8.794", in degrees: the parallax of a body at 1 AU.
constexpr long double kSolarParallax = 0.002442777777777777778L;

// Samples per UT day (intervals): the Moon's at 0, 6, 12, 18 and 24 h; the
// Sun's, whose place bends far less over a day, at 0, 12 and 24 h.
constexpr int kMaxIntervals = 4;
int IntervalsOf(TBody body) { return body == TBody::Sun ? 2 : 4; }

// The culminations are looked for this far (days) beyond the interval, so
// that an extreme just inside it whose meridian passage lies just outside is
// not missed.
constexpr long double kMargin = 0.08L;
// Step of the scan for culminations: the hour angle moves by under 46 degrees.
constexpr long double kScanStep = 1.0L / 8.0L;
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

// The interpolating polynomial through v[0..n] at the nodes 0..n in Newton's
// form: c[k] is the k-th forward difference at node 0 over k!.
void NewtonCoefficients(int n, const long double v[], long double c[]) {
    long double d[kMaxIntervals + 1];
    for (int i = 0; i <= n; ++i)
        d[i] = v[i];
    long double factorial = 1;
    for (int k = 0; k <= n; ++k) {
        if (k > 0) factorial *= k;
        c[k] = d[0] / factorial;
        for (int i = 0; i < n - k; ++i)
            d[i] = d[i + 1] - d[i];
    }
}

// The polynomial at u: c0 + u (c1 + (u - 1) (c2 + (u - 2) (...))).
long double NewtonValue(int n, const long double c[], long double u) {
    long double r = c[n];
    for (int k = n - 1; k >= 0; --k)
        r = c[k] + (u - k) * r;
    return r;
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
                           TPositions positions, TDays days)
    : body_(body), horizon_(horizon),
      source_(source ? std::move(source) : EnginePositions(body)), positions_(positions),
      intervals_(IntervalsOf(body)), reach_(days) {}

void TEventSearch::Clear() {
    days_.clear();
    last_ = nullptr;
    daysSampled_ = 0;
}

namespace {

// The nutation in right ascension (the equation of the equinoxes), degrees.
long double EquationOfEquinoxes(TDateTime t) {
    const TNutation n = Nutation(t);
    return n.Longitude * CosD(n.TrueObliquity);
}

long double ThresholdOf(const THorizon& horizon, long double distanceKm) {
    return horizon.ParallaxFactor != 0
               ? horizon.ParallaxFactor * ParallaxOf(distanceKm) + horizon.Altitude
               : horizon.Altitude;
}

// The altitude from the hour angle and declination (degrees) with the sine and
// cosine of the latitude given; double-precision trigonometry, whose last bits
// lie far below a millisecond of any body's motion.
long double Altitude(long double hourAngle, long double delta, double sinPhi, double cosPhi) {
    constexpr double kRad = static_cast<double>(kPi / 180.0L);
    const double h = static_cast<double>(NormalizeDegrees(hourAngle)) * kRad;
    const double d = static_cast<double>(delta) * kRad;
    const double x = sinPhi * std::sin(d) + cosPhi * std::cos(d) * std::cos(h);
    return std::asin(std::clamp(x, -1.0, 1.0)) / kRad;
}

} // namespace

TEventSearch::TState TEventSearch::Exact(TDateTime t) const {
    const TApparentPlace p = source_(t);
    return {GreenwichSiderealTime(t) + EquationOfEquinoxes(t) - p.RightAscension, p.Declination,
            ThresholdOf(horizon_, p.Distance)};
}

const TEventSearch::TDaySamples& TEventSearch::Samples(long double day) {
    if (last_ != nullptr && lastDay_ == day) return *last_;
    auto found = days_.find(day);
    if (found == days_.end()) {
        if (days_.size() >= kMaxKeptDays)
            std::erase_if(days_, [day](const auto& kv) {
                return std::fabs(kv.first - day) > kKeepAround;
            });
        TDaySamples s{};
        const long double equation = EquationOfEquinoxes(static_cast<TDateTime>(day + 0.5L));
        // A neighbouring day already kept lends its sample at the shared midnight.
        const auto before = days_.find(day - 1), after = days_.find(day + 1);
        const int n = intervals_;
        for (int i = 0; i <= n; ++i) {
            long double base = 0, delta = 0, threshold = 0;
            if (i == 0 && before != days_.end()) {
                base = before->second.HourAngleBase[n];
                delta = before->second.Delta[n];
                threshold = before->second.Threshold[n];
            } else if (i == n && after != days_.end()) {
                base = after->second.HourAngleBase[0];
                delta = after->second.Delta[0];
                threshold = after->second.Threshold[0];
            } else {
                const TDateTime t =
                    static_cast<TDateTime>(day + static_cast<long double>(i) / n);
                const TApparentPlace p = source_(t);
                base = GreenwichSiderealTime(t) + equation - p.RightAscension;
                delta = p.Declination;
                threshold = ThresholdOf(horizon_, p.Distance);
            }
            // Unwrapped: the hour angle grows by about 360 / n degrees a sample.
            const long double step = 360.0L / n;
            s.HourAngleBase[i] =
                i == 0 ? NormalizeDegrees(base)
                       : s.HourAngleBase[i - 1] + step +
                             Wrap180(base - s.HourAngleBase[i - 1] - step);
            s.Delta[i] = delta;
            s.Threshold[i] = threshold;
        }
        NewtonCoefficients(n, s.HourAngleBase, s.Coefficients[0]);
        NewtonCoefficients(n, s.Delta, s.Coefficients[1]);
        NewtonCoefficients(n, s.Threshold, s.Coefficients[2]);
        ++daysSampled_;
        found = days_.emplace(day, s).first;
    }
    lastDay_ = day;
    last_ = &found->second;
    return *last_;
}

TEventSearch::TState TEventSearch::StateAt(TDateTime t) {
    if (positions_ == TPositions::Exact) return Exact(t);
    long double day = std::floor(static_cast<long double>(t));
    if (clamped_) day = std::clamp(day, clampFirst_, clampLast_);
    const TDaySamples& s = Samples(day);
    const int n = intervals_;
    const long double u = (static_cast<long double>(t) - day) * n;
    return {NewtonValue(n, s.Coefficients[0], u), NewtonValue(n, s.Coefficients[1], u),
            NewtonValue(n, s.Coefficients[2], u)};
}

long double TEventSearch::AltitudeAboveHorizon(TDateTime t, long double latitude,
                                               long double longitude) {
    const TState s = StateAt(t);
    const double phi = static_cast<double>(latitude * (kPi / 180.0L));
    return Altitude(s.HourAngleBase - longitude, s.Declination, std::sin(phi), std::cos(phi)) -
           s.Threshold;
}

std::vector<TBodyEvent> TEventSearch::Events(TDateTime start, TDateTime end, long double latitude,
                                             long double longitude) {
    std::vector<TBodyEvent> events;
    const long double a = start, b = end;
    if (!(b > a) || !std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(a) ||
        !std::isfinite(b))
        return events;

    // Touched: only the UT days that [a, b) touches are sampled, the search's
    // margins beyond them take the nearest of those days' curves a little further.
    struct TClamp {
        TEventSearch& Search;
        TClamp(TEventSearch& search, long double first, long double last) : Search(search) {
            Search.clamped_ = true;
            Search.clampFirst_ = first;
            Search.clampLast_ = last;
        }
        ~TClamp() { Search.clamped_ = false; }
        TClamp(const TClamp&) = delete;
        TClamp& operator=(const TClamp&) = delete;
    };
    const long double lastTouched = std::floor(b) < b ? std::floor(b) : std::floor(b) - 1;
    std::optional<TClamp> clamp;
    if (reach_ == TDays::Touched) clamp.emplace(*this, std::floor(a), std::max(std::floor(a), lastTouched));

    const double phi = static_cast<double>(latitude * (kPi / 180.0L));
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const auto hourAngle = [&](long double t) {
        return NormalizeDegrees(StateAt(static_cast<TDateTime>(t)).HourAngleBase - longitude);
    };
    const auto f = [&](long double t) {
        const TState s = StateAt(static_cast<TDateTime>(t));
        return Altitude(s.HourAngleBase - longitude, s.Declination, sinPhi, cosPhi) - s.Threshold;
    };

    // 1. Culminations: the hour angle passes a multiple of 180 degrees.
    struct TCulmination {
        long double T;
        bool Upper;
    };
    std::vector<TCulmination> culminations;
    const long double scanStart = a - kMargin, scanEnd = b + kMargin;
    long double t0 = scanStart;
    long double h0 = hourAngle(t0); // in [0, 360)
    long double cont0 = h0;         // continuous hour angle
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

    // 2. The altitude's extremes next to the culminations, inside (a, b):
    // Newton's steps on the slope from three values, from the culmination on;
    // a golden-section search over the window where they do not settle.
    std::vector<long double> bounds{a};
    constexpr long double kGolden = 0.6180339887498948482L;
    constexpr long double kStep = 0.001L; // days, for the differences
    for (const TCulmination& c : culminations) {
        const long double sign = c.Upper ? 1.0L : -1.0L; // maximise sign * f
        const long double lo0 = c.T - kExtremeWindow, hi0 = c.T + kExtremeWindow;
        long double x = c.T;
        bool settled = false;
        for (int it = 0; it < 8; ++it) {
            const long double fm = sign * f(x - kStep), f0 = sign * f(x), fp = sign * f(x + kStep);
            const long double second = fm - 2 * f0 + fp;
            if (!(second < 0)) break; // not a maximum's shape here
            const long double dx = -0.5L * kStep * (fp - fm) / second;
            x += dx;
            if (!(x > lo0 && x < hi0)) break;
            if (std::fabs(dx) < kExtremeTolerance) {
                settled = true;
                break;
            }
        }
        if (!settled) {
            long double lo = lo0, hi = hi0;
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
            x = 0.5L * (lo + hi);
        }
        if (x > a && x < b && x > bounds.back()) bounds.push_back(x);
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
    using TDays = TEventSearch::TDays;
    thread_local TEventSearch moon(TBody::Moon, MoonHorizon(), {}, TEventSearch::TPositions::Sampled,
                                   TDays::Touched);
    thread_local TEventSearch sun(TBody::Sun, SunHorizon(), {}, TEventSearch::TPositions::Sampled,
                                  TDays::Touched);
    return (body == TBody::Sun ? sun : moon).Events(start, end, latitude, longitude);
}

} // namespace TimeFunc
