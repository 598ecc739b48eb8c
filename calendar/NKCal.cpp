#include "calendar/NKCal.h"

#include "platform/Platform.h"

#include <QDataStream>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace NKUtils;
using TimeFunc::TDateTime;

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

// Kilometres per astronomical unit, as the Sun's distance is shown.
constexpr long double kKmPerAu = 149597869;

TDateTime Now() { return platform::services().clock->Now(); }

double Today() { return DatePart(Now()); }

// The date (year, month, day), 0 when it cannot be encoded.
TDateTime DateOf(int year, int month, int day) {
    TDateTime d = 0;
    return TryEncodeDate(year, month, day, d) ? d : 0;
}

bool InRegions(TGermanState region, std::initializer_list<int> regions) {
    return std::find(regions.begin(), regions.end(), static_cast<int>(region)) != regions.end();
}

} // namespace

// ---------------------------------------------------------------------------
// TCalendarColors

TCalendarColors TCalendarColors::DefaultBackground() {
    TCalendarColors c;
    c.SetHeaders(clBtnFace);
    c.SetHoliday(clWindow);
    c.SetMarked(clAqua);
    c.SetSelected(clHighlight);
    c.SetStandard(clWindow);
    c.SetToday(clWindow);
    c.SetWeekend(clWindow);
    return c;
}

TCalendarColors TCalendarColors::DefaultText() {
    TCalendarColors c;
    c.SetHeaders(clBtnText);
    c.SetHoliday(clRed);
    c.SetMarked(clWindowText);
    c.SetSelected(clHighlightText);
    c.SetStandard(clWindowText);
    c.SetToday(clBlue);
    c.SetWeekend(clMaroon);
    return c;
}

QDataStream& operator<<(QDataStream& s, const TCalendarColors& c) {
    return s << c.Headers() << c.Holiday() << c.Marked() << c.Selected() << c.Standard()
             << c.Today() << c.Weekend();
}

QDataStream& operator>>(QDataStream& s, TCalendarColors& c) {
    TColor v[7] = {};
    for (TColor& x : v)
        s >> x;
    c.SetHeaders(v[0]);
    c.SetHoliday(v[1]);
    c.SetMarked(v[2]);
    c.SetSelected(v[3]);
    c.SetStandard(v[4]);
    c.SetToday(v[5]);
    c.SetWeekend(v[6]);
    return s;
}

// ---------------------------------------------------------------------------
// Creation

TNKCalendar::TNKCalendar(QWidget* parent) : platform::TCustomGrid(parent) {
    BackgroundColors_ = new TCalendarColors;
    TextColors_ = new TCalendarColors;
    SetColCount(7);
    SetGridLineWidth(1);
    *BackgroundColors_ = TCalendarColors::DefaultBackground();
    GermanState_ = gsNordrhein_Westfalen;
    Latitude_ = static_cast<float>(StatePositions[gsNordrhein_Westfalen].Latitude);
    Longitude_ = static_cast<float>(StatePositions[gsNordrhein_Westfalen].Longitude);
    DrawStyle_ = cdsColorGrid;
    SetFixedCols(0);
    SetFixedRows(1);
    CalendarOptions_ = {coAutoDeleteMarks, coCalcAstroData, coCalcHolidays, coGridLines,
                        coFrameSelection,  coShowMarks,     coUseCurrentDate};
    *TextColors_ = TCalendarColors::DefaultText();
    SetDefaultDrawing(true);
    SetOptions({platform::goFixedVertLine, platform::goFixedHorzLine, platform::goVertLine,
                platform::goHorzLine, platform::goDrawFocusSelected});
    SetRowCount(7);
    SetScrollBars(platform::ssNone);
    resize(192, 115);
    ApplySizeRule(size());
    SelectedDate_ = Now();
    YearChanged();
    FillSeasonDays();
    Recalculate(0);
}

TNKCalendar::~TNKCalendar() {
    delete BackgroundColors_;
    delete TextColors_;
}

// ---------------------------------------------------------------------------
// The date

