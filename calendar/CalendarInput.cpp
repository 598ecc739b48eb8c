// What the user's mouse and keys do to the calendar: which cells may be
// chosen, the day a click takes, and the arrow keys that carry the day across
// a row's or the month's edge. The date they write goes through
// OnUserWrite where the owner assigned it.
#include "calendar/NKCal.h"

bool TNKCalendar::SelectCell(int col, int row) {
    if (!Updating_ && CalendarOptions_.Contains(coReadOnly))
        return false;
    const bool blank = row == 0 ? GetCellText(col, row).isEmpty() : DayAtCell(col, row) == 0;
    if (blank)
        return false;
    return TCustomGrid::SelectCell(col, row);
}

void TNKCalendar::UserWrite(const std::function<void()>& writes) {
    if (OnUserWrite)
        OnUserWrite(writes);
    else
        writes();
}

void TNKCalendar::Click() {
    TCustomGrid::Click(); // the owner's OnClick, while Day still holds the previous day
    if (const int day = DayAtCell(Col(), Row()); day > 0)
        UserWrite([this, day] { SetDatePart(3, day); });
}

void TNKCalendar::KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // A read-only calendar takes no day from the user, also not across row and month edges.
    if (CalendarOptions_.Contains(coReadOnly) &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down))
        key = 0;
    // A key the calendar takes itself: its writes, and nothing more for the grid.
    const auto take = [&](const std::function<void()>& writes) {
        UserWrite(writes);
        key = 0;
    };
    if (key == Qt::Key_Left) {
        if (Day() == 1)
            take([this] {
                MoveMonth(-1);
                SetDay(GetMonthLength());
            });
        else if (Col() == 0 && Row() > 1)
            take([this] { SetDay(Day() - 1); });
    }
    if (key == Qt::Key_Right) {
        if (Day() == GetMonthLength())
            take([this] {
                SetDay(1);
                MoveMonth(+1);
            });
        else if (Col() == 6 && Row() < 6)
            take([this] { SetDay(Day() + 1); });
    }
    if (key == Qt::Key_Up && Row() == 1)
        take([this] {
            MoveMonth(-1);
            SetDay(GetMonthLength());
        });
    if (key == Qt::Key_Down && Row() == 6)
        take([this] {
            MoveMonth(+1);
            SetDay(1);
        });
    TCustomGrid::KeyDown(key, modifiers);
}
