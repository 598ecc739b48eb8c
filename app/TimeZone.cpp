// The time zone: the zone list, the summer-time and half-hour boxes, and the
// zone in force that they choose, in which every time of the window is read.
//
// After the 25 fixed zones the list holds the system's own zone. While it is
// selected each day follows that zone's rules as they are on that day; the
// two boxes then show what is in force at the day's noon and cannot be
// changed, and the settings lines keep a fixed reading of the offset in
// force, so that the file still names a sensible zone.
#include "app/orbelin333Unit.h"

#include "app/Places.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "platform/Platform.h"

#include <QCheckBox>

#include <algorithm>

namespace {
// The offsets the settings file's zone lines can hold, in seconds east.
constexpr int kMinSavedOffsetSeconds = -12 * 3600;
constexpr int kMaxSavedOffsetSeconds = 13 * 3600 + 1800;
} // namespace

bool TForm1::SystemZoneSelected() const {
    return ListBox3->ItemIndex() == orbelin::kSystemZoneIndex;
}

void TForm1::ListBox3Click() {
    using namespace orbelin::settings;
    if (SystemZoneSelected()) {
        zone = systemZone;
        Memospara.SetLine(kZoneIndex, QString::number(orbelin::kSystemZoneIndex));
        WriteZoneLinesInForce();
        ShowDayInZone();
        return;
    }
    if (!Checksommar->isEnabled() || !Check05->isEnabled()) {
        // Back from the system's zone: the boxes count as they stand.
        Checksommar->setEnabled(true);
        Check05->setEnabled(true);
        Memospara.SetLine(kSummer, Checksommar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        Memospara.SetLine(kHalfHour,
                          Check05->isChecked() ? QStringLiteral("0.5") : QStringLiteral("0"));
    }
    // The flags come from the settings lines, which the boxes write first.
    const double hours = orbelin::ZoneOffset(ListBox3->ItemIndex(), Memospara.Line(kSummer),
                                             Memospara.Line(kHalfHour));
    zone = NKDayEvents::FixedZoneOfHours(hours);
    Memospara.SetLine(kZoneHours, QString::number(orbelin::WholeZoneHours(hours)));
    Memospara.SetLine(kZoneIndex, QString::number(ListBox3->ItemIndex()));
    ShowDayInZone();
    // The exact phase times are local: they follow the zone also when the Moon
    // view does not refresh.
    ShowPhaseTimes();
}

void TForm1::ChecksommarClick() {
    // With the system's zone the box shows the zone's state; the zone decides.
    if (SystemZoneSelected())
        return;
    Memospara.SetLine(orbelin::settings::kSummer,
                      Checksommar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ListBox3Click();
}

void TForm1::Check05Click() {
    if (SystemZoneSelected())
        return;
    Memospara.SetLine(orbelin::settings::kHalfHour,
                      Check05->isChecked() ? QStringLiteral("0.5") : QStringLiteral("0"));
    ListBox3Click();
}

void TForm1::ShowDayInZone() {
    // Once started, the calendar's change shows the day, and recomputes it on the way.
    if (startupDone == 1)
        CalendarChange();
    else
        RecalculateDay();
}

void TForm1::RecalculateDay() {
    NKCalendar->Recalculate(zone);
    // The boxes show what the system's zone has in force on the day.
    if (zone == systemZone)
        ShowZoneInForce();
}

void TForm1::ShowZoneInForce() {
    const NKDayEvents::TIanaZone& rules = *systemZone;
    const long double noon =
        rules.UtOf(static_cast<long double>(NKUtils::DatePart(NKCalendar->SelectedDate())) + 0.5L);
    const int seconds = rules.OffsetSecondsAt(noon);
    // Setting a box from code runs its handler, which leaves the zone alone.
    Checksommar->setChecked(rules.IsSummerTimeAt(noon));
    Check05->setChecked(seconds % 3600 != 0);
    Checksommar->setEnabled(false);
    Check05->setEnabled(false);
}

void TForm1::WriteZoneLinesInForce() {
    using namespace orbelin::settings;
    const NKDayEvents::TIanaZone& rules = *systemZone;
    // The clock shows the system's local time.
    const long double now =
        rules.UtOf(NKDayEvents::ContinuousInstant(platform::services().clock->Now()));
    // The lines are a fixed zone's, -12 to +13.5 hours: a zone further east
    // (+14, +13:45 in summer) is saved as the nearest of them.
    const int seconds = std::clamp(rules.OffsetSecondsAt(now), kMinSavedOffsetSeconds, kMaxSavedOffsetSeconds);
    Memospara.SetLine(kZoneHours, QString::number(orbelin::WholeZoneHours(seconds / 3600.0)));
    Memospara.SetLine(kSummer, rules.IsSummerTimeAt(now) ? QStringLiteral("1") : QStringLiteral("0"));
    Memospara.SetLine(kHalfHour, seconds % 3600 != 0 ? QStringLiteral("0.5") : QStringLiteral("0"));
}
