// The Moon view: the phase picture and its animation, the illuminated
// percentage and the distance, the month's phase dates and the fishing days.
#include "app/orbelin333Unit.h"

#include "app/Widgets.h"
#include "calendar/NKCal.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <cmath>

void TForm1::HidePhaseSlots() {
    for (int slot = 1; slot <= 31; ++slot)
        phaseSlots[static_cast<std::size_t>(slot)]->hide();
}

void TForm1::Button1Click() {
    // 1. No picture shows until the animation's next step.
    HidePhaseSlots();

    // 2. The calendar's day.
    selDay = static_cast<std::uint16_t>(NKCalendar->Day());
    selMonth = static_cast<std::uint16_t>(NKCalendar->Month());
    selYear = static_cast<std::uint16_t>(NKCalendar->Year());
    phaseDate = {selDay, selMonth, selYear};

    // 3. The engine's values, as the calendar last computed them, in labels
    //    that reach to the window's edge: nothing to measure.
    OrbelinVarde->setText(
        QString::number(static_cast<long long>(std::nearbyint(NKCalendar->MoonIllumination() * 100))) +
        QStringLiteral("%"));
    mandistans->setText(
        QString::number(static_cast<long long>(std::nearbyint(NKCalendar->MoonDistance()))) +
        QStringLiteral(" km"));

    // 4. Only the first refresh finds the year list empty: it moves both lists
    //    to the calendar's month, by walking down from the top. The walk stops
    //    at 2400, so a year outside 1600 .. 2400 leaves "2400" selected.
    const bool synced = ListBox1->ItemIndex() < 0;
    if (synced) {
        int year = 0;
        while (ListBox1->Item(year).toInt() != selYear && ListBox1->Item(year).toInt() < 2400)
            ++year;
        ListBox1->SetItemIndex(year);
        int month = 0;
        while (ListBox2->Item(month).toInt() != selMonth && ListBox2->Item(month).toInt() < 12)
            ++month;
        ListBox2->SetItemIndex(month);
    }

    // 5, 6. The day's phase level against the next calendar day's picks the slot.
    const int p0 = orbelin::PhaseLevelOf(phaseDate);
    selDay = static_cast<std::uint16_t>(selDay + 1);
    phaseDate.Day = selDay;
    const int p1 = orbelin::PhaseLevelOf(phaseDate);
    targetSlot = orbelin::SlotFor(p0, p0 < p1);

    // 7 - 9. The month's phase dates and fishing days.
    if (monthShown_.year != selYear || monthShown_.month != selMonth)
        monthShown_ = {selYear, selMonth, orbelin::ScanMonth(selYear, selMonth)};
    const orbelin::MonthPhases& month = monthShown_.phases;
    orbelin::SetLabelText(newmoon, month.newmoon);
    orbelin::SetLabelText(firstq, month.firstq);
    orbelin::SetLabelText(fullmoon, month.fullmoon);
    orbelin::SetLabelText(lastq, month.lastq);
    const bool fishing = Checkfiske->isChecked();
    for (int d = 1; d <= month.days; ++d) {
        const auto& mark = month.marks[static_cast<std::size_t>(d)];
        if (!fishing)
            NKCalendar->SetMark(d, false);
        else if (mark)
            NKCalendar->SetMark(d, *mark);
    }

    // The exact times of the month's phases and the tray tip follow the shown day.
    PhaseTimesFollowMoonView(month.phaseDays);

    // 10. The notification area follows the day only at first and while hidden.
    if (synced || minimizedToTray == 1)
        ShowPhaseInTray(targetSlot);

    // 11. The animation walks toward the new slot (not before a minimised start is done).
    if (startMinimizedPending == 0)
        orbelin::SetTimerEnabled(Timer1, true);
}

void TForm1::Timer1Timer() {
    HidePhaseSlots();
    // One slot per tick, the shorter way round the 31 slots: from a waxing
    // crescent to a waning one through the new moon, not through the full.
    constexpr int kSlots = 31;
    const int ahead = ((targetSlot - shownSlot) % kSlots + kSlots) % kSlots;
    if (ahead != 0)
        shownSlot += ahead <= kSlots - ahead ? 1 : -1;
    if (shownSlot > kSlots)
        shownSlot = 1;
    if (shownSlot < 1)
        shownSlot = kSlots;
    phaseSlots[static_cast<std::size_t>(shownSlot)]->show();
    if (shownSlot == targetSlot) {
        orbelin::SetTimerEnabled(Timer1, false);
        if (minimizedToTray == 1)
            KeepHiddenInTray();
    }
}

void TForm1::CalendarMonthChange() {
    // The calendar also changes month by itself (the arrow keys past the edge
    // of a month). The lists follow it, so that the day panel's refresh keeps
    // the Moon view on the selected day; that refresh ran before this one,
    // while the lists still showed the old month, and left the Moon view as it
    // was. Before the first refresh has set them the lists stay untouched.
    if (ListBox1->ItemIndex() < 0)
        return;
    bool moved = false;
    const int month = NKCalendar->Month() - 1; // "1" .. "12"
    if (ListBox2->ItemIndex() != month) {
        ListBox2->SetItemIndex(month);
        moved = true;
    }
    // The years the list holds; the calendar can go beyond them by itself.
    const int year = NKCalendar->Year() - ListBox1->Item(0).toInt();
    if (year >= 0 && year < ListBox1->Count() && ListBox1->ItemIndex() != year) {
        ListBox1->SetItemIndex(year);
        moved = true;
    }
    // Within a write the Moon view waits for the day it computes.
    if (moved && dayWrites > 0)
        dayShowDue = true;
    else if (moved)
        Button1Click();
}