int TNKCalendar::GetDatePart(int index) const {
    int y = 0, m = 0, d = 0;
    if (!DecodeDate(SelectedDate_, y, m, d))
        return -1;
    switch (index) {
    case 1: return y;
    case 2: return m;
    case 3: return d;
    default: return -1;
    }
}

void TNKCalendar::SetDatePart(int index, int value) {
    if (value < 1)
        return;
    BeforeChange();
    int y = 0, m = 0, d = 0;
    DecodeDate(SelectedDate_, y, m, d);
    bool monthChanged = false, yearChanged = false;
    switch (index) {
    case 1:
        if (value == y)
            return;
        y = value;
        monthChanged = yearChanged = true;
        break;
    case 2:
        if (value > 12 || value == m)
            return;
        m = value;
        monthChanged = true;
        break;
    case 3:
        if (value > GetMonthLength() || value == d)
            return;
        d = value;
        break;
    default: return;
    }
    // A combination that is no date (31 April, 29 February of a common year)
    // leaves the date as it was; the notifications still run.
    TDateTime date = 0;
    if (TryEncodeDate(y, m, d, date))
        SelectedDate_ = ComposeDateTime(date, TimePart(Now()));
    CalendarOptions_.Exclude(coUseCurrentDate);
    FinishDateChange(monthChanged, yearChanged);
}

void TNKCalendar::SetSelectedDate(TDateTime value) {
    int y = 0, m = 0, d = 0;
    // Only whole-day changes count, and only to a date the calendar can show.
    if (DatePart(value) == DatePart(SelectedDate_) || !DecodeDate(value, y, m, d))
        return;
    BeforeChange();
    const bool monthChanged = m != Month();
    const bool yearChanged = y != Year();
    SelectedDate_ = value;
    FinishDateChange(monthChanged, yearChanged);
}

// Every date write ends the same way: the day's data for the stored date, then
// the owner's notifications in their fixed order.
void TNKCalendar::FinishDateChange(bool monthChanged, bool yearChanged) {
    Recalculate(0);
    Change();
    if (monthChanged)
        MonthChanged();
    if (yearChanged)
        YearChanged();
}

void TNKCalendar::MoveMonth(int delta) {
    BeforeChange();
    try {
        int y = 0, m = 0, d = 0;
        if (!DecodeDate(SelectedDate_, y, m, d))
            return;
        const int wanted = d;
        TDateTime start = 0;
        if (!TryEncodeDate(y, m, delta < 1 ? 1 : DaysPerMonth(y, m), start))
            return;
        if (!DecodeDate(start + delta, y, m, d))
            return;
        const int length = DaysPerMonth(y, m);
        TDateTime target = 0;
        if (!TryEncodeDate(y, m, wanted < length ? wanted : length, target))
            return;
        SetSelectedDate(ComposeDateTime(target, TimePart(Now())));
        MonthChanged();
    } catch (const std::exception&) {
        // The calendar stays on the date it reached (a year outside the
        // season algorithm's range ends the step here).
    }
}

int TNKCalendar::GetMonthLength() const { return DaysPerMonth(Year(), Month()); }

void TNKCalendar::BeforeChange() {
    if (OnBeforeChange)
        OnBeforeChange(this);
}

void TNKCalendar::Change() {
    if (OnChange)
        OnChange(this);
}

void TNKCalendar::MonthChanged() {
    if (CalendarOptions_.Contains(coCalcHolidays))
        DayHolidays_.fill(0);
    if (CalendarOptions_.Contains(coAutoDeleteMarks))
        Marks_.fill(false);
    MonthLength_ = static_cast<std::uint16_t>(GetMonthLength());
    if (OnMonthChange)
        OnMonthChange(this);
}

void TNKCalendar::YearChanged() {
    FillSeasonDays();
    if (OnYearChange)
        OnYearChange(this);
}

void TNKCalendar::SetStartOfWeek(TDayOfWeek v) {
    if (v == StartOfWeek_)
        return;
    StartOfWeek_ = v;
    Recalculate(0);
}

