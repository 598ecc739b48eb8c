// TNKCalendar: the month calendar in which the user picks the day whose Sun and
// Moon data the window shows. It holds one selected date-time, publishes it as
// Year, Month and Day, tells its owner around every change (OnBeforeChange ->
// date stored and Recalculate in UT -> OnChange -> OnMonthChange -> OnYearChange),
// keeps the day's Sun and Moon record (Recalculate), knows the season start days
// of the shown year and, on request, the holidays of one of sixteen regions, and
// draws the month as seven columns by seven rows (a header row of weekday names
// and six week rows).
//
// Conventions at the boundary:
//  - date-times are TimeFunc::TDateTime (days since 1899-12-30, fraction = time of day);
//  - Latitude is degrees north positive, Longitude degrees WEST positive (9 E is -9);
//  - Recalculate takes the zone whose local day the record holds; the
//    internal calls pass Universal Time, so the record holds the events of the
//    UT day until the owner recalculates with its zone;
//  - the selected date-time is the zone's clock: its day is the local day and
//    its time of day a local time;
//  - weekday numbers run 1 = Sunday ... 7 = Saturday; TDayOfWeek runs dowSunday = 0.
//  - "now" (the date taken at creation and today's cell) is platform::services().clock.
#pragma once

#include "astro/TimeFunc.h"
#include "calendar/DayAstro.h"
#include "calendar/CalendarColors.h"
#include "calendar/DayEvents.h"
#include "calendar/Holidays.h"
#include "calendar/NKUtils.h"
#include "platform/Grid.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum TDayOfWeek : std::uint8_t {
    dowSunday = 0,
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday,
};

enum TCalendarDrawStyle : std::uint8_t {
    cdsColorGrid = 0, // coloured cells, header row as buttons
    cdsMonoGrid,      // the grid's plain painting; the calendar draws only the text
    cdsButtons,       // every cell a push button
};

enum TCalendarOption : std::uint8_t {
    coAutoDeleteMarks = 0, // a month change clears all marks
    coCalcAstroData,       // Recalculate fills the Sun and Moon record
    coCalcHolidays,        // holidays are computed, shown and named
    coGridLines,           // lines between day cells
    coReadOnly,            // the user cannot select days
    coFrameSelection,      // the selected day is a frame, not a filled highlight
    coShowMarks,           // marked days are drawn in the Marked colours
    coUseCurrentDate,      // the date is still the one taken from the clock
};
using TCalendarOptions = platform::TSet<TCalendarOption>;

// A cell of the month grid: column 0..6, row 0 the header, rows 1..6 the weeks.
struct TGridCell {
    int Col = 0, Row = 0;
    friend bool operator==(const TGridCell&, const TGridCell&) = default;
};

// How one cell is painted: every decision DrawCell takes, in one record.
enum class TCellButton : std::uint8_t { None, Raised, Pushed };
struct TCellLook {
    QString Text;           // centred on one line; empty for blank cells
    bool Bold = false;
    TColor TextColor = clWindowText;
    bool Filled = false;    // the calendar fills the cell rectangle with Fill
    TColor Fill = clWindow; // the brush: the cell's fill, or a button outline's inside
    TCellButton Button = TCellButton::None; // a push-button face under the text
    bool ButtonOutline = false;  // the current button cell: an outline in FrameColor
    bool Frame = false;          // the selected day as a 2-pixel frame in FrameColor
    TColor FrameColor = clHighlight;
    int Day = 0;                 // the cell's day of the month, 0 for header and blank cells
    TimeFunc::TDateTime CellDate = 0; // the cell's date, 0 without a day
    int HolidayCode = 0;         // what painting stores in DayHolidays[Day]

    bool operator==(const TCellLook&) const = default;
};

class TNKCalendar : public platform::TCustomGrid {
    Q_OBJECT
public:
    using TDateTime = TimeFunc::TDateTime;
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TNKCalendar(QWidget* parent = nullptr);
    // A calendar read from its owner's design: it starts held, as after one
    // BeginUpdate, so that the settings the owner applies next are computed
    // once, at the owner's EndUpdate.
    struct THeld {};
    static constexpr THeld Held{};
    TNKCalendar(QWidget* parent, THeld);
    ~TNKCalendar() override;

    // --- holding the recalculation ----------------------------------------------
    // Between BeginUpdate and its EndUpdate (they nest) Recalculate only notes
    // that it was asked, and the zone of the last request; the record, the
    // day's calendar values and the selection keep what they held. The last
    // EndUpdate runs that one Recalculate: each recomputes everything from the
    // calendar's state, so the last request alone gives the record all of them
    // would. Events still fire at once, in their order: an owner holds while it
    // applies settings and reads the record after EndUpdate. An EndUpdate
    // without a hold does nothing.
    void BeginUpdate() { ++HoldCount_; }
    void EndUpdate();
    bool RecalculationHeld() const { return HoldCount_ > 0; }
    // How many times Recalculate has computed the day since creation; a held
    // request counts once it runs.
    int RecalculationsRun() const { return RecalculationsRun_; }

