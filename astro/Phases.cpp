// The true instants of the Moon's principal phases.
// Meeus, "Astronomical Algorithms", chapter 49 (eq. 49.1 - 49.3 and the
// corrections that follow them).

#include "astro/Phases.h"

#include "astro/Constants.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace TimeFunc {

using namespace detail;

namespace {

// The mean synodic month and the mean new moon of lunation 0 (eq. 49.1).
constexpr long double kSynodicMonth = 29.530588861L;
constexpr long double kEpochJDE = 2451550.09766L;
constexpr long double kInv1236_85 = 1.0L / 1236.85L;

// One periodic term: coefficient (days) x E^ePower x sin(m M + mp M' + f F + om Omega).
struct TPhaseTerm {
    long double Coefficient;
    std::int8_t EPower;
    std::int8_t M, Mp, F, Omega;
};

// New moon.
constexpr std::array<TPhaseTerm, 25> kNewMoonTerms{{
    {-0.40720L, 0, 0, 1, 0, 0}, {0.17241L, 1, 1, 0, 0, 0},   {0.01608L, 0, 0, 2, 0, 0},
    {0.01039L, 0, 0, 0, 2, 0},  {0.00739L, 1, -1, 1, 0, 0},  {-0.00514L, 1, 1, 1, 0, 0},
    {0.00208L, 2, 2, 0, 0, 0},  {-0.00111L, 0, 0, 1, -2, 0}, {-0.00057L, 0, 0, 1, 2, 0},
    {0.00056L, 1, 1, 2, 0, 0},  {-0.00042L, 0, 0, 3, 0, 0},  {0.00042L, 1, 1, 0, 2, 0},
    {0.00038L, 1, 1, 0, -2, 0}, {-0.00024L, 1, -1, 2, 0, 0}, {-0.00017L, 0, 0, 0, 0, 1},
    {-0.00007L, 0, 2, 1, 0, 0}, {0.00004L, 0, 0, 2, -2, 0},  {0.00004L, 0, 3, 0, 0, 0},
    {0.00003L, 0, 1, 1, -2, 0}, {0.00003L, 0, 0, 2, 2, 0},   {-0.00003L, 0, 1, 1, 2, 0},
    {0.00003L, 0, -1, 1, 2, 0}, {-0.00002L, 0, -1, 1, -2, 0}, {-0.00002L, 0, 1, 3, 0, 0},
    {0.00002L, 0, 0, 4, 0, 0},
}};

// Full moon: the new moon's arguments, the first seven coefficients differ.
constexpr std::array<TPhaseTerm, 25> kFullMoonTerms{{
    {-0.40614L, 0, 0, 1, 0, 0}, {0.17302L, 1, 1, 0, 0, 0},   {0.01614L, 0, 0, 2, 0, 0},
    {0.01043L, 0, 0, 0, 2, 0},  {0.00734L, 1, -1, 1, 0, 0},  {-0.00515L, 1, 1, 1, 0, 0},
    {0.00209L, 2, 2, 0, 0, 0},  {-0.00111L, 0, 0, 1, -2, 0}, {-0.00057L, 0, 0, 1, 2, 0},
    {0.00056L, 1, 1, 2, 0, 0},  {-0.00042L, 0, 0, 3, 0, 0},  {0.00042L, 1, 1, 0, 2, 0},
    {0.00038L, 1, 1, 0, -2, 0}, {-0.00024L, 1, -1, 2, 0, 0}, {-0.00017L, 0, 0, 0, 0, 1},
    {-0.00007L, 0, 2, 1, 0, 0}, {0.00004L, 0, 0, 2, -2, 0},  {0.00004L, 0, 3, 0, 0, 0},
    {0.00003L, 0, 1, 1, -2, 0}, {0.00003L, 0, 0, 2, 2, 0},   {-0.00003L, 0, 1, 1, 2, 0},
    {0.00003L, 0, -1, 1, 2, 0}, {-0.00002L, 0, -1, 1, -2, 0}, {-0.00002L, 0, 1, 3, 0, 0},
    {0.00002L, 0, 0, 4, 0, 0},
}};

// First and last quarter, before the W term.
constexpr std::array<TPhaseTerm, 25> kQuarterTerms{{
    {-0.62801L, 0, 0, 1, 0, 0}, {0.17172L, 1, 1, 0, 0, 0},   {-0.01183L, 1, 1, 1, 0, 0},
    {0.00862L, 0, 0, 2, 0, 0},  {0.00804L, 0, 0, 0, 2, 0},   {0.00454L, 1, -1, 1, 0, 0},
    {0.00204L, 2, 2, 0, 0, 0},  {-0.00180L, 0, 0, 1, -2, 0}, {-0.00070L, 0, 0, 1, 2, 0},
    {-0.00040L, 0, 0, 3, 0, 0}, {-0.00034L, 1, -1, 2, 0, 0}, {0.00032L, 1, 1, 0, 2, 0},
    {0.00032L, 1, 1, 0, -2, 0}, {-0.00028L, 2, 2, 1, 0, 0},  {0.00027L, 1, 1, 2, 0, 0},
    {-0.00017L, 0, 0, 0, 0, 1}, {-0.00005L, 0, -1, 1, -2, 0}, {0.00004L, 0, 0, 2, 2, 0},
    {-0.00004L, 0, 1, 1, 2, 0}, {0.00004L, 0, -2, 1, 0, 0},  {0.00003L, 0, 1, 1, -2, 0},
    {0.00003L, 0, 3, 0, 0, 0},  {0.00002L, 0, 0, 2, -2, 0},  {0.00002L, 0, -1, 1, 2, 0},
    {-0.00002L, 0, 1, 3, 0, 0},
}};

// The additional corrections of every phase: coefficient (days) x sin A,
// A = a0 + a1 k (degrees); A1 also carries -0.009173 T^2.
struct TPlanetaryTerm {
    long double Coefficient, A0, A1;
};
constexpr std::array<TPlanetaryTerm, 14> kPlanetaryTerms{{
    {0.000325L, 299.77L, 0.107408L}, {0.000165L, 251.88L, 0.016321L},
    {0.000164L, 251.83L, 26.651886L}, {0.000126L, 349.42L, 36.412478L},
    {0.000110L, 84.66L, 18.206239L}, {0.000062L, 141.74L, 53.303771L},
    {0.000060L, 207.14L, 2.453732L}, {0.000056L, 154.84L, 7.306860L},
    {0.000047L, 34.52L, 27.261239L}, {0.000042L, 207.19L, 0.121824L},
    {0.000040L, 291.34L, 1.844379L}, {0.000037L, 161.72L, 24.198154L},
    {0.000035L, 239.56L, 25.513099L}, {0.000023L, 331.55L, 3.592518L},
}};

long double SumTerms(const std::array<TPhaseTerm, 25>& terms, long double e, long double m,
                     long double mp, long double f, long double om) {
    long double s = 0.0L;
    for (const TPhaseTerm& t : terms) {
        const long double factor = t.EPower == 0 ? 1.0L : t.EPower == 1 ? e : e * e;
        s += t.Coefficient * factor * SinD(t.M * m + t.Mp * mp + t.F * f + t.Omega * om);
    }
    return s;
}

void CheckLunation(long double lunation) {
    if (!(lunation >= kMinLunation && lunation <= kMaxLunation))
        throw E_OutOfAlgorithRange("Out of range of the algorithm");
}

// The lunation whose new moon is the last mean new moon at or before a date-time
// (Julian Day jd), checked against the range.
int MeanLunationAt(TDateTime dt) {
    const long double k =
        std::floor((static_cast<long double>(dt) + kJdOfDateTimeZero - kEpochJDE) / kSynodicMonth);
    CheckLunation(k);
    return static_cast<int>(k);
}

} // namespace

