// The exact phase times in the window: tooltips over the four phase-date rows
// of the Moon view (their mean-phase days stay as they are) and the second
// line of the notification area's tip.
#include "app/orbelin333Unit.h"

#include "app/PhaseTimes.h"
#include "calendar/DayEvents.h"
#include "calendar/NKCal.h"
#include "components/FocusLabel.h"
#include "components/TrayIcon.h"

#include <QLabel>

#include <cmath>
#include <vector>

void TForm1::PhaseTimesFollowMoonView(const std::array<std::vector<int>, 4>& rowDays) {
    // The day and the percentage the Moon view shows, as it shows them.
    phaseTimesDay_.year = NKCalendar->Year();
    phaseTimesDay_.month = NKCalendar->Month();
    phaseTimesDay_.day = NKCalendar->Day();
    phaseTimesDay_.percent =
        static_cast<int>(std::nearbyint(NKCalendar->MoonIllumination() * 100));
    phaseTimesDay_.rowDays = rowDays;
    ShowPhaseTimes();
}

void TForm1::ShowPhaseTimes() {
    const auto& d = phaseTimesDay_;
    if (d.year == 0)
        return; // before the first Moon view refresh
    using namespace TimeFunc;
    // Each row: its icon, its caption and its days carry the same tooltip, so
    // that a short label of one day is easy to point at.
    const struct Row {
        TPrincipalPhase phase;
        std::vector<QWidget*> row;
    } rows[] = {
        {mpNewMoon, {newimg, Label5, newmoon}},
        {mpFirstQuarter, {firstimg, Label6, Label7, firstq}},
        {mpFullMoon, {fullimg, Label8, fullmoon}},
        {mpLastQuarter, {lastimg, Label36, Label37, lastq}},
    };
    // Each phase shows in the offset the zone in force has at it, as the day
    // panel's events do.
    auto& tips = phaseTipsShown_;
    if (tips.year != d.year || tips.month != d.month || tips.zone != zone) {
        const std::array<QStringList, 4> lines =
            orbelin::MonthPhaseLines(d.year, d.month, *zone, d.rowDays);
        for (const auto& r : rows) {
            const QString tip = lines.at(r.phase).join(QLatin1Char('\n'));
            for (QWidget* label : r.row)
                label->setToolTip(tip);
        }
        tips = {d.year, d.month, zone};
    }
    auto& tray = trayTipShown_;
    if (tray.year == d.year && tray.month == d.month && tray.day == d.day &&
        tray.percent == d.percent && tray.zone == zone)
        return;
    // Every write of the tip reaches the notification area: write only a change.
    const QString hint = orbelin::TrayTip(d.year, d.month, d.day, d.percent, *zone, trayTipPhases_);
    if (Traymoon->Hint() != hint)
        Traymoon->SetHint(hint);
    tray = {d.year, d.month, d.day, d.percent, zone};
}
