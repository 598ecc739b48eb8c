/*
 * Keeps one selected date and derives from it what the month grid shows: day and week numbers,
 * season, holiday, zodiac sign, the Sun and Moon record and the cell of each day. Changes of date,
 * place, region, week start or options end in RecalculateIn, which does the work at once or,
 * during a hold, leaves it to EndUpdate. Date writes also notify the owner through
 * FinishDateChange. Painting takes each cell's appearance from CellLook and remembers it, so that
 * a recalculation repaints only the cells that differ. The season days belong to one year and are
 * refilled by YearChanged.
 */
#include "calendar/NKCal.h"

#include "calendar/CalendarAccessible.h"

#include "platform/Platform.h"

#include <QPaintEvent>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using namespace NKUtils;
using TimeFunc::TDateTime;

namespace {

TDateTime Now() { return platform::services().clock->Now(); }

} // namespace

// ---------------------------------------------------------------------------
// Creation

// Created on its own, the calendar computes its day at once; read from a
// design, once its owner ends the hold.
TNKCalendar::TNKCalendar(QWidget* parent) : TNKCalendar(parent, Held) { EndUpdate(); }

// Leaves the calendar held: the Recalculate at the end is only noted, and the day's data stay
// unset until the caller's EndUpdate.
TNKCalendar::TNKCalendar(QWidget* parent, THeld) : platform::TCustomGrid(parent) {
    NKAccessible::InstallCalendarAccessibility();
    BeginUpdate();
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
    // Qt puts off the resize event of a widget not yet shown, so the cell sizes are set here
    // directly.
    ApplySizeRule(size());
    // The date must be set before YearChanged, because the season days are computed for the year
    // it names.
    SelectedDate_ = Now();
    YearChanged(); // fills the season days
    Recalculate(Utc());
}

TNKCalendar::~TNKCalendar() {
    delete BackgroundColors_;
    delete TextColors_;
}

// ---------------------------------------------------------------------------
// The date

int TNKCalendar::GetDatePart(int index) const {
    // Part 1 is the year, 2 the month, 3 the day; another index, or a date that cannot be decoded,
    // gives -1.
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

// Writes one part of the date and keeps the other two. A value below 1, above 12 for a month,
// above the current month's length for a day, or equal to the present part changes nothing.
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
    // A date set by its parts is the user's own, so the calendar stops counting as one that
    // follows the current date.
    CalendarOptions_.Exclude(coUseCurrentDate);
    FinishDateChange(monthChanged, yearChanged);
}

void TNKCalendar::SetSelectedDate(TDateTime value) {
    int y = 0, m = 0, d = 0;
    // Only whole-day changes count, and only to a date the calendar can show.
    if (DatePart(value) == DatePart(SelectedDate_) || !DecodeDate(value, y, m, d))
        return;
    BeforeChange();
    // Both comparisons need the old date, so they come before SelectedDate_ is overwritten.
    const bool monthChanged = m != Month();
    const bool yearChanged = y != Year();
    SelectedDate_ = value;
    FinishDateChange(monthChanged, yearChanged);
}

// Every date write ends the same way: the day's data for the stored date, then
// the owner's notifications in their fixed order.
void TNKCalendar::FinishDateChange(bool monthChanged, bool yearChanged) {
    // The day is computed in UT here; an owner that wants another zone's day hands that zone to
    // Recalculate afterwards. Computing comes before Change so that, outside a hold, its handler
    // finds the new day's data.
    Recalculate(Utc());
    Change();
    if (monthChanged)
        MonthChanged();
    if (yearChanged)
        YearChanged();
}

// Steps to the neighbouring month by way of its nearest day: for -1 it counts back from the 1st,
// for 1 forward from the last day. The wanted day is then cut to the new month's length: 31
// January with delta 1 gives 1 February, whose 28 days make the target 28 February in a common
// year.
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
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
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

// Holiday codes and marks are indexed by day of the month, so those of the old month would show up
// on the same days of the new one. DrawCell fills the holiday codes again as it paints.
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
    Recalculate(Utc());
}

// Looks up the day number in fixed ranges, the same in common and leap years: day 80, 21 March in
// a common year and 20 March in a leap year, gives 2. The sign that spans New Year, days 1 to 20
// and from 355 on, fits no single range and is the 11 left at the end.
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
    // CalcSeasonStart gives an instant; cutting its time part leaves the day number that SeasonOf
    // and the holiday rules compare.
    const int spring = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Spring)));
    const int summer = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Summer)));
    const int autumn = static_cast<int>(std::trunc(CalcSeasonStart(y, TimeFunc::Autumn)));
    WinterStart_ = winter;
    SpringStart_ = spring;
    SummerStart_ = summer;
    AutumnStart_ = autumn;
}

