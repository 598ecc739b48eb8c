// TCalendarColors: the seven colours of the month calendar's kinds of cell,
// one set for the backgrounds and one for the text, and how they stream.
#pragma once

#include "platform/Grid.h"

class QDataStream;

using platform::TColor;
using platform::clAqua, platform::clBlack, platform::clBlue, platform::clBtnFace,
    platform::clBtnText, platform::clFuchsia, platform::clGray, platform::clGreen,
    platform::clHighlight, platform::clHighlightText, platform::clLime, platform::clMaroon,
    platform::clNavy, platform::clOlive, platform::clPurple, platform::clRed, platform::clSilver,
    platform::clTeal, platform::clWhite, platform::clWindow, platform::clWindowText,
    platform::clYellow;

// Seven colours, one per kind of cell. The calendar owns one set for cell
// backgrounds and one for cell text.
class TCalendarColors {
public:
    TColor Headers() const { return headers_; }
    void SetHeaders(TColor c) { headers_ = c; }
    TColor Holiday() const { return holiday_; }
    void SetHoliday(TColor c) { holiday_ = c; }
    TColor Marked() const { return marked_; }
    void SetMarked(TColor c) { marked_ = c; }
    TColor Selected() const { return selected_; }
    void SetSelected(TColor c) { selected_ = c; }
    TColor Standard() const { return standard_; }
    void SetStandard(TColor c) { standard_ = c; }
    TColor Today() const { return today_; }
    void SetToday(TColor c) { today_ = c; }
    TColor Weekend() const { return weekend_; }
    void SetWeekend(TColor c) { weekend_ = c; }

    // Copies the seven values of another set.
    void Assign(const TCalendarColors& other) { *this = other; }
    friend bool operator==(const TCalendarColors&, const TCalendarColors&) = default;

    // The calendar's defaults for cell backgrounds and for cell text.
    static TCalendarColors DefaultBackground();
    static TCalendarColors DefaultText();

private:
    TColor headers_ = 0, holiday_ = 0, marked_ = 0, selected_ = 0, standard_ = 0, today_ = 0,
           weekend_ = 0;
};

// Streams the seven values in their published order.
QDataStream& operator<<(QDataStream& s, const TCalendarColors& c);
QDataStream& operator>>(QDataStream& s, TCalendarColors& c);