std::uint8_t TNKCalendar::ZodiacOf(TDateTime date) {
    const int n = DayNumberInYear(date);
    static constexpr struct {
        int first, last;
    } kSigns[11] = {{21, 49},   {50, 79},   {80, 111},  {112, 141}, {142, 172}, {173, 203},
                    {204, 235}, {236, 266}, {267, 296}, {297, 326}, {327, 354}};
    for (int i = 0; i < 11; ++i)
        if (n >= kSigns[i].first && n <= kSigns[i].last)
            return static_cast<std::uint8_t>(i);
    return 11;
}

// ---------------------------------------------------------------------------
// Seasons and holidays

void TNKCalendar::FillSeasonDays() {
    using TimeFunc::CalcSeasonStart;
    const int y = Year();
    // All four are computed before any is stored: a year outside the algorithm's
    // range leaves the previous year's days in place.
    const int winter = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Winter)));
    const int spring = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Spring)));
    const int summer = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Summer)));
    const int autumn = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Autumn)));
    WinterStart_ = winter;
    SpringStart_ = spring;
    SummerStart_ = summer;
    AutumnStart_ = autumn;
}

std::uint8_t TNKCalendar::SeasonOf(TDateTime date) const {
    const double d = DatePart(date);
    if (SpringStart_ <= d && d < SummerStart_)
        return 1;
    if (SummerStart_ <= d && d < AutumnStart_)
        return 2;
    if (AutumnStart_ <= d && d < WinterStart_)
        return 3;
    return 0;
}