// Each season runs from its first day up to, but not including, the first day of the next. Winter
// is 0, the remainder, because it lies at both ends of the year: before SpringStart_ and from
// WinterStart_ on.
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

TDateTime TNKCalendar::EasterSunday(int year) { return NKHolidays::EasterSunday(year); }

QString TNKCalendar::HolidayNameOf(int code) { return NKHolidays::HolidayNameOf(code); }

int TNKCalendar::HolidayOf(TGermanState region, TDateTime date) const {
    if (!CalendarOptions_.Contains(coCalcHolidays))
        return 0;
    return NKHolidays::HolidayOf(region, date,
                                 {SpringStart_, SummerStart_, AutumnStart_, WinterStart_});
}

// ---------------------------------------------------------------------------
// Place and region

void TNKCalendar::SetLatitude(float v) {
    if (static_cast<long double>(v) == static_cast<long double>(Latitude_))
        return;
    Latitude_ = v;
    Recalculate(Utc());
}

void TNKCalendar::SetLongitude(float v) {
    if (static_cast<long double>(v) == static_cast<long double>(Longitude_))
        return;
    Longitude_ = v;
    Recalculate(Utc());
}

// Moves the place along with the region; each coordinate that differs recalculates on its own
// unless a hold is on.
void TNKCalendar::SetGermanState(TGermanState v) {
    if (v == GermanState_)
        return;
    BeforeChange();
    GermanState_ = v;
    // gsNone has the ordinal 16, one past the last entry of StatePositions, so it must not be used
    // as an index.
    if (v == gsNone) {
        SetLatitude(-1);
        SetLongitude(-1);
    } else {
        SetLatitude(static_cast<float>(StatePositions[v].Latitude));
        SetLongitude(static_cast<float>(StatePositions[v].Longitude));
    }
    // Needed even after the two setters: Berlin and Brandenburg share one position, so a change
    // between them alters no coordinate, yet Reformationstag is a holiday only in the second.
    Recalculate(Utc());
    Change();
}

// ---------------------------------------------------------------------------
// The day's Sun and Moon record

void TNKCalendar::EndUpdate() {
    // Holds nest, and only the end of the outermost one computes, once, however many
    // recalculations were asked for meanwhile. Without a hold, or with nothing due, the call does
    // nothing.
    if (HoldCount_ == 0 || --HoldCount_ > 0 || !RecalculationDue_)
        return;
    RecalculationDue_ = false;
    RecalculateIn(std::move(HeldZone_));
}

std::shared_ptr<const NKDayEvents::TZone> TNKCalendar::Utc() {
    static const auto utc = std::make_shared<const NKDayEvents::TFixedZone>(0);
    return utc;
}

// A null zone stands for UT, so RecalculateIn can dereference what it gets.
void TNKCalendar::Recalculate(std::shared_ptr<const NKDayEvents::TZone> zone) {
    RecalculateIn(zone ? std::move(zone) : Utc());
}

void TNKCalendar::RecalculateIn(std::shared_ptr<const NKDayEvents::TZone> zone) {
    // The latest request replaces the earlier ones, so the hold ends with the zone that was asked
    // for last.
    if (HoldCount_ > 0) {
        RecalculationDue_ = true;
        HeldZone_ = std::move(zone);
        return;
    }
    ++RecalculationsRun_;
    // Clears Updating_ on every way out, also when a computation below throws.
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
        // The zone is read here before the next line moves it into RecordZone_. Record and zone
        // change together, so with coCalcAstroData off both stay as last computed.
        FillAstroData(*zone);
        RecordZone_ = std::move(zone);
        // Twilight is computed only when SunTwilight is asked for it; the stored one belongs to
        // the previous record.
        TwilightKnown_ = false;
    }

    // FirstDayOffset_ is the day number that falls on the first cell below the headings, 1 or
    // less. DayOfWeek counts Sunday as 1 and StartOfWeek_ counts it as 0. With weeks from Monday
    // (1) and a month starting on Wednesday (4), (4 - 1 + 6) % 7 = 2 gives -1, so day 1 lands in
    // the third column. Adding 6 keeps the left side of the remainder from going negative.
    const int w = DayOfWeek(DateOf(y, m, 1));
    FirstDayOffset_ = 1 - (w - StartOfWeek_ + 6) % 7;
    // The cell depends on FirstDayOffset_, so the selection can move only once that is known.
    const TGridCell cell = CellOfDay(d, FirstDayOffset_);
    MoveCurrent(cell.Col, cell.Row);
    // A day computed again mostly leaves the month's cells as they were.
    UpdateChangedCells();
    emit CellsPlaced();
}