    // --- the date -----------------------------------------------------------
    int Year() const { return GetDatePart(1); }
    void SetYear(int v) { SetDatePart(1, v); }
    int Month() const { return GetDatePart(2); }
    void SetMonth(int v) { SetDatePart(2, v); }
    int Day() const { return GetDatePart(3); }
    void SetDay(int v) { SetDatePart(3, v); }
    // 1 = year, 2 = month, 3 = day of SelectedDate; -1 for any other index.
    int GetDatePart(int index) const;
    // The writer of Year, Month and Day. Out-of-range values are ignored
    // (below 1: nothing at all; others after OnBeforeChange). Writing Year may
    // raise TimeFunc::E_OutOfAlgorithRange for years outside -1000..3000 (after
    // the date is stored and OnChange/OnMonthChange have fired).
    void SetDatePart(int index, int value);
    TDateTime SelectedDate() const { return SelectedDate_; }

    TDayOfWeek StartOfWeek() const { return StartOfWeek_; }
    void SetStartOfWeek(TDayOfWeek v);

    // --- place, region, options, look ----------------------------------------
    float Latitude() const { return Latitude_; }   // degrees, north positive
    void SetLatitude(float v);
    float Longitude() const { return Longitude_; } // degrees, WEST positive
    void SetLongitude(float v);
    TGermanState GermanState() const { return GermanState_; }
    void SetGermanState(TGermanState v);
    TCalendarOptions CalendarOptions() const { return CalendarOptions_; }
    void SetCalendarOptions(TCalendarOptions v);
    TCalendarDrawStyle DrawStyle() const { return DrawStyle_; }
    void SetDrawStyle(TCalendarDrawStyle v);
    bool SaturdayAsSunday() const { return SaturdayAsSunday_; }
    void SetSaturdayAsSunday(bool v);
    const TCalendarColors& BackgroundColors() const { return *BackgroundColors_; }
    void SetBackgroundColors(const TCalendarColors& v); // copies the values
    const TCalendarColors& TextColors() const { return *TextColors_; }
    void SetTextColors(const TCalendarColors& v);       // copies the values

    // --- events (called only when assigned; OnClick is the grid's) ------------
    TNotifyEvent OnBeforeChange;
    TNotifyEvent OnChange;
    TNotifyEvent OnMonthChange;
    TNotifyEvent OnYearChange;
    // Runs the date writes of the user's click on a day or arrow key across an
    // edge: an owner that computes the day in a zone of its own holds the
    // calendar around them, so that the day is computed once. Unassigned, the
    // writes run as they are.
    std::function<void(const std::function<void()>& writes)> OnUserWrite;

    // --- per-day data ----------------------------------------------------------
    // Recomputes everything for SelectedDate in `zone` and puts the current
    // cell on the day. The local day runs from its 00:00 to the next 00:00 by
    // the zone's clocks (a fixed zone's or one whose offset changes with the
    // date, summer time), every instant of the record reads in the offset in
    // force at it, the illuminated fraction is taken at the day's 00:00 and
    // the distances at SelectedDate's clock time on the day. The calendar
    // keeps the zone for the twilight it gives on request. No zone is
    // Universal Time.
    virtual void Recalculate(std::shared_ptr<const NKDayEvents::TZone> zone);
    // Universal Time, the zone of the calendar's own recalculations.
    static std::shared_ptr<const NKDayEvents::TZone> Utc();

