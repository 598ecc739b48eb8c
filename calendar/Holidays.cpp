#include "calendar/Holidays.h"

#include "calendar/NKUtils.h"

#include <algorithm>
#include <initializer_list>

using namespace NKUtils;

const std::array<TStatePosition, 16> StatePositions = {{
    {48.6L, -9.0L},  // Baden-Württemberg
    {48.8L, -11.5L}, // Bayern
    {52.5L, -13.4L}, // Berlin
    {52.5L, -13.4L}, // Brandenburg
    {53.1L, -8.8L},  // Bremen
    {53.5L, -10.0L}, // Hamburg
    {50.5L, -8.7L},  // Hessen
    {53.7L, -12.2L}, // Mecklenburg-Vorpommern
    {53.1L, -8.8L},  // Niedersachsen
    {51.6L, -7.5L},  // Nordrhein-Westfalen
    {50.2L, -7.3L},  // Rheinland-Pfalz
    {49.2L, -7.0L},  // Saarland
    {51.0L, -14.0L}, // Sachsen
    {52.0L, -11.7L}, // Sachsen-Anhalt
    {54.3L, -10.2L}, // Schleswig-Holstein
    {51.0L, -11.0L}, // Thüringen
}};

namespace NKHolidays {

namespace {

// Legal holidays, codes 1..17.
const char* const kHolidayNames[17] = {
    "Neujahr",           "Maifeiertag",         "Tag der deutschen Einheit",
    "Allerheiligen",     "1. Weihnachtstag",    "2. Weihnachtstag",
    "Karfreitag",        "Ostersonntag",        "Ostermontag",
    "Christi Himmelfahrt", "Pfingstsonntag",    "Pfingstmontag",
    "Fronleichnam",      "Heilige 3 Könige",    "Mariä Himmelfahrt",
    "Reformationstag",   "Buß- und Bettag",
};

// Other special days, codes -1..-26 (index = -code).
const char* const kSpecialDayNames[26] = {
    "Mariä Lichtmeß",  "Valentinstag",    "Weiberfastnacht", "Rosenmontag",
    "Fastnacht",       "Aschermittwoch",  "Mariä Verkündigung", "Palmsonntag",
    "Gründonnerstag",  "Muttertag",       "Peter und Paul",  "Mariä Geburt",
    "Erntedankfest",   "Mariä Empfängnis", "Silvester",      "1. Advent",
    "2. Advent",       "3. Advent",       "4. Advent",       "Heiligabend",
    "Frühlingsanfang", "Sommmeranfang",   "Herbstanfang",    "Winteranfang",
    "Totensonntag",    "Volkstrauertag",
};

// The date (year, month, day), 0 when it cannot be encoded.
TDateTime DateOf(int year, int month, int day) {
    TDateTime d = 0;
    return TryEncodeDate(year, month, day, d) ? d : 0;
}

bool InRegions(TGermanState region, std::initializer_list<int> regions) {
    return std::find(regions.begin(), regions.end(), static_cast<int>(region)) != regions.end();
}

} // namespace

TDateTime EasterSunday(int year) {
    // Gauss's rule with the constants 24 and 5.
    const int a = year % 19, b = year % 4, k = year % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * k + 6 * d + 5) % 7;
    int month = 3, day = 22 + d + e;
    if (day > 31) {
        month = 4;
        day = d + e - 9;
        if (day == 26)
            day = 19;
        else if (day == 25 && d == 28 && e == 6 && a > 10)
            day = 18;
    }
    return DateOf(year, month, day);
}

QString HolidayNameOf(int code) {
    if (code >= 1 && code <= 17)
        return QString::fromUtf8(kHolidayNames[code - 1]);
    if (code <= -1 && code >= -26)
        return QString::fromUtf8(kSpecialDayNames[-code - 1]);
    return {};
}

