// The Moon view's own mean-phase measure and what the window derives from it:
// the phase level of a day, the slot of the phase picture, the month's phase
// dates and the good fishing days.
//
// The measure is a triangle wave over the mean synodic month of 29.53058 days,
// evaluated on whole calendar days: 0 at the mean new moon, 1 at the mean full
// moon. It is not the engine's illuminated fraction; the window shows that one
// as a percentage beside the picture.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orbelin {

// The date handed to PhaseLevel. Day may run past the end of its month; the
// day number then runs on into the next month.
struct TPhaseDate {
    std::uint16_t Day;
    std::uint16_t Month;
    std::uint16_t Year;
};

// The value as the program's 6-byte real type stores it: 40 significant bits
// (a 39-bit fraction after the leading one), rounded to nearest with halves to
// even; magnitudes below 2^-128 become 0. Finite values within its range only.
long double ToReal48(long double value);

// Day number of a Gregorian date (2000-01-01 gives 2451545), truncating integer
// arithmetic; years positive.
int JulianDayNumber(int year, int month, int day);

// The mean-phase measure of the date, in [0, 1]. Reproduces the storage of
// the intermediate values x and 2f - 1 and of the result in the 6-byte real.
long double PhaseLevel(const TPhaseDate& date);

// Round(PhaseLevel x 10000), halves to even: 0 (new moon) ... 10000 (full moon).
int PhaseLevelOf(const TPhaseDate& date);

// The phase slot (1..31) of a day with level p0; waxing when the day's level is
// below the next calendar day's.
int SlotFor(int p0, bool waxing);

// Days the month scan covers: the month's length, 29 for February in leap years.
int ScanLength(int year, int month);

// The good-fishing mark of a day with level e: marked, unmarked, or nothing
// for a level of exactly 10000, which leaves the day's mark as it was.
std::optional<bool> FishingMark(int e, bool waxing);

// The month's four phase-date texts and fishing marks.
struct MonthPhases {
    QString newmoon, firstq, fullmoon, lastq;
    // The days of each text, in the order of TimeFunc::TPrincipalPhase: new moon,
    // first quarter, full moon, last quarter.
    std::array<std::vector<int>, 4> phaseDays;
    // marks[d] for day d = 1 .. days; index 0 unused.
    std::array<std::optional<bool>, 32> marks{};
    // Which row names day d: 0 none, 1 new moon, 2 first quarter, 3 full
    // moon, 4 last quarter; index 0 unused.
    std::array<std::uint8_t, 32> phaseOfDay{};
    int days = 0;
};

// Scans day 1 .. ScanLength of the month. Each day compares its level e with
// the next day's f; the last day compares with itself.
MonthPhases ScanMonth(int year, int month);

} // namespace orbelin
