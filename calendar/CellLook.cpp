// What every cell of the month grid shows: its text, and the look DrawCell
// paints it in. The decisions are taken here, in one place a test can read;
// painting only follows them.
#include "calendar/NKCal.h"

#include "platform/Platform.h"

using namespace NKUtils;
using TimeFunc::TDateTime;

namespace {

double Today() { return DatePart(platform::services().clock->Now()); }

} // namespace

QString TNKCalendar::GetCellText(int col, int row) const {
    if (row == 0)
        return platform::services().locale->ShortDayNames()[static_cast<std::size_t>(
            ((col + StartOfWeek_) % 7 + 7) % 7)];
    if (row < 0)
        return {};
    const int k = DayOfCell(col, row, FirstDayOffset_);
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