int HolidayOf(TGermanState region, TDateTime date, const TSeasonDays& seasons) {
    int year = 0, month = 0, day = 0;
    if (!DecodeDate(date, year, month, day))
        return 0;
    const int n = DayNumberInYear(date);
    int result = 0;
    // Every rule compares day numbers within the year; the last rule that matches wins.
    const auto rule = [&](TDateTime candidate, int code) {
        if (DayNumberInYear(candidate) == n)
            result = code;
    };

    rule(seasons.Spring, -21);
    rule(seasons.Summer, -22);
    rule(seasons.Autumn, -23);
    rule(seasons.Winter, -24);
    if (day < 1 || month < 1 || month > 12 || year < 1900)
        return result;

    const TDateTime easter = EasterSunday(year);
    // Christmas and its weekday, Monday = 1 ... Sunday = 7; X - h is the fourth Sunday of Advent.
    TDateTime christmas = 0;
    int h = 0;
    const bool christmasValid = TryEncodeDate(year, 12, 25, christmas);
    if (christmasValid)
        h = DayOfWeek(christmas) == 1 ? 7 : DayOfWeek(christmas) - 1;
    else
        christmas = -1;
    const TDateTime sundayBeforeChristmas = christmas - h;
    const auto sundayOnOrBefore = [](TDateTime d) { return d - (DayOfWeek(d) - 1); };

    rule(DateOf(year, 2, 2), -1);
    rule(DateOf(year, 2, 14), -2);
    const TDateTime roseMonday = easter - 48;
    rule(roseMonday - 4, -3);
    rule(roseMonday, -4);
    rule(roseMonday + 1, -5);
    rule(roseMonday + 2, -6);
    rule(DateOf(year, 3, 25), -7);
    rule(easter - 7, -8);
    rule(easter - 3, -9);
    // The second Sunday of May, a week earlier when it is Whit Sunday.
    TDateTime mothersDay = sundayOnOrBefore(DateOf(year, 4, 30)) + 14;
    if (mothersDay == easter + 49)
        mothersDay -= 7;
    rule(mothersDay, -10);
    rule(DateOf(year, 6, 29), -11);
    rule(DateOf(year, 9, 8), -12);
    const TDateTime sep29 = DateOf(year, 9, 29);
    rule(sep29 + (8 - DayOfWeek(sep29)) % 7, -13);
    rule(DateOf(year, 12, 8), -14);
    rule(DateOf(year, 12, 31), -15);
    const TDateTime advent4 = sundayOnOrBefore(DateOf(year, 12, 24));
    rule(advent4 - 21, -16);
    rule(advent4 - 14, -17);
    rule(advent4 - 7, -18);
    rule(advent4, -19);
    rule(DateOf(year, 12, 24), -20);
    if (christmasValid) {
        rule(sundayBeforeChristmas - 28, -25);
        rule(sundayBeforeChristmas - 35, -26);
    }

    if (n == 1)
        result = 1;
    rule(DateOf(year, 5, 1), 2);
    rule(DateOf(year, 10, 3), 3);
    if (InRegions(region, {0, 1, 9, 10, 11}))
        rule(DateOf(year, 11, 1), 4);
    if (christmasValid) {
        rule(christmas, 5);
        rule(christmas + 1, 6);
    }
    rule(easter - 2, 7);
    rule(easter, 8);
    rule(easter + 1, 9);
    rule(easter + 39, 10);
    rule(easter + 49, 11);
    rule(easter + 50, 12);
    if (InRegions(region, {0, 1, 6, 9, 10, 11, 15}))
        rule(easter + 60, 13);
    if (InRegions(region, {0, 1, 13}) && n == 6)
        result = 14;
    if (InRegions(region, {1, 11}))
        rule(DateOf(year, 8, 15), 15);
    if (InRegions(region, {3, 7, 12, 13, 15}))
        rule(DateOf(year, 10, 31), 16);
    if (region == gsSachsen && christmasValid)
        rule(sundayBeforeChristmas - 32, 17);
    return result;
}

} // namespace NKHolidays
