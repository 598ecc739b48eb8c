/*
 * Turns a calendar date into a mean-phase level and derives from such levels the picture slot, the
 * fishing marks and a month's phase dates. A date becomes a day number, then a position in the
 * cycle whose fraction is folded into a triangle wave, then an integer up to 10000. ScanMonth
 * walks the days in order, comparing each level with its successor's. Nothing is kept between
 * calls.
 */
#include "app/MeanPhase.h"

#include "calendar/NKUtils.h"

#include <cmath>
#include <cstdlib>

namespace orbelin {

long double ToReal48(long double value) {
    if (value == 0.0L || !std::isfinite(value))
        return value;
    int exponent = 0;
    const long double mantissa = std::frexp(value, &exponent); // 0.5 <= |m| < 1
    // The 6-byte real's exponent byte covers 2^-128 .. 2^126 for the leading one.
    if (exponent < -127)
        return 0.0L;
    // The default rounding mode rounds to nearest with halves to even.
    const long double bits = std::nearbyint(std::ldexp(mantissa, 40));
    // Rounding may carry bits up to 2^40; scaling back still gives the right power of two.
    return std::ldexp(bits, exponent - 40);
}

int JulianDayNumber(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    // Months now run from March as 0 to February as 11, which puts the leap day last. 2000-01-01
    // becomes year 1999, month 10: 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
    month -= 3;
    const int q = year / 100;
    const int r = year % 100;
    return (146097 * q) / 4 + (1461 * r) / 4 + (153 * month + 2) / 5 + day + 1721119;
}

long double PhaseLevel(const TPhaseDate& date) {
    const int n = JulianDayNumber(date.Year, date.Month, date.Day);
    const long double x = ToReal48((n + 4.867L) * 0.033863202145030676676L);
    // Around the year 2000 x is near 83017, so ToReal48 has left it 23 fraction bits; rounding
    // before this split affects f. A fraction of 0 ends as level 1, one of 0.5 as level 0.
    const long double f = x - std::trunc(x);
    const long double wave = ToReal48(2.0L * f - 1.0L);
    return ToReal48(std::fabs(wave));
}

int PhaseLevelOf(const TPhaseDate& date) {
    return static_cast<int>(std::nearbyint(PhaseLevel(date) * 10000.0L));
}

int SlotFor(int p0, bool waxing) {
    struct Rung {
        int below, waxing, waning;
    };
    static constexpr Rung ladder[] = {
        {350, 1, 1},    {500, 2, 31},   {792, 3, 31},   {1584, 4, 30},  {2376, 5, 29},
        {3168, 6, 28},  {3960, 7, 27},  {4752, 8, 26},  {5544, 9, 25},  {6336, 10, 24},
        {7128, 11, 23}, {7920, 12, 22}, {8580, 14, 21}, {8712, 15, 21}, {9295, 15, 19},
    };
    // The first match wins, so the bounds must stay ascending. They are exclusive: 500 passes the
    // second rung and gives slot 3 waxing, 31 waning.
    for (const Rung& r : ladder)
        if (p0 < r.below)
            return waxing ? r.waxing : r.waning;
    return waxing ? 16 : 17;
}

int ScanLength(int year, int month) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return NKUtils::IsLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

std::optional<bool> FishingMark(int e, bool waxing) {
    if (e < 1735)
        return waxing;
    if (e < 3495)
        return true;
    if (e < 8414)
        return false;
    if (e < 10000)
        return true;
    return std::nullopt;
}

namespace {

// A qualifying day enters a label that holds fewer than three characters: an
// empty label takes the day; a label with one day p takes ", day" as well when
// the day is not the day after p and, with a minimum gap, more than gap days after it.
// Whether the day entered.
bool addPhaseDay(QString& label, int day, int gap) {
    if (label.size() >= 3)
        return false;
    if (label.isEmpty()) {
        label = QString::number(day);
        return true;
    }
    // A lone day has at most two digits, so the size check above ensures that the label holds one
    // number here.
    const int p = label.toInt();
    if (day != p + 1 && (gap == 0 || day > p + gap)) {
        label += QStringLiteral(", ") + QString::number(day);
        return true;
    }
    return false;
}

} // namespace

MonthPhases ScanMonth(int year, int month) {
    MonthPhases m;
    m.days = ScanLength(year, month);
    const auto level = [&](int day) {
        return PhaseLevelOf(TPhaseDate{static_cast<std::uint16_t>(day),
                                       static_cast<std::uint16_t>(month),
                                       static_cast<std::uint16_t>(year)});
    };
    int e = level(1);
    for (int d = 1; d <= m.days; ++d) {
        const int f = d + 1 <= m.days ? level(d + 1) : e;
        m.marks[static_cast<std::size_t>(d)] = FishingMark(e, e < f);
        // Levels move about 677 a day. With 4600 then 5277 the second day is nearer 5000; with
        // 4700 then 5377 both pass, and addPhaseDay refuses the second as p + 1.
        const bool nearQuarter =
            e > 4000 && e < 6000 && std::abs(e - 5000) <= std::abs(f - 5000);
        std::uint8_t& phase = m.phaseOfDay[static_cast<std::size_t>(d)];
        // addPhaseDay must come last in the condition, because it changes the label.
        if (e < 500 && e <= f && addPhaseDay(m.newmoon, d, 0)) {
            phase = 1;
            m.phaseDays[0].push_back(d);
        }
        if (nearQuarter && e <= f && addPhaseDay(m.firstq, d, 20)) {
            phase = 2;
            m.phaseDays[1].push_back(d);
        }
        if (e > 9500 && e >= f && addPhaseDay(m.fullmoon, d, 0)) {
            phase = 3;
            m.phaseDays[2].push_back(d);
        }
        if (nearQuarter && e >= f && addPhaseDay(m.lastq, d, 20)) {
            phase = 4;
            m.phaseDays[3].push_back(d);
        }
        e = f;
    }
    return m;
}

} // namespace orbelin