// The day computation takes the distances at the clock time of now as the
// zone's clocks show it, on the selected day (now itself on today), and
// everything else for the local day. The selected date-time carries the
// system's clock, which is another zone's time whenever the zone chosen is
// not the system's.
void TNKCalendar::FillAstroData(const NKDayEvents::TZone& zone) {
    Astro_.SetPlace(Latitude_, Longitude_);
    // The program's date-times take their time part as positive even on negative days, so the
    // instant is made continuous before an offset is added.
    const long double nowUt = NKDayEvents::ContinuousInstant(platform::services().clock->NowUt());
    const long double zoneNow = nowUt + zone.OffsetAt(nowUt);
    // Only the time of day is kept: 23:30 UT in a zone one hour east is 00:30, and the day comes
    // from SelectedDate_ instead. Using floor keeps the fraction positive for instants below zero
    // too.
    const auto clockTime = static_cast<double>(zoneNow - std::floor(zoneNow));
    RecordDay_ = Astro_.Compute(ComposeDateTime(DatePart(SelectedDate_), clockTime), zone);
    MoonDistance_ = RecordDay_.MoonDistance;
    MoonPhase_ = RecordDay_.MoonPhase;
    MoonEvents_ = RecordDay_.Moon;
    MoonIllumination_ = RecordDay_.MoonIllumination;
    SunDistance_ = RecordDay_.SunDistance;
    SunEvents_ = RecordDay_.Sun;
}

// Before the first Sun and Moon record there is no zone, and UT stands in for it.
const NKDayEvents::TZone& TNKCalendar::RecordZone() const {
    static const NKDayEvents::TFixedZone utc(0);
    return RecordZone_ ? *RecordZone_ : utc;
}

// Computes all depths at the first request after a new record and answers from the stored result
// until the next one. A depth out of range, or a calendar with no record yet, gives an empty day.
const NKDayEvents::TLocalEvents& TNKCalendar::SunTwilight(int depth) {
    static const NKDayEvents::TLocalEvents none;
    if (depth < 0 || depth >= kTwilightDepths || !RecordZone_)
        return none;
    if (!TwilightKnown_) {
        Astro_.SetPlace(Latitude_, Longitude_);
        // The zone is the one the record was made in, so twilight and the day's other events share
        // the same local day.
        Twilight_ = Astro_.Twilight(RecordDay_, *RecordZone_);
        TwilightKnown_ = true;
    }
    return Twilight_[static_cast<std::size_t>(depth)];
}

long double TNKCalendar::DailyMinIllumination(TDateTime date) {
    return NKDayEvents::TDayAstro::DailyMinIllumination(date);
}

// ---------------------------------------------------------------------------
// Options and look

void TNKCalendar::SetCalendarOptions(TCalendarOptions v) {
    if (v == CalendarOptions_)
        return;
    // Only switching the option on jumps to the present; setting other options while it is already
    // on leaves the date alone.
    if (v.Contains(coUseCurrentDate) && !CalendarOptions_.Contains(coUseCurrentDate))
        SelectedDate_ = Now();
    const bool hadLines = CalendarOptions_.Contains(coGridLines);
    // The grid's line options are touched only when coGridLines itself changes.
    if (v.Contains(coGridLines) && !hadLines)
        SetOptions(Options() + platform::goVertLine + platform::goHorzLine);
    else if (!v.Contains(coGridLines) && hadLines)
        SetOptions(Options() - platform::goVertLine - platform::goHorzLine);
    // Stored before the recalculation, which reads the options to decide on holidays and the Sun
    // and Moon record.
    CalendarOptions_ = v;
    Recalculate(Utc());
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
    bool& mark = Marks_[static_cast<std::size_t>(day - 1)];
    // The month's marks are written again at every refresh of the Moon view.
    if (mark == value)
        return;
    mark = value;
    // Only the day's own cell shows its mark.
    const TGridCell cell = CellOfDay(day, FirstDayOffset_);
    // A day may have no cell in the grid, and the fixed row holds no days, so the cell is checked
    // before it is repainted.
    if (cell.Col >= 0 && cell.Col < ColCount() && cell.Row >= FixedRows() && cell.Row < RowCount())
        UpdateCell(cell.Col, cell.Row);
}

