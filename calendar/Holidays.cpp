#include "calendar/Holidays.h"

#include "calendar/NKUtils.h"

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

// The regions a rule holds in: every region (gsNone too), or the ones listed.
class TRegions {
public:
    constexpr TRegions(std::initializer_list<TGermanState> regions) {
        for (TGermanState r : regions)
            bits_ |= std::uint32_t{1} << r;
    }
    static constexpr TRegions Every() {
        TRegions all{};
        all.every_ = true;
        return all;
    }
    constexpr bool Contains(TGermanState r) const {
        return every_ || (r < 32 && (bits_ >> r & 1) != 0);
    }

private:
    std::uint32_t bits_ = 0;
    bool every_ = false;
};

// The days of the year that rules count from.
enum class TAnchor : std::uint8_t {
    Date,                  // a fixed date of the year
    RoseMonday,            // Rosenmontag, the Monday 48 days before Easter Sunday
    Easter,                // Easter Sunday
    MothersDay,            // the second Sunday of May, a week earlier when it is Whit Sunday
    HarvestSunday,         // the first Sunday on or after 29 September
    FourthAdvent,          // the Sunday on or before 24 December
    SundayBeforeChristmas, // the Sunday before 25 December; only with a valid 25 December
    Christmas,             // 25 December; only when it can be encoded
};

struct THolidayRule {
    TAnchor From;
    int Month;  // TAnchor::Date: the date's month; 0 for the other anchors
    int Day;    // TAnchor::Date: the day of the month; otherwise days after the anchor
    int Code;
    TRegions Regions;
};

constexpr THolidayRule On(int month, int day, int code, TRegions regions) {
    return {TAnchor::Date, month, day, code, regions};
}
constexpr THolidayRule After(TAnchor from, int days, int code, TRegions regions) {
    return {from, 0, days, code, regions};
}

constexpr TRegions kEvery = TRegions::Every();
using enum TAnchor;

// The holidays and special days in the order they are tried: the last rule
// whose date falls on the day gives its code, so a legal holiday wins over a
// special day, and among special days the later row wins (Heiligabend over
// 4. Advent). The season days come before all of them.
// clang-format off
constexpr THolidayRule kHolidayRules[] = {
    On(2, 2,                      -1, kEvery), // Mariä Lichtmeß
    On(2, 14,                     -2, kEvery), // Valentinstag
    After(RoseMonday, -4,         -3, kEvery), // Weiberfastnacht
    After(RoseMonday, 0,          -4, kEvery), // Rosenmontag
    After(RoseMonday, 1,          -5, kEvery), // Fastnacht
    After(RoseMonday, 2,          -6, kEvery), // Aschermittwoch
    On(3, 25,                     -7, kEvery), // Mariä Verkündigung
    After(Easter, -7,             -8, kEvery), // Palmsonntag
    After(Easter, -3,             -9, kEvery), // Gründonnerstag
    After(MothersDay, 0,         -10, kEvery), // Muttertag
    On(6, 29,                    -11, kEvery), // Peter und Paul
    On(9, 8,                     -12, kEvery), // Mariä Geburt
    After(HarvestSunday, 0,      -13, kEvery), // Erntedankfest
    On(12, 8,                    -14, kEvery), // Mariä Empfängnis
    On(12, 31,                   -15, kEvery), // Silvester
    After(FourthAdvent, -21,     -16, kEvery), // 1. Advent
    After(FourthAdvent, -14,     -17, kEvery), // 2. Advent
    After(FourthAdvent, -7,      -18, kEvery), // 3. Advent
    After(FourthAdvent, 0,       -19, kEvery), // 4. Advent
    On(12, 24,                   -20, kEvery), // Heiligabend
    After(SundayBeforeChristmas, -28, -25, kEvery), // Totensonntag
    After(SundayBeforeChristmas, -35, -26, kEvery), // Volkstrauertag

    On(1, 1,                       1, kEvery), // Neujahr
    On(5, 1,                       2, kEvery), // Maifeiertag
    On(10, 3,                      3, kEvery), // Tag der deutschen Einheit
    On(11, 1,                      4, {gsBaden_Wuerttemberg, gsBayern, gsNordrhein_Westfalen,
                                       gsRheinland_Pfalz, gsSaarland}), // Allerheiligen
    After(Christmas, 0,            5, kEvery), // 1. Weihnachtstag
    After(Christmas, 1,            6, kEvery), // 2. Weihnachtstag
    After(Easter, -2,              7, kEvery), // Karfreitag
    After(Easter, 0,               8, kEvery), // Ostersonntag
    After(Easter, 1,               9, kEvery), // Ostermontag
    After(Easter, 39,             10, kEvery), // Christi Himmelfahrt
    After(Easter, 49,             11, kEvery), // Pfingstsonntag
    After(Easter, 50,             12, kEvery), // Pfingstmontag
    After(Easter, 60,             13, {gsBaden_Wuerttemberg, gsBayern, gsHessen,
                                       gsNordrhein_Westfalen, gsRheinland_Pfalz, gsSaarland,
                                       gsThueringen}), // Fronleichnam
    On(1, 6,                      14, {gsBaden_Wuerttemberg, gsBayern,
                                       gsSachsen_Anhalt}), // Heilige 3 Könige
    On(8, 15,                     15, {gsBayern, gsSaarland}), // Mariä Himmelfahrt
    On(10, 31,                    16, {gsBrandenburg, gsMecklenburg_Vorpommern, gsSachsen,
                                       gsSachsen_Anhalt, gsThueringen}), // Reformationstag
    After(SundayBeforeChristmas, -32, 17, {gsSachsen}), // Buß- und Bettag
};
// clang-format on

