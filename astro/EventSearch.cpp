// The search for risings, settings and transits over an interval of UT, in
// the order a reader would explain it: the body's state at an instant (from
// the sampled curves or from the source), its altitude above the threshold
// and that altitude's rate, one root refiner, then the three steps of Events:
// the culminations, the altitude's extremes next to them, and one crossing at
// most in each piece between neighbouring extremes.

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
// Culminations, risings and settings are refined until their bracket is under
// 0.1 ms, far inside the 0.1 s asked of them, so that one crossing found from
// two different intervals comes out the same.
constexpr double kRootTolerance = 0.0001 / 86400.0;
// Newton's steps at most; with bisection in between, a bracket of a third of
// a day is under the tolerance after some 30.
constexpr int kMaxRefinements = 100;
// The fastest the declination and the threshold together move, degrees a
// day: the Sun's, and the Moon's (its declination by under 6.7, its parallax
// by under 0.1).
constexpr double kMaxDrift[2] = {0.5, 7.0};
// Extremes to about 1 s (the value there is flat).
constexpr double kExtremeTolerance = 1.0 / 86400.0;
// Radians per degree, for the altitudes in double.
constexpr double kRad = static_cast<double>(kPi / 180.0L);

// Past TEventSearch::kMaxKeptDays kept UT days the store is thinned to the
// days this near the one asked.
constexpr long double kKeepAround = 8;

// An angle difference moved into (-180, 180], in long double for the samples.
long double Wrap180Long(long double a) {
    a = NormalizeDegrees(a);
    return a > 180.0L ? a - 360.0L : a;
}

