// The true instants of the Moon's principal phases: new moon, first quarter,
// full moon and last quarter.
// Meeus, "Astronomical Algorithms" (2nd ed., 1998), chapter 49.
//
// Lunations are counted as the book counts them: lunation 0 is the one that
// begins with the new moon of 2000 January 6, negative before it. The phase of
// lunation n has the book's k = n + 0, 0.25, 0.5 or 0.75.
//
// Each instant is the mean phase of eq. 49.1 with T = k / 1236.85 (eq. 49.3),
// plus the periodic terms of the phase (one list for new moon, one for full
// moon, one for both quarters, whose W term is added at first quarter and
// subtracted at last quarter) and the additional terms A1 .. A14. The book
// gives the result in dynamical time (JDE); the date-time operations give it
// in Universal Time, the JDE less Delta T (UniversalTime, TimeFunc.h).
//
// Instants are date-time values (days since 1899-12-30 00:00, continuous);
// Julian Day = date-time + 2415018.5 throughout, also before 1582 (unlike
// DateTimeToJulian, which gives 0 there).
//
// Range: lunations kMinLunation .. kMaxLunation (years -1000 .. 3000, the span
// the book's other series are given for); outside it, and for a date-time that
// is no finite number, the operations throw E_OutOfAlgorithRange; a phase
// outside the enumeration throws std::invalid_argument.
#pragma once

#include "astro/TimeFunc.h"

#include <cstdint>
#include <vector>

namespace TimeFunc {

// The four principal phases, instants of the Moon's motion (1 is the first
// quarter). The calendar's phase of a day (1 waxing) and the Moon view's
// mean phase (app/MeanPhase.h) are other measures.
enum TPrincipalPhase : std::uint8_t {
    mpNewMoon = 0,
    mpFirstQuarter = 1,
    mpFullMoon = 2,
    mpLastQuarter = 3
};

struct TPrincipalPhaseInstant {
    TPrincipalPhase Phase;
    int Lunation;      // n, the whole part of the book's k
    TDateTime Instant; // UT: the book's JDE less Delta T, as a date-time
};

// About the years -1000 and 3000: k = (year - 2000) x 12.3685 (eq. 49.2).
inline constexpr int kMinLunation = -37106;
inline constexpr int kMaxLunation = 12369;

// Validated against PyEphem at the same dynamical time, every phase of
// 1900-2100: within 20 s (19 s the largest seen), and within 23 s over
// 1600-2949. In UT, against astronomy-engine's instants (which take the same
// Delta T model): within 20 s over 1900-2100 (19 s the largest). The
// uncertainty of Delta T itself comes on top (DeltaT, TimeFunc.h).

// The Julian Ephemeris Day of a phase of lunation n (k = n + phase / 4).
long double MoonPhaseJDE(int lunation, TPrincipalPhase phase);

// The same instant in UT as a date-time value.
TDateTime CalcMoonPhase(int lunation, TPrincipalPhase phase);

// Every phase with from <= instant < to, in the order of time (which is the
// order of lunation, then phase). Empty when to <= from; either end outside
// the range, or no finite number, throws as above, the interval empty or not.
std::vector<TPrincipalPhaseInstant> CalcMoonPhases(TDateTime from, TDateTime to);

// The first phase of the kind whose instant lies strictly after the given one.
TPrincipalPhaseInstant CalcNextMoonPhase(TDateTime after, TPrincipalPhase phase);

} // namespace TimeFunc