// The anchors of one year.
struct TAnchors {
    TDateTime Easter = 0, MothersDay = 0, HarvestSunday = 0, FourthAdvent = 0;
    TDateTime Christmas = -1, SundayBeforeChristmas = -1;
    bool ChristmasValid = false;
};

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

namespace {

TAnchors AnchorsOf(int year) {
    const auto sundayOnOrBefore = [](TDateTime d) { return d - (DayOfWeek(d) - 1); };
    TAnchors a;
    a.Easter = EasterSunday(year);
    a.MothersDay = sundayOnOrBefore(DateOf(year, 4, 30)) + 14;
    if (a.MothersDay == a.Easter + 49)
        a.MothersDay -= 7;
    const TDateTime sep29 = DateOf(year, 9, 29);
    a.HarvestSunday = sep29 + (8 - DayOfWeek(sep29)) % 7;
    a.FourthAdvent = sundayOnOrBefore(DateOf(year, 12, 24));
    // Christmas and its weekday h, Monday = 1 ... Sunday = 7: X - h is the Sunday before it.
    TDateTime christmas = 0;
    a.ChristmasValid = TryEncodeDate(year, 12, 25, christmas);
    if (a.ChristmasValid) {
        const int h = DayOfWeek(christmas) == 1 ? 7 : DayOfWeek(christmas) - 1;
        a.Christmas = christmas;
        a.SundayBeforeChristmas = christmas - h;
    }
    return a;
}

} // namespace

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

    const TAnchors anchors = AnchorsOf(year);
    for (const THolidayRule& r : kHolidayRules) {
        if (!r.Regions.Contains(region))
            continue;
        switch (r.From) {
        case Date: rule(DateOf(year, r.Month, r.Day), r.Code); break;
        case RoseMonday: rule(anchors.Easter - 48 + r.Day, r.Code); break;
        case Easter: rule(anchors.Easter + r.Day, r.Code); break;
        case MothersDay: rule(anchors.MothersDay + r.Day, r.Code); break;
        case HarvestSunday: rule(anchors.HarvestSunday + r.Day, r.Code); break;
        case FourthAdvent: rule(anchors.FourthAdvent + r.Day, r.Code); break;
        case SundayBeforeChristmas:
            if (anchors.ChristmasValid)
                rule(anchors.SundayBeforeChristmas + r.Day, r.Code);
            break;
        case Christmas:
            if (anchors.ChristmasValid)
                rule(anchors.Christmas + r.Day, r.Code);
            break;
        }
    }
    return result;
}

} // namespace NKHolidays