    // km, at SelectedDate's clock time on its local day
    long double MoonDistance() const { return MoonDistance_; }
    // 0..1, at 00:00 of the local day
    long double MoonIllumination() const { return MoonIllumination_; }
    std::uint8_t MoonPhase() const { return MoonPhase_; } // a NKDayEvents::TDayPhase
    // The first rise, set and transit of the local day.
    TDateTime MoonRise() const { return MoonEvents_.Rise; }
    TDateTime MoonSet() const { return MoonEvents_.Set; }
    TDateTime MoonTransit() const { return MoonEvents_.Transit; }
    long double SunDistance() const { return SunDistance_; } // km, at the instant MoonDistance takes
    TDateTime SunRise() const { return SunEvents_.Rise; }
    TDateTime SunSet() const { return SunEvents_.Set; }
    TDateTime SunTransit() const { return SunEvents_.Transit; }
    // Whether each event happens on the selected local day. The Moon skips one
    // rise, set and transit a month; near the poles the Sun or the Moon may not
    // cross the horizon for days. An event that does not happen leaves its
    // instant at 00:00 of the day.
    bool HasMoonRise() const { return MoonEvents_.HasRise; }
    bool HasMoonSet() const { return MoonEvents_.HasSet; }
    bool HasMoonTransit() const { return MoonEvents_.HasTransit; }
    bool HasSunRise() const { return SunEvents_.HasRise; }
    bool HasSunSet() const { return SunEvents_.HasSet; }
    bool HasSunTransit() const { return SunEvents_.HasTransit; }
    // Every event of the local day, of each kind in time order: a day can hold
    // two moonsets at high latitudes, or two of the Sun's transits in a zone
    // that puts them near midnight.
    const NKDayEvents::TLocalEvents& MoonEvents() const { return MoonEvents_; }
    const NKDayEvents::TLocalEvents& SunEvents() const { return SunEvents_; }
    // The zone the record's instants are read in (UTC before the first
    // recalculation): which offset each clock time stands in.
    const NKDayEvents::TZone& RecordZone() const;
    // The Sun's centre at 6, 12 and 18 degrees below the horizon on the local
    // day of the last recalculation: civil, nautical and astronomical twilight
    // (depth 0, 1, 2). The rises are the dawns, the sets the dusks; a day on
    // which the Sun does not reach the depth (the light nights of summer at
    // high latitudes) has none. Found when first asked for a day, and kept.
    const NKDayEvents::TLocalEvents& SunTwilight(int depth);
    static constexpr int kTwilightDepths = NKDayEvents::TDayAstro::kTwilightDepths;
    // The Sun's centre altitude of each depth, degrees: -6, -12, -18.
    static long double TwilightAltitude(int depth) {
        return NKDayEvents::TDayAstro::TwilightAltitude(depth);
    }
    // How many UT days' positions the twilight searches have taken since
    // creation. They serve every place: a change of place keeps them.
    int TwilightDaysComputed() const { return Astro_.TwilightDaysComputed(); }
    // How many UT days' positions the calendar has asked the engine for since its
    // creation. They do not depend on the zone: the days of the current place are
    // kept, and a change of place drops them.
    int RiseSetDaysComputed() const { return Astro_.RiseSetDaysComputed(); }

    std::uint16_t DayOfYear() const { return DayOfYear_; }
    std::uint16_t WeekOfYear() const { return WeekOfYear_; }
    std::uint16_t MonthLength() const { return MonthLength_; }
    std::uint8_t Season() const { return Season_; } // 0 winter, 1 spring, 2 summer, 3 autumn
    std::uint8_t ZodiacSign() const { return ZodiacSign_; } // 0..11
    const QString& HolidayName() const { return HolidayName_; }
    int HolidayCode() const { return HolidayCode_; }
    int DayHolidays(int day) const; // code painted for day 1..31 of the shown month; 0 outside
    int FirstDayOffset() const { return FirstDayOffset_; }
    bool Updating() const { return Updating_; }
    int WinterStart() const { return WinterStart_; } // day numbers of the season starts
    int SpringStart() const { return SpringStart_; }
    int SummerStart() const { return SummerStart_; }
    int AutumnStart() const { return AutumnStart_; }

    // --- marks -----------------------------------------------------------------
    // Marks day 1..31 of the shown month (others are ignored) and repaints;
    // no recalculation and no event.
    void SetMark(int day, bool value);
    bool Marks(int day) const; // false outside 1..31

    // --- date knowledge -------------------------------------------------------
    static std::uint8_t ZodiacOf(TDateTime date);
    std::uint8_t SeasonOf(TDateTime date) const; // by the season days of the shown year
    int HolidayOf(TGermanState region, TDateTime date) const;
    static TDateTime EasterSunday(int year); // 0 when it cannot be encoded
    // The name of a holiday code: legal holidays 1..17, special days -1..-26, else empty.
    static QString HolidayNameOf(int code);
    // The smallest illuminated fraction of 24 hourly samples (0 h .. 23 h) of date's day.
    static long double DailyMinIllumination(TDateTime date);