bool TNKCalendar::Marks(int day) const {
    return day >= 1 && day <= 31 && Marks_[static_cast<std::size_t>(day - 1)];
}

// Gives the code DrawCell noted when it last painted that day, so a day not painted since the
// codes were cleared gives 0, as does a day outside 1 to 31.
int TNKCalendar::DayHolidays(int day) const {
    return day >= 1 && day <= 31 ? DayHolidays_[static_cast<std::size_t>(day - 1)] : 0;
}

// ---------------------------------------------------------------------------
// The grid: painting, which follows CellLook (CellLook.cpp)

void TNKCalendar::DrawButtonFace(platform::TCanvas& canvas, const QRect& rect, bool pushed) {
    canvas.ButtonFace(rect, pushed);
}

void TNKCalendar::DrawCell(int col, int row, const QRect& rect, platform::TGridDrawState) {
    platform::TCanvas& canvas = *Canvas();
    const TCellLook look = CellLook(col, row);
    // Cells without a day of the month have no place in DayHolidays_, whose index is the day less
    // one.
    if (look.Day > 0)
        DayHolidays_[static_cast<std::size_t>(look.Day - 1)] = look.HolidayCode;

    QRect r = rect;
    if (DrawStyle_ != cdsMonoGrid) {
        canvas.Font.Bold = look.Bold;
        if (look.Button != TCellButton::None) {
            // The button reaches one pixel below its cell, and the steps that follow work on this
            // taller rectangle.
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
            // Moves inside the frame, which the fill below would otherwise paint over.
            r.adjust(2, 2, -2, -2);
        }
        if (look.Filled) {
            canvas.Brush.Color = look.Fill;
            canvas.FillRect(r);
        }
    }
    canvas.Font.Color = look.TextColor;
    // The text is drawn with a clear brush so that the fill beneath stays visible; the solid brush
    // is put back for the next cell.
    canvas.Brush.Style = platform::bsClear;
    canvas.TextCentered(r, look.Text);
    canvas.Brush.Style = platform::bsSolid;
}

// ---------------------------------------------------------------------------
// Size (selection, click and keys: CalendarInput.cpp)

void TNKCalendar::ApplySizeRule(QSize client) {
    // Seven columns and seven rows have six lines between them. At 192 by 115 with one-pixel lines
    // a cell is (192 - 6) / 7 = 26 wide and (115 - 6) / 7 = 15 high, and the remaining 4 pixels
    // each way stay unused.
    SetDefaultColWidth((client.width() - 6 * GridLineWidth()) / 7);
    SetDefaultRowHeight((client.height() - 6 * GridLineWidth()) / 7);
}

// After the grid has painted, notes what each cell now shows, for UpdateChangedCells to compare
// with.
void TNKCalendar::paintEvent(QPaintEvent* e) {
    TCustomGrid::paintEvent(e);
    const int cols = ColCount(), rows = RowCount();
    PaintedLooks_.resize(static_cast<std::size_t>(cols * rows));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const QRect cell = CellRect(col, row);
            std::optional<TCellLook>& painted = PaintedLooks_[static_cast<std::size_t>(row * cols + col)];
            // A cell painted in full has its present look on screen. One painted in part may mix
            // old and new, so its look counts as unknown; one left untouched keeps the look noted
            // earlier.
            if (QRegion(cell).subtracted(e->region()).isEmpty())
                painted = CellLook(col, row);
            else if (e->region().intersects(cell))
                painted.reset();
        }
}

void TNKCalendar::UpdateChangedCells() {
    const int cols = ColCount(), rows = RowCount();
    // Before the first paint, or after the number of cells has changed, the noted looks cannot be
    // matched to cells, so everything is repainted.
    if (PaintedLooks_.size() != static_cast<std::size_t>(cols * rows)) {
        update();
        return;
    }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const std::optional<TCellLook>& painted = PaintedLooks_[static_cast<std::size_t>(row * cols + col)];
            if (!painted || *painted != CellLook(col, row))
                UpdateCell(col, row);
        }
}

void TNKCalendar::UpdateCell(int col, int row) {
    // The area is widened because drawing can pass the cell's edge, as a button does at the
    // bottom.
    update(CellRect(col, row).adjusted(-kCellReach, -kCellReach, kCellReach, kCellReach));
}

void TNKCalendar::resizeEvent(QResizeEvent* e) {
    // The cell sizes are set first, so the grid handles the event with the new ones.
    ApplySizeRule(e->size());
    TCustomGrid::resizeEvent(e);
}
