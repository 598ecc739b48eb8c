// What every cell of the month grid shows: its text, and the look DrawCell
// paints it in. The decisions are taken here, in one place a test can read;
// painting only follows them.
#include "calendar/NKCal.h"

#include "platform/Platform.h"

using namespace NKUtils;
using TimeFunc::TDateTime;

namespace {

double Today() { return DatePart(platform::services().clock->Now()); }

// The grid's own painting, in the colours its default drawing gives.
void PlainGridColours(TCellLook& look, bool header, bool current) {
    look.Fill = header ? clBtnFace : current ? clHighlight : clWindow;
    look.TextColor = header ? clBtnText : current ? clHighlightText : clWindowText;
}

// A push-button face: the header row, and every cell in the buttons style; the
// current day's button is pushed and outlined in the Selected colour.
void ButtonFace(TCellLook& look, bool header, bool weekend, bool today, bool pushed,
                const TCalendarColors& back, const TCalendarColors& text) {
    look.TextColor = weekend ? text.Weekend() : text.Headers();
    look.Fill = back.Headers();
    look.Bold = header || today;
    look.Button = pushed ? TCellButton::Pushed : TCellButton::Raised;
    if (pushed) {
        look.ButtonOutline = true;
        look.FrameColor = back.Selected();
    }
}

// The selected day: a frame around the day's own colours, or the Selected
// colours. Returns whether the cell's colours may still change.
bool SelectedDay(TCellLook& look, bool frame, const TCalendarColors& back,
                 const TCalendarColors& text) {
    if (!frame) {
        look.TextColor = text.Selected();
        look.Fill = back.Selected();
        return false;
    }
    look.Frame = true;
    look.FrameColor = back.Selected();
    look.TextColor = text.Standard();
    look.Fill = back.Standard();
    return true;
}

// A day's own colours, each over the one before: the weekend, today, a
// holiday (special days, negative codes, are not shown) and a mark. Today and
// a holiday are bold also where the colours cannot change.
void DayColours(TCellLook& look, bool colourable, bool weekend, bool today, bool marked,
                const TCalendarColors& back, const TCalendarColors& text) {
    const auto colour = [&](TColor textColour, TColor fill) {
        if (!colourable) return;
        look.TextColor = textColour;
        look.Fill = fill;
    };
    if (weekend) colour(text.Weekend(), back.Weekend());
    if (today) {
        look.Bold = true;
        colour(text.Today(), back.Today());
    }
    if (look.HolidayCode > 0) {
        look.Bold = true;
        colour(text.Holiday(), back.Holiday());
    }
    if (marked) colour(text.Marked(), back.Marked());
}

} // namespace

int TNKCalendar::DayAtCell(int col, int row) const {
    if (row < 1)
        return 0;
    const int k = DayOfCell(col, row, FirstDayOffset_);
    return k >= 1 && k <= GetMonthLength() ? k : 0;
}

TDayOfWeek TNKCalendar::WeekdayOfColumn(int col) const {
    return static_cast<TDayOfWeek>(((col + StartOfWeek_) % 7 + 7) % 7);
}

QString TNKCalendar::GetCellText(int col, int row) const {
    if (row == 0)
        return platform::services().locale->ShortDayNames()[WeekdayOfColumn(col)];
    const int day = DayAtCell(col, row);
    return day > 0 ? QString::number(day) : QString();
}

TCellLook TNKCalendar::CellLook(int col, int row) const {
    const TCalendarColors& back = *BackgroundColors_;
    const TCalendarColors& text = *TextColors_;
    const bool current = col == Col() && row == Row();
    TCellLook look;
    look.Text = GetCellText(col, row);
    if (DrawStyle_ == cdsMonoGrid) {
        PlainGridColours(look, row < FixedRows(), current);
        return look;
    }

    const TDayOfWeek weekday = WeekdayOfColumn(col);
    const bool weekend = weekday == dowSunday || (weekday == dowSaturday && SaturdayAsSunday_);
    look.Day = DayAtCell(col, row);
    if (look.Day > 0)
        look.CellDate = DateOf(Year(), Month(), look.Day);
    const bool today = look.Day > 0 && DatePart(look.CellDate) == Today();
    if (look.Day > 0 && CalendarOptions_.Contains(coCalcHolidays))
        look.HolidayCode = HolidayOf(GermanState_, look.CellDate);

    look.Fill = back.Standard();
    look.TextColor = text.Standard();
    // Whether the cell's own colours can still change: not on a button face,
    // nor on a selected day filled in the Selected colours.
    bool colourable = DrawStyle_ != cdsButtons && row != 0;
    if (!colourable)
        ButtonFace(look, row == 0, weekend, today, row > 0 && current, back, text);
    else if (current)
        colourable = SelectedDay(look, CalendarOptions_.Contains(coFrameSelection), back, text);
    if (look.Day > 0)
        DayColours(look, colourable, weekend, today,
                   CalendarOptions_.Contains(coShowMarks) && Marks(look.Day), back, text);
    look.Filled = DrawStyle_ != cdsButtons && row > 0;
    return look;
}