long double MoonPhaseJDE(int lunation, TPrincipalPhase phase) {
    CheckLunation(lunation);
    if (phase > mpLastQuarter)
        throw std::invalid_argument("no phase of the Moon");
    const long double k = lunation + 0.25L * static_cast<int>(phase);
    const long double t = k * kInv1236_85;
    const long double t2 = t * t;
    const long double t3 = t2 * t;
    const long double t4 = t3 * t;

    // Eq. 49.1: the mean phase.
    long double jde = kEpochJDE + kSynodicMonth * k + 0.00015437L * t2 - 0.000000150L * t3 +
                      0.00000000073L * t4;

    // The eccentricity of the Earth's orbit, the Sun's and the Moon's mean
    // anomalies, the Moon's argument of latitude and its ascending node (degrees).
    const long double e = 1.0L - 0.002516L * t - 0.0000074L * t2;
    const long double m = 2.5534L + 29.10535670L * k - 0.0000014L * t2 - 0.00000011L * t3;
    const long double mp = 201.5643L + 385.81693528L * k + 0.0107582L * t2 + 0.00001238L * t3 -
                           0.000000058L * t4;
    const long double f = 160.7108L + 390.67050284L * k - 0.0016118L * t2 - 0.00000227L * t3 +
                          0.000000011L * t4;
    const long double om = 124.7746L - 1.56375588L * k + 0.0020672L * t2 + 0.00000215L * t3;

    switch (phase) {
    case mpNewMoon:
        jde += SumTerms(kNewMoonTerms, e, m, mp, f, om);
        break;
    case mpFullMoon:
        jde += SumTerms(kFullMoonTerms, e, m, mp, f, om);
        break;
    default: {
        const long double w = 0.00306L - 0.00038L * e * CosD(m) + 0.00026L * CosD(mp) -
                              0.00002L * CosD(mp - m) + 0.00002L * CosD(mp + m) +
                              0.00002L * CosD(2.0L * f);
        jde += SumTerms(kQuarterTerms, e, m, mp, f, om) + (phase == mpFirstQuarter ? w : -w);
        break;
    }
    }

    for (std::size_t i = 0; i < kPlanetaryTerms.size(); ++i) {
        const TPlanetaryTerm& p = kPlanetaryTerms[i];
        const long double a = p.A0 + p.A1 * k - (i == 0 ? 0.009173L * t2 : 0.0L);
        jde += p.Coefficient * SinD(a);
    }
    return jde;
}