// The same in double for the search, and an angle moved into [0, 360).
double Wrap180(double a) {
    a -= 360.0 * std::floor(a * (1.0 / 360.0));
    if (a >= 360.0) a -= 360.0;
    return a > 180.0 ? a - 360.0 : a;
}
double Wrap360(double a) {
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

// The polynomial at u: c0 + u (c1 + (u - 1) (c2 + (u - 2) (...))), and its
// slope in u.
double NewtonValue(int n, const double c[], double u, double& slope) {
    double r = c[n], dr = 0;
    for (int k = n - 1; k >= 0; --k) {
        dr = r + (u - k) * dr;
        r = c[k] + (u - k) * r;
    }
    slope = dr;
    return r;
}

// The root refiner of every search step. Given: a function g, as
// valueAndRate(t, rate) returning g(t) and writing its rate per day; a
// bracket [lo, hi] in which g changes sign, positive at lo's end when
// positiveAtLo; a first guess (the bracket's middle where it lies outside).
// Newton's steps on the rate, the bracket narrowed to the side of each value
// and a step that would leave it replaced by bisection. Stops at an exact
// zero, when a step is under kRootTolerance (that last step taken, kept in the
// bracket), or when the bracket is under it. Returns the instant reached.
template <class ValueAndRate>
double RefineRoot(ValueAndRate valueAndRate, double lo, double hi, double guess, bool positiveAtLo) {
    double t = guess > lo && guess < hi ? guess : 0.5 * (lo + hi);
    for (int it = 0; it < kMaxRefinements; ++it) {
        double rate = 0;
        const double g = valueAndRate(t, rate);
        if (g == 0) break;
        if ((g > 0) == positiveAtLo)
            lo = t;
        else
            hi = t;
        const double step = g / rate;
        if (std::fabs(step) < kRootTolerance) { // converged: the last step is a guess
            t = std::clamp(t - step, lo, hi);
            break;
        }
        double next = t - step;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        t = next;
        if (hi - lo < kRootTolerance) break;
    }
    return t;
}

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

// The state (as TState) in double for the search, with its rates per day
// where they were asked for (0 otherwise).
struct TEventSearch::TMotion {
    double HourAngleBase, Declination, Threshold;
    double HourAngleRate, DeclinationRate, ThresholdRate;
};

TEventSearch::TState TEventSearch::Exact(TDateTime t) const {
    const TApparentPlace p = source_(t);
    return {GreenwichSiderealTime(t) + EquationOfEquinoxes(t) - p.RightAscension, p.Declination,
            ThresholdOf(horizon_, p.Distance)};
}

const TEventSearch::TDaySamples& TEventSearch::Samples(double day, const TDayRange& keep) {
    if (last_ != nullptr && lastDay_ == day) return *last_;
    auto found = days_.find(day);
    if (found == days_.end()) {
        if (days_.size() >= kMaxKeptDays)
            std::erase_if(days_, [&keep, day](const auto& kv) {
                const bool kept = kv.first >= keep.First && kv.first <= keep.Last;
                return !kept && std::fabs(kv.first - day) > kKeepAround;
            });
        TDaySamples s{};
        const long double equation = EquationOfEquinoxes(static_cast<TDateTime>(day + 0.5L));
        // A neighbouring day already kept lends its sample at the shared midnight.
        const auto before = days_.find(day - 1), after = days_.find(day + 1);
        const int n = intervals_;
        long double hourAngleBase[kMaxIntervals + 1], delta[kMaxIntervals + 1],
            threshold[kMaxIntervals + 1];
        // The borrowed sample is the very one this day would compute, so that
        // what a day gives never depends on which days were met before it;
        // the nutation's part is this day's own.
        for (int i = 0; i <= n; ++i) {
            TMidnightSample sample{};
            if (i == 0 && before != days_.end()) {
                sample = before->second.Last;
            } else if (i == n && after != days_.end()) {
                sample = after->second.First;
            } else {
                const TDateTime t =
                    static_cast<TDateTime>(day + static_cast<long double>(i) / n);
                const TApparentPlace p = source_(t);
                sample = {GreenwichSiderealTime(t) - p.RightAscension, p.Declination,
                          ThresholdOf(horizon_, p.Distance)};
            }
            if (i == 0)
                s.First = sample;
            if (i == n)
                s.Last = sample;
            const long double base = sample.Sidereal + equation;
            // Unwrapped: the hour angle grows by about 360 / n degrees a sample.
            const long double step = 360.0L / n;
            hourAngleBase[i] = i == 0 ? NormalizeDegrees(base)
                                      : hourAngleBase[i - 1] + step +
                                            Wrap180Long(base - hourAngleBase[i - 1] - step);
            delta[i] = sample.Delta;
            threshold[i] = sample.Threshold;
        }
        NewtonCoefficients(n, hourAngleBase, s.Coefficients[0]);
        NewtonCoefficients(n, delta, s.Coefficients[1]);
        NewtonCoefficients(n, threshold, s.Coefficients[2]);
        ++daysSampled_;
        found = days_.emplace(day, s).first;
    }
    lastDay_ = day;
    last_ = &found->second;
    return *last_;
}

TEventSearch::TState TEventSearch::StateAt(TDateTime t) {
    if (positions_ == TPositions::Exact) return Exact(t);
    const TMotion m = MotionAt(t, kAllDays, kNoDays, false);
    return {m.HourAngleBase, m.Declination, m.Threshold};
}

TEventSearch::TMotion TEventSearch::MotionAt(double t, const TDayRange& days,
                                             const TDayRange& keep, bool withRates) {
    if (positions_ == TPositions::Exact) {
        const TState s = Exact(static_cast<TDateTime>(t));
        TMotion m{static_cast<double>(s.HourAngleBase), static_cast<double>(s.Declination),
                  static_cast<double>(s.Threshold), 0, 0, 0};
        if (withRates) {
            // Rates from central differences over 0.01 day.
            constexpr double kH = 0.005;
            const TState before = Exact(static_cast<TDateTime>(t - kH));
            const TState after = Exact(static_cast<TDateTime>(t + kH));
            m.HourAngleRate = static_cast<double>(
                Wrap180Long(after.HourAngleBase - before.HourAngleBase - 720.0L * kH) / (2 * kH) +
                360.0L);
            m.DeclinationRate =
                static_cast<double>((after.Declination - before.Declination) / (2 * kH));
            m.ThresholdRate = static_cast<double>((after.Threshold - before.Threshold) / (2 * kH));
        }
        return m;
    }
    const double day = std::clamp(std::floor(t), days.First, days.Last);
    const TDaySamples& s = Samples(day, keep);
    const int n = intervals_;
    const double u = static_cast<double>((t - day) * n);
    TMotion m{};
    m.HourAngleBase = NewtonValue(n, s.Coefficients[0], u, m.HourAngleRate);
    m.Declination = NewtonValue(n, s.Coefficients[1], u, m.DeclinationRate);
    m.Threshold = NewtonValue(n, s.Coefficients[2], u, m.ThresholdRate);
    if (withRates) {
        m.HourAngleRate *= n;
        m.DeclinationRate *= n;
        m.ThresholdRate *= n;
    } else {
        m.HourAngleRate = m.DeclinationRate = m.ThresholdRate = 0;
    }
    return m;
}

// One search of an interval at one place: the place's latitude as sine and
// cosine and its longitude (west positive), the UT days whose samples serve,
// the UT days the store keeps while it is thinned, and the search whose
// positions it reads.
class TEventSearch::TPass {
public:
    TPass(TEventSearch& search, const TDayRange& days, const TDayRange& keep,
          long double latitude, long double longitude)
        : search_(search), days_(days), keep_(keep), lon_(static_cast<double>(longitude)) {
        const double phi = static_cast<double>(latitude * (kPi / 180.0L));
        sinPhi_ = std::sin(phi);
        cosPhi_ = std::cos(phi);
    }

    TMotion MotionAt(double t, bool withRates = true) {
        return search_.MotionAt(t, days_, keep_, withRates);
    }
    // The hour angle at the place, [0, 360).
    double HourAngle(const TMotion& m) const { return Wrap360(m.HourAngleBase - lon_); }

    // The altitude above the threshold, degrees, and, given rate, its rate
    // per day from the rates of the hour angle, the declination and the
    // threshold. The one altitude of the search: double-precision
    // trigonometry, whose last bits lie far below a millisecond of any
    // body's motion.
    double Altitude(const TMotion& m, double* rate = nullptr) const {
        const double h = (m.HourAngleBase - lon_) * kRad; // a turn or two either side
        const double d = m.Declination * kRad;
        const double sd = std::sin(d), cd = std::cos(d), ch = std::cos(h);
        const double x = std::clamp(sinPhi_ * sd + cosPhi_ * cd * ch, -1.0, 1.0);
        if (rate != nullptr) {
            const double dx = (sinPhi_ * cd - cosPhi_ * sd * ch) * m.DeclinationRate -
                              cosPhi_ * cd * std::sin(h) * m.HourAngleRate;
            *rate = dx / std::sqrt(std::max(1.0 - x * x, 1e-300)) - m.ThresholdRate;
        }
        return std::asin(x) / kRad - m.Threshold;
    }
    double AltitudeAt(double t) { return Altitude(MotionAt(t, false)); }
    double AltitudeAt(double t, double& rate) { return Altitude(MotionAt(t), &rate); }

    // A meridian passage: the hour angle at 0 (upper) or 180 degrees.
    struct TCulmination {
        double T;
        bool Upper;
    };
    std::vector<TCulmination> Culminations(double from, double to);
    // The altitude's extreme next to a culmination, or the culmination itself
    // where both lie on the same side of the horizon.
    double ExtremeNear(const TCulmination& c);
    // The crossing in a piece [lo, hi] over which the altitude runs one way,
    // from the state at its ends; none where both ends lie on one side.
    std::optional<TBodyEvent> CrossingIn(double lo, double hi, const TMotion& atLo,
                                         const TMotion& atHi, bool loIsExtreme, bool hiIsExtreme);

private:
    std::optional<double> SecantExtreme(const TCulmination& c, double slopeAtCulmination);
    double GoldenSectionExtreme(const TCulmination& c);
    std::optional<double> HorizonGuess(const TMotion& m, double at, bool setting) const;

    TEventSearch& search_;
    TDayRange days_, keep_;
    double lon_;
    double sinPhi_ = 0, cosPhi_ = 1;
};

// Scans [from, to] in steps of kScanStep for each multiple of 180 degrees the
// continuous hour angle passes, and refines each on the hour angle's rate
// (near 360 degrees a day).
std::vector<TEventSearch::TPass::TCulmination> TEventSearch::TPass::Culminations(double from,
                                                                                 double to) {
    std::vector<TCulmination> culminations;
    double t0 = from;
    double h0 = HourAngle(MotionAt(t0, false)); // in [0, 360)
    double cont0 = h0;                          // continuous hour angle
    while (t0 < to) {
        const double t1 = std::min(t0 + kScanStep, to);
        const double h1 = HourAngle(MotionAt(t1, false));
        const double cont1 = cont0 + Wrap180(h1 - h0);
        for (double k = std::floor(cont0 / 180.0) + 1; k * 180.0 <= cont1; k += 1) {
            const double target = k * 180.0;
            // The hour angle less the target rises through 0 in [t0, t1].
            const auto g = [&](double t, double& rate) {
                const TMotion m = MotionAt(t);
                rate = m.HourAngleRate;
                return Wrap180(HourAngle(m) - Wrap360(target));
            };
            const double guess = t0 + (t1 - t0) * (target - cont0) / (cont1 - cont0);
            const long long turns = static_cast<long long>(k);
            culminations.push_back({RefineRoot(g, t0, t1, guess, false), turns % 2 == 0});
        }
        t0 = t1;
        h0 = h1;
        cont0 = cont1;
    }
    return culminations;
}

// Within kExtremeWindow the extreme stands above a maximum's culmination
// (below a minimum's) by no more than the declination and the threshold move
// there: where the culmination lies on the side of the horizon that the
// extreme leans away from, or that far beyond, both lie on the same side and
// the culmination bounds the pieces as well. Otherwise secant steps on the
// altitude's rate from the culmination on; a golden-section search over the
// window where they do not settle.
double TEventSearch::TPass::ExtremeNear(const TCulmination& c) {
    const double sign = c.Upper ? 1.0 : -1.0; // maximise sign * altitude
    double slope = 0;
    const double fc = sign * AltitudeAt(c.T, slope);
    const double drift = kMaxDrift[search_.body_ == TBody::Sun ? 0 : 1];
    if (fc > 0 || fc < -drift * kExtremeWindow) return c.T;
    if (const std::optional<double> x = SecantExtreme(c, slope)) return *x;
    return GoldenSectionExtreme(c);
}

std::optional<double> TEventSearch::TPass::SecantExtreme(const TCulmination& c,
                                                         double slopeAtCulmination) {
    constexpr double kStep = 0.001; // days, for the first difference
    const double sign = c.Upper ? 1.0 : -1.0;
    double x0 = c.T, s0 = slopeAtCulmination;
    double x1 = c.T + kStep, s1 = 0;
    (void)AltitudeAt(x1, s1);
    for (int it = 0; it < 12; ++it) {
        const double curvature = (s1 - s0) / (x1 - x0);
        if (!(sign * curvature < 0)) break; // not a maximum's shape here
        const double x2 = x1 - s1 / curvature;
        if (!(x2 > c.T - kExtremeWindow && x2 < c.T + kExtremeWindow)) break;
        if (std::fabs(x2 - x1) < kExtremeTolerance) return x2;
        x0 = x1;
        s0 = s1;
        x1 = x2;
        (void)AltitudeAt(x1, s1);
    }
    return std::nullopt;
}

double TEventSearch::TPass::GoldenSectionExtreme(const TCulmination& c) {
    constexpr double kGolden = 0.6180339887498948482;
    const double sign = c.Upper ? 1.0 : -1.0;
    double lo = c.T - kExtremeWindow, hi = c.T + kExtremeWindow;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = sign * AltitudeAt(x1), f2 = sign * AltitudeAt(x2);
    while (hi - lo > kExtremeTolerance) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = sign * AltitudeAt(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = sign * AltitudeAt(x1);
        }
    }
    return 0.5 * (lo + hi);
}