    // --- the grid --------------------------------------------------------------
    // Where the days sit: the day cells run a week per row from column 0 of row 1,
    // and day k of the month is k - firstDayOffset cells after the first of them
    // (firstDayOffset is FirstDayOffset(), -5..1, so that day 1 falls in row 1).
    // The cell of day 1..31 of the month:
    static constexpr TGridCell CellOfDay(int day, int firstDayOffset) {
        const int n = day - firstDayOffset;
        return {n % 7, n / 7 + 1};
    }
    // The day a day cell (row >= 1) stands for; below 1 or above the month's
    // length for the blank cells before day 1 and after the last day.
    static constexpr int DayOfCell(int col, int row, int firstDayOffset) {
        return col + firstDayOffset + (row - 1) * 7;
    }
    // The day of the month a cell stands for: 0 for the header row and for the
    // blank cells before day 1 and after the last day.
    int DayAtCell(int col, int row) const;
    // The weekday a column shows, from StartOfWeek.
    TDayOfWeek WeekdayOfColumn(int col) const;
    QString GetCellText(int col, int row) const;
    // Every decision of DrawCell for one cell, as it would be painted now.
    TCellLook CellLook(int col, int row) const;

signals:
    // The selected day's cell was placed again: after every change of the
    // date, the week start or the place, once the day is computed.
    void CellsPlaced();

protected:
    void SetSelectedDate(TDateTime value);
    void MoveMonth(int delta);
    virtual int GetMonthLength() const;
    virtual void BeforeChange();
    virtual void Change();
    virtual void MonthChanged();
    virtual void YearChanged();
    // Recalculate in UT, Change, then MonthChanged and YearChanged where flagged.
    void FinishDateChange(bool monthChanged, bool yearChanged);
    void FillSeasonDays();
    // The day's record from the day computation, for the selected date in a zone.
    void FillAstroData(const NKDayEvents::TZone& zone);
    void DrawButtonFace(platform::TCanvas& canvas, const QRect& rect, bool pushed);

    bool SelectCell(int col, int row) override;
    void DrawCell(int col, int row, const QRect& rect, platform::TGridDrawState state) override;
    void Click() override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void UserWrite(const std::function<void()>& writes);
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Asks to paint again the cells whose look is not the one they were last
    // painted whole with (all of them before the first paint).
    void UpdateChangedCells();
    // Asks to paint one cell again, with what it draws past its rectangle.
    void UpdateCell(int col, int row);
    // Column width and row height from the client size: seven of each with six lines between.
    void ApplySizeRule(QSize client);

    // Recalculate's steps, also for the request a hold kept.
    void RecalculateIn(std::shared_ptr<const NKDayEvents::TZone> zone);

    // The fields, in the order the component has always kept them.
    int AutumnStart_ = 0;
    TCalendarColors* BackgroundColors_ = nullptr;
    TGermanState GermanState_ = gsNordrhein_Westfalen;
    TCalendarOptions CalendarOptions_;
    TDateTime SelectedDate_ = 0;
    std::uint16_t DayOfYear_ = 0;
    std::uint16_t MonthLength_ = 0;
    TCalendarDrawStyle DrawStyle_ = cdsColorGrid;
    QString HolidayName_;
    int HolidayCode_ = 0;
    std::array<int, 31> DayHolidays_{};
    float Longitude_ = 0;
    float Latitude_ = 0;
    std::array<bool, 31> Marks_{};
    int FirstDayOffset_ = 0;
    long double MoonDistance_ = 0;
    long double MoonIllumination_ = 0;
    std::uint8_t MoonPhase_ = 0;
    bool SaturdayAsSunday_ = false;
    std::uint8_t Season_ = 0;
    int SpringStart_ = 0;
    // Each cell's look as a paint that covered it whole drew it, by row and
    // column; none for a cell painted since in part only, or never.
    std::vector<std::optional<TCellLook>> PaintedLooks_;
    TDayOfWeek StartOfWeek_ = dowSunday;
    int SummerStart_ = 0;
    long double SunDistance_ = 0;
    TCalendarColors* TextColors_ = nullptr;
    bool Updating_ = false;
    std::uint16_t WeekOfYear_ = 0;
    int WinterStart_ = 0;
    std::uint8_t ZodiacSign_ = 0;

    // The day's events of the Moon and the Sun.
    NKDayEvents::TLocalEvents MoonEvents_, SunEvents_;
    // The day computation, which keeps the searches' positions and the recent
    // days' events for the place it was last asked about.
    NKDayEvents::TDayAstro Astro_;
    // The zone and local day of the record, for the twilight asked later.
    std::shared_ptr<const NKDayEvents::TZone> RecordZone_;
    NKDayEvents::TDayAstro::TDay RecordDay_;
    std::array<NKDayEvents::TLocalEvents, kTwilightDepths> Twilight_;
    bool TwilightKnown_ = false;

    int HoldCount_ = 0;
    bool RecalculationDue_ = false; // a Recalculate was asked while held
    std::shared_ptr<const NKDayEvents::TZone> HeldZone_; // the zone of the last one asked
    int RecalculationsRun_ = 0;
};