TDateTime CalcMoonPhase(int lunation, TPrincipalPhase phase) {
    return UniversalTime(
        TDynamicalTime{static_cast<TDateTime>(MoonPhaseJDE(lunation, phase) - kJdOfDateTimeZero)});
}

std::vector<TPrincipalPhaseInstant> CalcMoonPhases(TDateTime from, TDateTime to) {
    // The ends are checked first: a NaN compares false with everything and
    // would otherwise pass for an empty interval.
    // A true phase lies within a day of its mean one, a lunation is 29.5 days:
    // one lunation more on either side finds every phase of the interval.
    const int first = MeanLunationAt(from) - 1;
    const int last = MeanLunationAt(to) + 1;
    std::vector<TPrincipalPhaseInstant> phases;
    if (!(to > from))
        return phases;
    for (int n = first; n <= last; ++n) {
        if (n < kMinLunation || n > kMaxLunation)
            continue;
        for (const TPrincipalPhase phase : {mpNewMoon, mpFirstQuarter, mpFullMoon, mpLastQuarter}) {
            const TDateTime instant = CalcMoonPhase(n, phase);
            if (instant >= from && instant < to)
                phases.push_back({phase, n, instant});
        }
    }
    return phases;
}

TPrincipalPhaseInstant CalcNextMoonPhase(TDateTime after, TPrincipalPhase phase) {
    // One lunation before the mean one lies well before the instant; the next
    // two or three lunations hold the answer.
    int n = MeanLunationAt(after) - 1;
    if (n < kMinLunation)
        n = kMinLunation;
    TDateTime instant = CalcMoonPhase(n, phase);
    while (instant <= after) {
        ++n;
        instant = CalcMoonPhase(n, phase);
    }
    return {phase, n, instant};
}

} // namespace TimeFunc
