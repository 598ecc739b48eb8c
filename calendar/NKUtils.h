// Date routines of the calendar: day of the year, days per month, ISO week
// numbers, and the small encode/decode helpers they stand on. Standard library
// only, on the engine's TDateTime (days since 1899-12-30 00:00, fraction = time
// of day, proleptic Gregorian). Usable without any widget.
//
// Day numbers are the integer part of a date-time (truncated toward zero). For
// date-times before 1899-12-30 the time of day is the absolute value of the
// fraction, so -1.25 is 1899-12-29 06:00; ComposeDateTime builds such values.
#pragma once

#include "astro/TimeFunc.h"

#include <cstdint>

namespace NKUtils {

using TimeFunc::TDateTime;

// The range the date routines decode and encode: 0001-01-01 .. 9999-12-31.
inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

bool IsLeapYear(int year); // Gregorian rule

// The date of (year, month, day) as a whole day number; false (and date untouched)
// when the combination is no valid date or lies outside kMinYear..kMaxYear.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// The same date, 0 when it cannot be encoded.
TDateTime DateOf(int year, int month, int day);
// The calendar date of the day of dt; false when dt is not finite or its day
// lies outside kMinYear..kMaxYear (the outputs are then untouched).
bool DecodeDate(TDateTime dt, int& year, int& month, int& day);
// Weekday number of dt's day: 1 = Sunday, 2 = Monday ... 7 = Saturday.
int DayOfWeek(TDateTime dt);
// The day number (integer part) and the time of day (0 <= t < 1) of dt.
double DatePart(TDateTime dt);
double TimePart(TDateTime dt);
// A day number plus a time of day (0 <= t < 1), so that DatePart gives the day back
// also before 1899-12-30.
TDateTime ComposeDateTime(double day, double timeOfDay);

// 1 for 1 January ... 365 or 366; 0 when the date cannot be decoded.
std::uint16_t DayNumberInYear(TDateTime date);
// 28..31 for months 1..12 of year (Gregorian leap rule). Callers pass months 1..12.
int DaysPerMonth(int year, int month);

// ISO week number 1..53: weeks start on Monday (WeekFirstDay, in the 1 = Sunday
// numbering) and week 1 holds the Thursday (4 = WeekAnchorDay days before the
// week's end) of the week with 4 January.
inline constexpr int WeekFirstDay = 2;
inline constexpr int WeekAnchorDay = 4;
int WeekNumber(TDateTime date);

} // namespace NKUtils
