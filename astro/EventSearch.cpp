// The search for risings, settings and transits over an interval of UT.

#include "astro/EventSearch.h"

#include "astro/Constants.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace TimeFunc {

using namespace detail;

namespace {

// Samples per UT day (intervals): the Moon's at 0, 6, 12, 18 and 24 h; the
// Sun's, whose place bends far less over a day, at 0, 12 and 24 h.
constexpr int kMaxIntervals = 4;
int IntervalsOf(TBody body) { return body == TBody::Sun ? 2 : 4; }

// The culminations are looked for this far (days) beyond the interval, so
// that an extreme just inside it whose meridian passage lies just outside is
// not missed.
constexpr double kMargin = 0.08;
// Step of the scan for culminations: the hour angle moves by under 121 degrees.
constexpr double kScanStep = 1.0 / 3.0;
// The altitude's extreme lies within this many days of its culmination.
constexpr double kExtremeWindow = 0.06;
// Risings and settings are refined until their bracket is under 0.1 ms, far
// inside the 0.1 s asked of them, so that one crossing found from two different
// intervals comes out the same.
constexpr double kRootTolerance = 0.0001 / 86400.0;
// The fastest the declination and the threshold together move, degrees a
// day: the Sun's, and the Moon's (its declination by under 6.7, its parallax
// by under 0.1).
constexpr double kMaxDrift[2] = {0.5, 7.0};
// Culminations to 0.1 ms; extremes to about 1 s (the value there is flat).
constexpr double kCulminationTolerance = 0.0001 / 86400.0;
constexpr double kExtremeTolerance = 1.0 / 86400.0;

// Past TEventSearch::kMaxKeptDays kept UT days the store is thinned to the
// days this near the one asked.
constexpr long double kKeepAround = 8;

// An angle difference moved into (-180, 180].
long double Wrap180(long double a) {
    a = NormalizeDegrees(a);
    return a > 180.0L ? a - 360.0L : a;
}

// The same in double, and an angle moved into [0, 360), for the search.
double WrapAngle(double a) {
    a -= 360.0 * std::floor(a * (1.0 / 360.0));
    if (a >= 360.0) a -= 360.0;
    return a > 180.0 ? a - 360.0 : a;
}
double NormalizeAngle(double a) {
    a -= 360.0 * std::floor(a * (1.0 / 360.0));
    if (a >= 360.0) a -= 360.0;
    if (a < 0.0) a += 360.0;
    return a;
}

long double ParallaxOf(long double distanceKm) {
    return ArcSinD(SinD(kSolarParallax) / (distanceKm * kInvAstronomicalUnitKm));
}

// The interpolating polynomial through v[0..n] at the nodes 0..n in Newton's
// form: c[k] is the k-th forward difference at node 0 over k!. Evaluated in
// double: the values stay under two turns, whose last bits lie near 1e-13
// degree, far below a millisecond of any motion.
void NewtonCoefficients(int n, const long double v[], double c[]) {
    long double d[kMaxIntervals + 1];
    for (int i = 0; i <= n; ++i)
        d[i] = v[i];
    long double factorial = 1;
    for (int k = 0; k <= n; ++k) {
        if (k > 0) factorial *= k;
        c[k] = static_cast<double>(d[0] / factorial);
        for (int i = 0; i < n - k; ++i)
            d[i] = d[i + 1] - d[i];
    }
}

// The polynomial at u: c0 + u (c1 + (u - 1) (c2 + (u - 2) (...))).
double NewtonValue(int n, const double c[], double u) {
    double r = c[n];
    for (int k = n - 1; k >= 0; --k)
        r = c[k] + (u - k) * r;
    return r;
}

// The same and its slope in u.
double NewtonValue(int n, const double c[], double u, double& slope) {
    double r = c[n], dr = 0;
    for (int k = n - 1; k >= 0; --k) {
        dr = r + (u - k) * dr;
        r = c[k] + (u - k) * r;
    }
    slope = dr;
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
    const double h = static_cast<double>(hourAngle) * kRad; // a turn or two either side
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

const TEventSearch::TDaySamples& TEventSearch::Samples(double day) {
    if (last_ != nullptr && lastDay_ == day) return *last_;
    auto found = days_.find(day);
    if (found == days_.end()) {
        if (days_.size() >= kMaxKeptDays)
            std::erase_if(days_, [this, day](const auto& kv) {
                const bool inPiece = kv.first >= pieceFirst_ && kv.first <= pieceLast_;
                return !inPiece && std::fabs(kv.first - day) > kKeepAround;
            });
        TDaySamples s{};
        const long double equation = EquationOfEquinoxes(static_cast<TDateTime>(day + 0.5L));
        // A neighbouring day already kept lends its sample at the shared midnight.
        const auto before = days_.find(day - 1), after = days_.find(day + 1);
        const int n = intervals_;
        // The borrowed sample is the very one this day would compute, so that
        // what a day gives never depends on which days were met before it;
        // the nutation's part is this day's own.
        for (int i = 0; i <= n; ++i) {
            long double sidereal = 0, delta = 0, threshold = 0;
            if (i == 0 && before != days_.end()) {
                sidereal = before->second.Sidereal[n];
                delta = before->second.Delta[n];
                threshold = before->second.Threshold[n];
            } else if (i == n && after != days_.end()) {
                sidereal = after->second.Sidereal[0];
                delta = after->second.Delta[0];
                threshold = after->second.Threshold[0];
            } else {
                const TDateTime t =
                    static_cast<TDateTime>(day + static_cast<long double>(i) / n);
                const TApparentPlace p = source_(t);
                sidereal = GreenwichSiderealTime(t) - p.RightAscension;
                delta = p.Declination;
                threshold = ThresholdOf(horizon_, p.Distance);
            }
            s.Sidereal[i] = sidereal;
            const long double base = sidereal + equation;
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
    double day = std::floor(static_cast<double>(t));
    if (clamped_) day = std::clamp(day, clampFirst_, clampLast_);
    const TDaySamples& s = Samples(day);
    const int n = intervals_;
    const double u = static_cast<double>((static_cast<long double>(t) - day) * n);
    return {NewtonValue(n, s.Coefficients[0], u), NewtonValue(n, s.Coefficients[1], u),
            NewtonValue(n, s.Coefficients[2], u)};
}

TEventSearch::TMotion TEventSearch::MotionAt(double t) {
    if (positions_ == TPositions::Exact) {
        // Rates from central differences over 0.01 day.
        constexpr double kH = 0.005;
        const TState s = Exact(static_cast<TDateTime>(t));
        const TState m = Exact(static_cast<TDateTime>(t - kH));
        const TState p = Exact(static_cast<TDateTime>(t + kH));
        return {static_cast<double>(s.HourAngleBase), static_cast<double>(s.Declination),
                static_cast<double>(s.Threshold),
                static_cast<double>(Wrap180(p.HourAngleBase - m.HourAngleBase - 720.0L * kH) /
                                        (2 * kH) + 360.0L),
                static_cast<double>((p.Declination - m.Declination) / (2 * kH)),
                static_cast<double>((p.Threshold - m.Threshold) / (2 * kH))};
    }
    double day = std::floor(static_cast<double>(t));
    if (clamped_) day = std::clamp(day, clampFirst_, clampLast_);
    const TDaySamples& s = Samples(day);
    const int n = intervals_;
    const double u = static_cast<double>((t - day) * n);
    TMotion m{};
    m.H = NewtonValue(n, s.Coefficients[0], u, m.HRate);
    m.D = NewtonValue(n, s.Coefficients[1], u, m.DRate);
    m.T = NewtonValue(n, s.Coefficients[2], u, m.TRate);
    m.HRate *= n;
    m.DRate *= n;
    m.TRate *= n;
    return m;
}

TEventSearch::TMotion TEventSearch::ValueAt(double t) {
    if (positions_ == TPositions::Exact) {
        const TState s = Exact(static_cast<TDateTime>(t));
        return {static_cast<double>(s.HourAngleBase), static_cast<double>(s.Declination),
                static_cast<double>(s.Threshold), 0, 0, 0};
    }
    double day = std::floor(static_cast<double>(t));
    if (clamped_) day = std::clamp(day, clampFirst_, clampLast_);
    const TDaySamples& s = Samples(day);
    const int n = intervals_;
    const double u = static_cast<double>((t - day) * n);
    return {NewtonValue(n, s.Coefficients[0], u), NewtonValue(n, s.Coefficients[1], u),
            NewtonValue(n, s.Coefficients[2], u), 0, 0, 0};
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
    // The three passes of a piece (culminations, extremes, crossings) walk its
    // days three times; a piece short enough for the store keeps them all.
    // Events are half-open, so the pieces' events join without a seam.
    if (!(static_cast<double>(end) - static_cast<double>(start) > kPieceDays))
        return PieceEvents(start, end, latitude, longitude);
    std::vector<TBodyEvent> events;
    for (double a = start; a < end; a += kPieceDays) {
        const double b = std::min<double>(end, a + kPieceDays);
        std::vector<TBodyEvent> piece = PieceEvents(a, b, latitude, longitude);
        events.insert(events.end(), piece.begin(), piece.end());
    }
    return events;
}

std::vector<TBodyEvent> TEventSearch::PieceEvents(TDateTime start, TDateTime end,
                                                  long double latitude, long double longitude) {
    std::vector<TBodyEvent> events;
    const double a = start, b = end;
    if (!(b > a) || !std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(a) ||
        !std::isfinite(b))
        return events;

    // Touched: only the UT days that [a, b) touches are sampled, the search's
    // margins beyond them take the nearest of those days' curves a little further.
    struct TClamp {
        TEventSearch& Search;
        TClamp(TEventSearch& search, double first, double last) : Search(search) {
            Search.clamped_ = true;
            Search.clampFirst_ = first;
            Search.clampLast_ = last;
        }
        ~TClamp() { Search.clamped_ = false; }
        TClamp(const TClamp&) = delete;
        TClamp& operator=(const TClamp&) = delete;
    };
    struct TPiece {
        TEventSearch& Search;
        TPiece(TEventSearch& search, double first, double last) : Search(search) {
            Search.pieceFirst_ = first;
            Search.pieceLast_ = last;
        }
        ~TPiece() { Search.pieceLast_ = Search.pieceFirst_ - 1; }
        TPiece(const TPiece&) = delete;
        TPiece& operator=(const TPiece&) = delete;
    } piece(*this, std::floor(a) - 1, std::floor(b) + 1);
    const double lastTouched = std::floor(b) < b ? std::floor(b) : std::floor(b) - 1;
    std::optional<TClamp> clamp;
    if (reach_ == TDays::Touched) clamp.emplace(*this, std::floor(a), std::max(std::floor(a), lastTouched));

    const double phi = static_cast<double>(latitude * (kPi / 180.0));
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double lon = static_cast<double>(longitude);
    const auto hourAngle = [&](double t) { return NormalizeAngle(ValueAt(t).H - lon); };
    // The altitude above the threshold, degrees.
    const auto altitudeOf = [&](const TMotion& m) {
        constexpr double kRad = static_cast<double>(kPi / 180.0L);
        const double h = (m.H - lon) * kRad, d = m.D * kRad;
        const double x = sinPhi * std::sin(d) + cosPhi * std::cos(d) * std::cos(h);
        return std::asin(std::clamp(x, -1.0, 1.0)) / kRad - m.T;
    };
    const auto f = [&](double t) { return altitudeOf(ValueAt(t)); };

    // The same with its rate per day, from the rates of the hour angle, the
    // declination and the threshold.
    const auto fd = [&](double t, double& slope) {
        constexpr double kRad = static_cast<double>(kPi / 180.0L);
        const TMotion m = MotionAt(t);
        const double h = static_cast<double>(m.H - lon) * kRad;
        const double d = static_cast<double>(m.D) * kRad;
        const double sd = std::sin(d), cd = std::cos(d), sh = std::sin(h), ch = std::cos(h);
        const double x = std::clamp(sinPhi * sd + cosPhi * cd * ch, -1.0, 1.0);
        const double dx = (sinPhi * cd - cosPhi * sd * ch) * static_cast<double>(m.DRate) -
                          cosPhi * cd * sh * static_cast<double>(m.HRate);
        const double c = std::sqrt(std::max(1.0 - x * x, 1e-300));
        slope = static_cast<double>(dx / c) - m.TRate;
        return static_cast<double>(std::asin(x) / kRad) - m.T;
    };

    // 1. Culminations: the hour angle passes a multiple of 180 degrees.
    struct TCulmination {
        double T;
        bool Upper;
    };
    std::vector<TCulmination> culminations;
    const double scanStart = a - kMargin, scanEnd = b + kMargin;
    double t0 = scanStart;
    double h0 = hourAngle(t0); // in [0, 360)
    double cont0 = h0;         // continuous hour angle
    while (t0 < scanEnd) {
        const double t1 = std::min(t0 + kScanStep, scanEnd);
        const double h1 = hourAngle(t1);
        const double cont1 = cont0 + WrapAngle(h1 - h0);
        // Each multiple of 180 in (cont0, cont1].
        for (double k = std::floor(cont0 / 180.0) + 1; k * 180.0 <= cont1; k += 1) {
            const double target = k * 180.0;
            // g(t) = hour angle - target, rising through 0 in [t0, t1]: Newton's
            // steps on the hour angle's rate (near 360 degrees a day), kept in
            // the bracket, bisecting where a step would leave it.
            double lo = t0, hi = t1;
            double t = lo + (hi - lo) * (target - cont0) / (cont1 - cont0);
            if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
            for (int it = 0; it < 60; ++it) {
                const TMotion m = MotionAt(t);
                const double g =
                    WrapAngle(NormalizeAngle(m.H - lon) -
                            NormalizeAngle(target));
                if (g == 0) break;
                if (g < 0)
                    lo = t;
                else
                    hi = t;
                const double step = g / m.HRate;
                if (std::fabs(step) < kCulminationTolerance) {
                    t = std::clamp(t - step, lo, hi);
                    break;
                }
                double next = t - step;
                if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
                t = next;
                if (hi - lo < kCulminationTolerance) break;
            }
            const double tc = t;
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
    // secant steps on the altitude's rate from the culmination on; a
    // golden-section search over the window where they do not settle.
    std::vector<double> bounds{a};
    constexpr double kGolden = 0.6180339887498948482;
    constexpr double kStep = 0.001; // days, for the differences
    for (const TCulmination& c : culminations) {
        const double sign = c.Upper ? 1.0 : -1.0; // maximise sign * f
        const double lo0 = c.T - kExtremeWindow, hi0 = c.T + kExtremeWindow;
        double x = c.T;
        bool settled = false;
        // Within the window the extreme stands above a maximum's culmination
        // (below a minimum's) by no more than the declination and the
        // threshold move there: where the culmination lies on the side of
        // the horizon that the extreme leans away from, or that far beyond,
        // both lie on the same side and the culmination bounds the pieces as well.
        double s0 = 0;
        const double fc = sign * fd(c.T, s0);
        if (fc > 0 || fc < -kMaxDrift[body_ == TBody::Sun ? 0 : 1] * kExtremeWindow) {
            if (x > a && x < b && x > bounds.back()) bounds.push_back(x);
            continue;
        }
        // Secant steps on the slope, from the culmination on.
        double x0 = c.T;
        double x1 = c.T + kStep, s1 = 0;
        (void)fd(x1, s1);
        for (int it = 0; it < 12; ++it) {
            const double curvature = (s1 - s0) / (x1 - x0);
            if (!(sign * curvature < 0)) break; // not a maximum's shape here
            const double x2 = x1 - s1 / curvature;
            if (!(x2 > lo0 && x2 < hi0)) break;
            if (std::fabs(x2 - x1) < kExtremeTolerance) {
                x = x2;
                settled = true;
                break;
            }
            x0 = x1;
            s0 = s1;
            x1 = x2;
            (void)fd(x1, s1);
        }
        if (!settled) {
            double lo = lo0, hi = hi0;
            double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
            double f1 = sign * f(x1), f2 = sign * f(x2);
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
            x = 0.5 * (lo + hi);
        }
        if (x > a && x < b && x > bounds.back()) bounds.push_back(x);
    }
    bounds.push_back(b);

    // 3. One crossing at most in each monotonic piece.
    constexpr double kRad = static_cast<double>(kPi / 180.0L);
    TMotion mp = ValueAt(bounds[0]);
    double fp = altitudeOf(mp);
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        const TMotion mq = i + 1 < bounds.size() ? MotionAt(bounds[i]) : ValueAt(bounds[i]);
        const double fq = altitudeOf(mq);
        const bool upP = fp > 0, upQ = fq > 0;
        if (upP != upQ) {
            // Newton's steps on the altitude's rate, kept in the bracket,
            // bisecting where a step would leave it; from where the hour
            // angle of the horizon, with the declination and the threshold
            // of the extreme at an end, puts the crossing.
            double lo = bounds[i - 1], hi = bounds[i];
            double t = lo + (hi - lo) * fp / (fp - fq);
            const bool hiIsExtreme = i + 1 < bounds.size();
            if (hiIsExtreme || i > 1) {
                const TMotion& m = hiIsExtreme ? mq : mp;
                const double te = hiIsExtreme ? hi : lo;
                const double d = m.D * kRad;
                const double cosH0 = (std::sin(m.T * kRad) - sinPhi * std::sin(d)) /
                                     (cosPhi * std::cos(d));
                if (cosH0 > -1 && cosH0 < 1 && m.HRate > 0) {
                    const double h0 = std::acos(cosH0) / kRad;
                    const double target = upP ? h0 : -h0; // a setting west, a rising east
                    const double guess = te + WrapAngle(target - (m.H - lon)) / m.HRate;
                    if (guess > lo && guess < hi) t = guess;
                }
            }
            if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
            for (int it = 0; it < 100; ++it) {
                double slope = 0;
                const double ft = fd(t, slope);
                if (ft == 0) break;
                if ((ft > 0) == upP)
                    lo = t;
                else
                    hi = t;
                const double step = ft / slope;
                if (std::fabs(step) < kRootTolerance) { // converged: the last step is a guess
                    t = std::clamp(t - step, lo, hi);
                    break;
                }
                double next = t - step;
                if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
                t = next;
                if (hi - lo < kRootTolerance) break;
            }
            if (t >= a && t < b)
                events.push_back(
                    {upP ? TEventKind::Set : TEventKind::Rise, static_cast<TDateTime>(t)});
        }
        fp = fq;
        mp = mq;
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
