// The time zone: the zone list, the summer-time and half-hour boxes, and the
// offset zoneOffset (hours east of Greenwich) that every recalculation passes.
#include "app/orbelin333Unit.h"

#include "app/Places.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "calendar/NKCal.h"

#include <QCheckBox>

void TForm1::ListBox3Click() {
    using namespace orbelin::settings;
    // The flags come from the settings lines, which the boxes write first.
    zoneOffset = orbelin::ZoneOffset(ListBox3->ItemIndex(), Memospara.Line(kSummer),
                                     Memospara.Line(kHalfHour));
    Memospara.SetLine(kZoneHours, QString::number(orbelin::WholeZoneHours(zoneOffset)));
    Memospara.SetLine(kZoneIndex, QString::number(ListBox3->ItemIndex()));
    NKCalendar->Recalculate(zoneOffset);
    if (startupDone == 1)
        CalendarChange();
    // The exact phase times are local: they follow the zone also when the Moon
    // view does not refresh.
    ShowPhaseTimes();
}

void TForm1::ChecksommarClick() {
    Memospara.SetLine(orbelin::settings::kSummer,
                      Checksommar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ListBox3Click();
}

void TForm1::Check05Click() {
    Memospara.SetLine(orbelin::settings::kHalfHour,
                      Check05->isChecked() ? QStringLiteral("0.5") : QStringLiteral("0"));
    ListBox3Click();
}
