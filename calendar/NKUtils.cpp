/*
 * Converts between calendar dates and whole day numbers, and derives weekday, day of the year and
 * week number from them. Dates pass through an integer count from 1970-01-01, which kEpoch shifts
 * to the 1899-12-30 zero of TDateTime. TryEncodeDate and DecodeDate guard the range, and the year
 * and week functions build on both, returning 0 where these fail.
 */
#include "calendar/NKUtils.h"

#include <cmath>

namespace NKUtils {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (the civil-from-days
// algorithm over 400-year eras, exact for every year).
long long DaysFromCivil(long long y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end and month lengths follow one
    // formula. 1970-01-01 becomes year 1969, month index 10, day 306 of that year, and the sum
    // comes to 0.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (m + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The divisions take out the leap days gathered so far in the era, so that dividing by 365
    // cannot run into the next year on a leap day.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// 1899-12-30, the zero of TDateTime, counted from 1970-01-01.
const long long kEpoch = DaysFromCivil(1899, 12, 30);
// Needs kEpoch initialised first, so it must stay below it.
const double kFirstDay = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) - kEpoch);
const double kLastDay = static_cast<double>(DaysFromCivil(kMaxYear, 12, 31) - kEpoch);

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysPerMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    // The month is tested before DaysPerMonth uses it as an array index.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > DaysPerMonth(year, month))
        return false;
    date = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
    return true;
}

TDateTime DateOf(int year, int month, int day) {
    TDateTime d = 0;
    return TryEncodeDate(year, month, day, d) ? d : 0;
}

double DatePart(TDateTime dt) { return std::trunc(dt); }

double TimePart(TDateTime dt) { return std::fabs(dt - std::trunc(dt)); }

TDateTime ComposeDateTime(double day, double timeOfDay) {
    // Before the epoch the time is subtracted: day -1 at 0.25 gives -1.25, which truncates back to
    // -1.
    const TDateTime composed = day >= 0 ? day + timeOfDay : day - timeOfDay;
    // A time of day within a rounding step of midnight sums to the next day's
    // midnight; it stays the last instant of its own day.
    if (DatePart(composed) != DatePart(day))
        return std::nextafter(day >= 0 ? day + 1 : day - 1, day);
    return composed;
}

bool DecodeDate(TDateTime dt, int& year, int& month, int& day) {
    if (!std::isfinite(dt))
        return false;
    const double d = DatePart(dt);
    if (d < kFirstDay || d > kLastDay)
        return false;
    CivilFromDays(static_cast<long long>(d) + kEpoch, year, month, day);
    return true;
}

int DayOfWeek(TDateTime dt) {
    if (!std::isfinite(dt) || std::fabs(dt) > 1e15)
        return 0;
    // 1899-12-30 was a Saturday (7).
    const long long d = static_cast<long long>(DatePart(dt));
    // The second +7 and % 7 keep negative days in range: -1 gives 6, Friday.
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;
}

std::uint16_t DayNumberInYear(TDateTime date) {
    int y = 0, m = 0, d = 0;
    TDateTime jan1 = 0;
    if (!DecodeDate(date, y, m, d) || !TryEncodeDate(y, 1, 1, jan1))
        return 0;
    return static_cast<std::uint16_t>(DatePart(date) - jan1 + 1);
}

int WeekNumber(TDateTime date) {
    const int s = (DayOfWeek(date) - WeekFirstDay + 7) % 7;
    // The Thursday of the date's week, whose year owns the week. Friday 2021-01-01 has s = 4, so x
    // is 2020-12-31, 365 days after 1 January, giving week 53.
    const TDateTime x = DatePart(date) - s + 7 - WeekAnchorDay;
    int y = 0, m = 0, d = 0;
    TDateTime jan1 = 0;
    if (!DecodeDate(x, y, m, d) || !TryEncodeDate(y, 1, 1, jan1))
        return 0;
    return static_cast<int>(x - jan1) / 7 + 1;
}

} // namespace NKUtils