TDateTime TNKCalendar::EasterSunday(int year) {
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

QString TNKCalendar::HolidayNameOf(int code) {
    if (code >= 1 && code <= 17)
        return QString::fromUtf8(kHolidayNames[code - 1]);
    if (code <= -1 && code >= -26)
        return QString::fromUtf8(kSpecialDayNames[-code - 1]);
    return {};
}

int TNKCalendar::HolidayOf(TGermanState region, TDateTime date) const {
    if (!CalendarOptions_.Contains(coCalcHolidays))
        return 0;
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

    rule(SpringStart_, -21);
    rule(SummerStart_, -22);
    rule(AutumnStart_, -23);
    rule(WinterStart_, -24);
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

// ---------------------------------------------------------------------------
// Place and region

void TNKCalendar::SetLatitude(float v) {
    if (static_cast<long double>(v) == static_cast<long double>(Latitude_))
        return;
    Latitude_ = v;
    Recalculate(0);
}

void TNKCalendar::SetLongitude(float v) {
    if (static_cast<long double>(v) == static_cast<long double>(Longitude_))
        return;
    Longitude_ = v;
    Recalculate(0);
}

void TNKCalendar::SetGermanState(TGermanState v) {
    if (v == GermanState_)
        return;
    BeforeChange();
    GermanState_ = v;
    if (v == gsNone) {
        SetLatitude(-1);
        SetLongitude(-1);
    } else {
        SetLatitude(static_cast<float>(StatePositions[v].Latitude));
        SetLongitude(static_cast<float>(StatePositions[v].Longitude));
    }
    Recalculate(0);
    Change();
}

// ---------------------------------------------------------------------------
// The day's Sun and Moon record

void TNKCalendar::Recalculate(double timeZone) {
    RecalculateIn(std::make_shared<NKDayEvents::TFixedZone>(NKDayEvents::TFixedZone::OfHours(timeZone)));
}

void TNKCalendar::RecalculateInZone(std::shared_ptr<const NKDayEvents::TZone> zone) {
    if (!zone)
        zone = std::make_shared<NKDayEvents::TFixedZone>(0);
    RecalculateIn(std::move(zone));
}

void TNKCalendar::RecalculateIn(std::shared_ptr<const NKDayEvents::TZone> zone) {
    struct ResetUpdating {
        bool& flag;
        ~ResetUpdating() { flag = false; }
    } reset{Updating_};
    Updating_ = true;

    int y = 0, m = 0, d = 0;
    DecodeDate(SelectedDate_, y, m, d);
    DayOfYear_ = DayNumberInYear(SelectedDate_);
    WeekOfYear_ = static_cast<std::uint16_t>(WeekNumber(SelectedDate_));
    MonthLength_ = static_cast<std::uint16_t>(GetMonthLength());
    Season_ = SeasonOf(SelectedDate_);
    if (CalendarOptions_.Contains(coCalcHolidays)) {
        HolidayCode_ = HolidayOf(GermanState_, SelectedDate_);
        HolidayName_ = HolidayNameOf(HolidayCode_);
    } else {
        HolidayName_.clear();
    }
    ZodiacSign_ = ZodiacOf(SelectedDate_);
    if (CalendarOptions_.Contains(coCalcAstroData)) {
        FillMoonData(SelectedDate_, *zone);
        FillSunData(SelectedDate_, *zone);
        RecordZone_ = std::move(zone);
        RecordDay_ = DatePart(SelectedDate_);
        TwilightKnown_ = false;
    }

    const int w = DayOfWeek(DateOf(y, m, 1));
    FirstDayOffset_ = 1 - (w - StartOfWeek_ + 6) % 7;
    const int n = d - FirstDayOffset_;
    MoveCurrent(n % 7, n / 7 + 1);
    update();
}

void TNKCalendar::FillMoonData(TDateTime date, double timeZone) {
    FillMoonData(date, NKDayEvents::TFixedZone::OfHours(timeZone));
}

void TNKCalendar::FillSunData(TDateTime date, double timeZone) {
    FillSunData(date, NKDayEvents::TFixedZone::OfHours(timeZone));
}

// The engine is asked here, in FillSunData, LocalDayEventsOf and SunTwilight
// only. The selected date-time is the zone's clock: the distances are taken at
// its instant, converted to UT, and the illuminated fraction at 00:00 of the
// local day. The rise, set and transit shown are those found in the local day
// itself, from its 00:00 to the next day's in UT.
void TNKCalendar::FillMoonData(TDateTime date, const NKDayEvents::TZone& zone) {
    using namespace TimeFunc;
    const double day = DatePart(date);
    MoonDistance_ = CalcMoonDistance(
        static_cast<TDateTime>(zone.UtOf(NKDayEvents::ContinuousInstant(date))));
    const long double prev = MinIlluminationOf(day - 1);
    const long double cur = MinIlluminationOf(day);
    const long double next = MinIlluminationOf(day + 1);
    if (prev > cur)
        MoonPhase_ = next > cur ? 0 : 3;
    else
        MoonPhase_ = next >= cur ? 1 : 2;
    MoonEvents_ = NKDayEvents::LocalDayEvents(LocalDayEventsOf(day, zone).Moon, day, zone);
    MoonIllumination_ = CalcMoonIllumination(zone.DayInUt(day).Start);
}

void TNKCalendar::FillSunData(TDateTime date, const NKDayEvents::TZone& zone) {
    using namespace TimeFunc;
    SunDistance_ = CalcSunDistance(static_cast<TDateTime>(
                       zone.UtOf(NKDayEvents::ContinuousInstant(date)))) *
                   kKmPerAu;
    const double day = DatePart(date);
    SunEvents_ = NKDayEvents::LocalDayEvents(LocalDayEventsOf(day, zone).Sun, day, zone);
}

// The events of a local day depend on the place and on the day's stretch of UT;
// the searches keep the UT days' positions, so that a change of zone or a
// neighbouring day costs little. A change of place drops the kept days.
TNKCalendar::TIntervalEvents& TNKCalendar::LocalDayEventsOf(double day,
                                                           const NKDayEvents::TZone& zone) {
    if (EventsLatitude_ != Latitude_ || EventsLongitude_ != Longitude_) {
        RiseSetDaysComputed_ += MoonSearch_.DaysSampled();
        MoonSearch_.Clear();
        SunSearch_.Clear();
        RecentIntervals_.Clear();
        EventsLatitude_ = Latitude_;
        EventsLongitude_ = Longitude_;
    }
    const NKDayEvents::TUtInterval ut = zone.DayInUt(day);
    const TIntervalKey key{ut.Start, ut.End};
    if (TIntervalEvents* known = RecentIntervals_.Find(key))
        return *known;
    const long double lat = Latitude_, lon = Longitude_;
    TIntervalEvents e;
    e.Moon = MoonSearch_.Events(ut.Start, ut.End, lat, lon);
    e.Sun = SunSearch_.Events(ut.Start, ut.End, lat, lon);
    return RecentIntervals_.Put(key, e);
}

const NKDayEvents::TLocalEvents& TNKCalendar::SunTwilight(int depth) {
    static const NKDayEvents::TLocalEvents none;
    if (depth < 0 || depth >= kTwilightDepths || !RecordZone_)
        return none;
    if (!TwilightKnown_) {
        TIntervalEvents& e = LocalDayEventsOf(RecordDay_, *RecordZone_);
        if (!e.HasTwilight) {
            const NKDayEvents::TUtInterval ut = RecordZone_->DayInUt(RecordDay_);
            const long double lat = Latitude_, lon = Longitude_;
            for (int k = 0; k < kTwilightDepths; ++k) {
                // The Sun's samples serve every place; only their number is bounded.
                TimeFunc::TEventSearch& search = TwilightSearch_[static_cast<std::size_t>(k)];
                if (search.DaysSampled() > kTwilightDaysKept) {
                    TwilightDaysComputed_ += search.DaysSampled();
                    search.Clear();
                }
                e.Twilight[static_cast<std::size_t>(k)] = search.Events(ut.Start, ut.End, lat, lon);
            }
            e.HasTwilight = true;
        }
        for (int k = 0; k < kTwilightDepths; ++k)
            Twilight_[static_cast<std::size_t>(k)] = NKDayEvents::LocalDayEvents(
                e.Twilight[static_cast<std::size_t>(k)], RecordDay_, *RecordZone_);
        TwilightKnown_ = true;
    }
    return Twilight_[static_cast<std::size_t>(depth)];
}

int TNKCalendar::TwilightDaysComputed() const {
    int n = TwilightDaysComputed_;
    for (const TimeFunc::TEventSearch& search : TwilightSearch_)
        n += search.DaysSampled();
    return n;
}

long double TNKCalendar::MinIlluminationOf(double day) {
    if (const long double* known = RecentMinIllumination_.Find(day))
        return *known;
    return RecentMinIllumination_.Put(day, DailyMinIllumination(day));
}

long double TNKCalendar::DailyMinIllumination(TDateTime date) {
    const double d0 = DatePart(date);
    long double m = TimeFunc::CalcMoonIllumination(d0);
    for (int k = 1; k <= 23; ++k) {
        const long double v =
            TimeFunc::CalcMoonIllumination(static_cast<TDateTime>(d0 + k * (1.0L / 24)));
        if (m > v)
            m = v;
    }
    return m;
}

// ---------------------------------------------------------------------------
// Options and look

void TNKCalendar::SetCalendarOptions(TCalendarOptions v) {
    if (v == CalendarOptions_)
        return;
    if (v.Contains(coUseCurrentDate) && !CalendarOptions_.Contains(coUseCurrentDate))
        SelectedDate_ = Now();
    const bool hadLines = CalendarOptions_.Contains(coGridLines);
    if (v.Contains(coGridLines) && !hadLines)
        SetOptions(Options() + platform::goVertLine + platform::goHorzLine);
    else if (!v.Contains(coGridLines) && hadLines)
        SetOptions(Options() - platform::goVertLine - platform::goHorzLine);
    CalendarOptions_ = v;
    Recalculate(0);
    repaint();
}

void TNKCalendar::SetDrawStyle(TCalendarDrawStyle v) {
    if (v == DrawStyle_)
        return;
    DrawStyle_ = v;
    SetDefaultDrawing(v != cdsButtons);
    update();
}

void TNKCalendar::SetSaturdayAsSunday(bool v) {
    if (v == SaturdayAsSunday_)
        return;
    SaturdayAsSunday_ = v;
    update();
}

void TNKCalendar::SetBackgroundColors(const TCalendarColors& v) {
    BackgroundColors_->Assign(v);
    update();
}

void TNKCalendar::SetTextColors(const TCalendarColors& v) {
    TextColors_->Assign(v);
    update();
}

// ---------------------------------------------------------------------------
// Marks

void TNKCalendar::SetMark(int day, bool value) {
    if (day < 1 || day > 31)
        return;
    Marks_[static_cast<std::size_t>(day - 1)] = value;
    update();
}

bool TNKCalendar::Marks(int day) const {
    return day >= 1 && day <= 31 && Marks_[static_cast<std::size_t>(day - 1)];
}

int TNKCalendar::DayHolidays(int day) const {
    return day >= 1 && day <= 31 ? DayHolidays_[static_cast<std::size_t>(day - 1)] : 0;
}

// ---------------------------------------------------------------------------
// The grid: texts, looks and painting

QString TNKCalendar::GetCellText(int col, int row) const {
    if (row == 0)
        return platform::services().locale->ShortDayNames()[static_cast<std::size_t>(
            ((col + StartOfWeek_) % 7 + 7) % 7)];
    if (row < 0)
        return {};
    const int k = col + FirstDayOffset_ + (row - 1) * 7;
    if (k >= 1 && k <= GetMonthLength())
        return QString::number(k);
    return {};
}

TCellLook TNKCalendar::CellLook(int col, int row) const {
    const TCalendarColors& back = *BackgroundColors_;
    const TCalendarColors& text = *TextColors_;
    const bool current = col == Col() && row == Row();
    TCellLook look;
    look.Text = GetCellText(col, row);

    if (DrawStyle_ == cdsMonoGrid) {
        // The grid's own painting, in the colours its default drawing gives.
        const bool header = row < FixedRows();
        look.Fill = header ? clBtnFace : current ? clHighlight : clWindow;
        look.TextColor = header ? clBtnText : current ? clHighlightText : clWindowText;
        return look;
    }

    int wd = StartOfWeek_ + col + 1; // the column's weekday number, 1 = Sunday
    if (wd > 7)
        wd -= 7;
    const bool weekend = wd == 1 || (wd == 7 && SaturdayAsSunday_);
    if (!look.Text.isEmpty() && row > 0) {
        look.Day = look.Text.toInt();
        if (look.Day > 0)
            look.CellDate = DateOf(Year(), Month(), look.Day);
    }
    const bool today = look.Day > 0 && DatePart(look.CellDate) == Today();

    look.Fill = back.Standard();
    look.TextColor = text.Standard();
    bool colourable = true;
    if (DrawStyle_ == cdsButtons || row == 0) {
        look.TextColor = weekend ? text.Weekend() : text.Headers();
        look.Fill = back.Headers();
        look.Bold = row == 0 || today;
        const bool pushed = row > 0 && current;
        look.Button = pushed ? TCellButton::Pushed : TCellButton::Raised;
        if (pushed) {
            look.ButtonOutline = true;
            look.FrameColor = back.Selected();
        }
        colourable = false;
    }
    if (colourable && current) {
        if (CalendarOptions_.Contains(coFrameSelection)) {
            look.Frame = true;
            look.FrameColor = back.Selected();
            look.TextColor = text.Standard();
            look.Fill = back.Standard();
        } else {
            look.TextColor = text.Selected();
            look.Fill = back.Selected();
            colourable = false;
        }
    }
    if (weekend && colourable && look.Day > 0) {
        look.TextColor = text.Weekend();
        look.Fill = back.Weekend();
    }
    if (today) {
        look.Bold = true;
        if (colourable) {
            look.TextColor = text.Today();
            look.Fill = back.Today();
        }
    }
    if (look.Day > 0) {
        look.HolidayCode = CalendarOptions_.Contains(coCalcHolidays)
                               ? HolidayOf(GermanState_, look.CellDate)
                               : 0;
        if (look.HolidayCode > 0) { // special days (negative codes) are not shown
            look.Bold = true;
            if (colourable) {
                look.TextColor = text.Holiday();
                look.Fill = back.Holiday();
            }
        }
        if (colourable && CalendarOptions_.Contains(coShowMarks) && Marks(look.Day)) {
            look.TextColor = text.Marked();
            look.Fill = back.Marked();
        }
    }
    look.Filled = DrawStyle_ != cdsButtons && row > 0;
    return look;
}

void TNKCalendar::DrawButtonFace(platform::TCanvas& canvas, const QRect& rect, bool pushed) {
    canvas.ButtonFace(rect, pushed);
}

void TNKCalendar::DrawCell(int col, int row, const QRect& rect, platform::TGridDrawState) {
    platform::TCanvas& canvas = *Canvas();
    const TCellLook look = CellLook(col, row);
    if (look.Day > 0)
        DayHolidays_[static_cast<std::size_t>(look.Day - 1)] = look.HolidayCode;

    QRect r = rect;
    if (DrawStyle_ != cdsMonoGrid) {
        canvas.Font.Bold = look.Bold;
        if (look.Button != TCellButton::None) {
            r.setHeight(r.height() + 1);
            DrawButtonFace(canvas, r, look.Button == TCellButton::Pushed);
            if (look.ButtonOutline) {
                canvas.Pen.Color = look.FrameColor;
                canvas.Brush.Color = look.Fill;
                r.adjust(1, 1, -1, -1);
                canvas.Rectangle(r);
            }
        }
        if (look.Frame) {
            // A two-pixel frame along the cell's edge; the day's own colours fill the inside.
            canvas.Pen.Width = 2;
            canvas.Pen.Color = look.FrameColor;
            canvas.Brush.Color = BackgroundColors_->Standard();
            canvas.Rectangle(r);
            r.adjust(2, 2, -2, -2);
        }
        if (look.Filled) {
            canvas.Brush.Color = look.Fill;
            canvas.FillRect(r);
        }
    }
    canvas.Font.Color = look.TextColor;
    canvas.Brush.Style = platform::bsClear;
    canvas.TextCentered(r, look.Text);
    canvas.Brush.Style = platform::bsSolid;
}

// ---------------------------------------------------------------------------
// Selection, click and keys

bool TNKCalendar::SelectCell(int col, int row) {
    if (!Updating_ && CalendarOptions_.Contains(coReadOnly))
        return false;
    if (GetCellText(col, row).isEmpty())
        return false;
    return TCustomGrid::SelectCell(col, row);
}

void TNKCalendar::Click() {
    TCustomGrid::Click(); // the owner's OnClick, while Day still holds the previous day
    bool ok = false;
    const int day = GetCellText(Col(), Row()).toInt(&ok);
    if (ok)
        SetDatePart(3, day);
}

void TNKCalendar::KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // A read-only calendar takes no day from the user, also not across row and month edges.
    if (CalendarOptions_.Contains(coReadOnly) &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down))
        key = 0;
    if (key == Qt::Key_Left) {
        if (Day() == 1) {
            MoveMonth(-1);
            SetDay(GetMonthLength());
            key = 0;
        } else if (Col() == 0 && Row() > 1) {
            SetDay(Day() - 1);
            key = 0;
        }
    }
    if (key == Qt::Key_Right) {
        if (Day() == GetMonthLength()) {
            SetDay(1);
            MoveMonth(+1);
            key = 0;
        } else if (Col() == 6 && Row() < 6) {
            SetDay(Day() + 1);
            key = 0;
        }
    }
    if (key == Qt::Key_Up && Row() == 1) {
        MoveMonth(-1);
        SetDay(GetMonthLength());
        key = 0;
    }
    if (key == Qt::Key_Down && Row() == 6) {
        MoveMonth(+1);
        SetDay(1);
        key = 0;
    }
    TCustomGrid::KeyDown(key, modifiers);
}

void TNKCalendar::ApplySizeRule(QSize client) {
    SetDefaultColWidth((client.width() - 6 * GridLineWidth()) / 7);
    SetDefaultRowHeight((client.height() - 6 * GridLineWidth()) / 7);
}

void TNKCalendar::resizeEvent(QResizeEvent* e) {
    ApplySizeRule(e->size());
    TCustomGrid::resizeEvent(e);
}
