/*
 * Builds the two default colour sets and carries a set through a QDataStream as seven bare values,
 * told apart by position alone.
 */
#include "calendar/CalendarColors.h"

#include <QDataStream>

// Holiday, today and weekend share the standard fill, so their distinct colours come from
// DefaultText.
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
    // Moving a value here means moving its index in operator>> too: Headers is v[0], Weekend v[6].
    return s << c.Headers() << c.Holiday() << c.Marked() << c.Selected() << c.Standard()
             << c.Today() << c.Weekend();
}

QDataStream& operator>>(QDataStream& s, TCalendarColors& c) {
    TColor v[7] = {};
    for (TColor& x : v)
        s >> x;
    // c changes only after all seven reads, whatever the stream's status, which stays for the
    // caller to check.
    c.SetHeaders(v[0]);
    c.SetHoliday(v[1]);
    c.SetMarked(v[2]);
    c.SetSelected(v[3]);
    c.SetStandard(v[4]);
    c.SetToday(v[5]);
    c.SetWeekend(v[6]);
    return s;
}
