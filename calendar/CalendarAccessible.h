// The month calendar as assistive technology sees it: a table of seven weekday
// columns and six week rows, the weekdays as column headers, and one cell per
// day whose name says the date and what the cell shows ("24 december 2026,
// i dag, bra fiskedag"). The selected day is the selected and focused cell;
// when the selection moves (arrow keys, a click, another month) a selection
// event, and a focus event while the calendar has the keyboard, name the new
// cell, so that a screen reader speaks the new day.
//
// The texts are the calendar's own, in the window's language (Swedish source,
// translated with the rest of the program).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TNKCalendar;

namespace NKAccessible {

// Lets the desktop's assistive technology read every TNKCalendar as a table.
// Safe to call more than once; the calendar calls it when it is created.
void InstallCalendarAccessibility();

// What the owner knows of a day beyond the calendar's own marks, as short
// phrases in the window's language ("fullmåne"), for day 1..31 of the shown
// month; and what a marked day means to it ("bra fiskedag"; "markerad" when
// it says nothing).
struct TDayNotes {
    std::function<QStringList(int day)> Notes;
    QString MarkName;
};
void SetDayNotes(TNKCalendar& calendar, TDayNotes notes);

// The full name of a weekday, 0 = Sunday ... 6 = Saturday ("måndag").
QString WeekdayName(int weekday);
// The name of a month 1..12 ("december").
QString MonthName(int month);

// The name of a cell as the table gives it: a weekday for a header cell
// (row 0), for a day cell its date and what it shows; empty for the blank
// cells before the first and after the last day.
QString CellName(const TNKCalendar& calendar, int col, int row);

} // namespace NKAccessible