// Where the hour angle of the horizon, with the declination and the threshold
// of the state m at instant `at`, puts the crossing: a setting west, a rising
// east. None where the body stays on one side at that declination.
std::optional<double> TEventSearch::TPass::HorizonGuess(const TMotion& m, double at,
                                                        bool setting) const {
    const double d = m.Declination * kRad;
    const double cosH0 =
        (std::sin(m.Threshold * kRad) - sinPhi_ * std::sin(d)) / (cosPhi_ * std::cos(d));
    if (!(cosH0 > -1 && cosH0 < 1 && m.HourAngleRate > 0)) return std::nullopt;
    const double h0 = std::acos(cosH0) / kRad;
    const double target = setting ? h0 : -h0;
    return at + Wrap180(target - (m.HourAngleBase - lon_)) / m.HourAngleRate;
}

// Newton's steps on the altitude's rate from the guess of the horizon's hour
// angle at an extreme end of the piece (else from the chord).
std::optional<TBodyEvent> TEventSearch::TPass::CrossingIn(double lo, double hi,
                                                          const TMotion& atLo, const TMotion& atHi,
                                                          bool loIsExtreme, bool hiIsExtreme) {
    const double fLo = Altitude(atLo), fHi = Altitude(atHi);
    const bool upAtLo = fLo > 0;
    if (upAtLo == (fHi > 0)) return std::nullopt;
    double guess = lo + (hi - lo) * fLo / (fLo - fHi);
    if (hiIsExtreme || loIsExtreme) {
        const std::optional<double> g =
            hiIsExtreme ? HorizonGuess(atHi, hi, upAtLo) : HorizonGuess(atLo, lo, upAtLo);
        if (g && *g > lo && *g < hi) guess = *g;
    }
    const auto f = [this](double t, double& rate) { return AltitudeAt(t, rate); };
    const double t = RefineRoot(f, lo, hi, guess, upAtLo);
    return TBodyEvent{upAtLo ? TEventKind::Set : TEventKind::Rise, static_cast<TDateTime>(t)};
}

long double TEventSearch::AltitudeAboveHorizon(TDateTime t, long double latitude,
                                               long double longitude) {
    TPass pass(*this, kAllDays, kNoDays, latitude, longitude);
    return pass.AltitudeAt(t);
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
    TDayRange days = kAllDays;
    if (reach_ == TDays::Touched) {
        const double lastTouched = std::floor(b) < b ? std::floor(b) : std::floor(b) - 1;
        days = {std::floor(a), std::max(std::floor(a), lastTouched)};
    }
    // The piece's days and one either side stay in the store while it is thinned.
    const TDayRange keep{std::floor(a) - 1, std::floor(b) + 1};
    TPass pass(*this, days, keep, latitude, longitude);

    // 1. The culminations near [a, b); the upper ones inside it are its transits.
    const std::vector<TPass::TCulmination> culminations =
        pass.Culminations(a - kMargin, b + kMargin);
    for (const TPass::TCulmination& c : culminations)
        if (c.Upper && c.T >= a && c.T < b)
            events.push_back({TEventKind::Transit, static_cast<TDateTime>(c.T)});

    // 2. The altitude's extremes next to them inside (a, b) bound the pieces
    // over which it runs one way.
    std::vector<double> bounds{a};
    for (const TPass::TCulmination& c : culminations) {
        const double x = pass.ExtremeNear(c);
        if (x > a && x < b && x > bounds.back()) bounds.push_back(x);
    }
    bounds.push_back(b);

    // 3. One crossing at most in each piece.
    TMotion atLo = pass.MotionAt(bounds[0]);
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        const TMotion atHi = pass.MotionAt(bounds[i]);
        const std::optional<TBodyEvent> crossing =
            pass.CrossingIn(bounds[i - 1], bounds[i], atLo, atHi, i > 1, i + 1 < bounds.size());
        if (crossing && crossing->Instant >= a && crossing->Instant < b)
            events.push_back(*crossing);
        atLo = atHi;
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
