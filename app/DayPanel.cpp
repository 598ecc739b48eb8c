// The day panel: the year and month lists, the fishing and week-start
// switches, and the times of rise, transit and set of the Moon and the Sun.
#include "app/orbelin333Unit.h"

#include "app/Settings.h"
#include "app/Widgets.h"
#include "astro/TimeFunc.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Platform.h"
#include "platform/ProgramStart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {
// The engine's one failure on a day it is given: a year beyond its algorithms'
// range (TimeFunc::E_OutOfAlgorithRange, from the seasons and the phases).
// Anything else is a fault of the program and goes on to the window's net.
void dayError() {
    platform::services().messageBox->Show(
        QCoreApplication::translate("TForm1", "Dagen kunde inte beräknas, välj en dag manuellt"));
}
} // namespace

namespace orbelin {
QString TimesText(const std::vector<double>& instants, const std::vector<double>& ut,
                  const NKDayEvents::TZone& zone) {
    if (instants.empty())
        return QStringLiteral("-");
    QString list;
    for (std::size_t i = 0; i < instants.size(); ++i) {
        if (i > 0)
            list += i + 1 == instants.size() ? QCoreApplication::translate("TForm1", " och ")
                                             : QStringLiteral(", ");
        list += i < ut.size() ? TimeText(instants[i], ut[i], zone) : TimeText(instants[i]);
    }
    return list;
}

QString EventListText(const QString& kind, const std::vector<double>& instants,
                      const std::vector<double>& ut, const NKDayEvents::TZone& zone) {
    if (instants.size() < 2)
        return {};
    return kind + QLatin1Char(' ') + TimesText(instants, ut, zone);
}

QString TwilightText(const QString& listLine, const std::array<QString, 3>& names,
                     const std::array<std::vector<double>, 3>& instants,
                     const std::array<std::vector<double>, 3>& ut,
                     const NKDayEvents::TZone& zone) {
    QStringList lines;
    if (!listLine.isEmpty())
        lines << listLine;
    for (std::size_t k = 0; k < names.size(); ++k)
        lines << names[k] + QLatin1Char(' ') + TimesText(instants[k], ut[k], zone);
    return lines.join(QLatin1Char('\n'));
}
} // namespace orbelin

void TForm1::ShowDayTimes() {
    // Each label shows the first such event of the chosen local day, or "-" when
    // that event does not happen on it: a day may have a moonset but no
    // moonrise. A day with two or more events of a kind (two moonsets near
    // midsummer in the far north) names them all in the label's tooltip.
    // Every time is written in the zone the record was read in, so that a time
    // of the hour the clocks repeat says which of the two it is.
    using TimeFunc::TEventKind;
    const NKDayEvents::TZone& recordZone = NKCalendar->RecordZone();
    const auto show = [&recordZone](QLabel* label, const NKDayEvents::TLocalEvents& events,
                                    TEventKind kind, const QString& name) {
        const std::vector<double>& all = events.All(kind);
        const std::vector<double> ut = events.UtOf(kind);
        // The label reaches to the window's edge: the new time needs no measuring.
        label->setText(all.empty() ? QStringLiteral("-")
                                   : orbelin::TimeText(all.front(), ut.front(), recordZone));
        label->setToolTip(orbelin::EventListText(name, all, ut, recordZone));
    };
    const TNKCalendar& c = *NKCalendar;
    show(uppgang, c.MoonEvents(), TEventKind::Rise, tr("Månens uppgång"));
    show(nedgang, c.MoonEvents(), TEventKind::Set, tr("Månens nedgång"));
    show(hogstupp, c.MoonEvents(), TEventKind::Transit, tr("Månen står som högst"));
    show(soluppgang, c.SunEvents(), TEventKind::Rise, tr("Solens uppgång"));
    show(solnedgang, c.SunEvents(), TEventKind::Set, tr("Solens nedgång"));
    show(solhogstupp, c.SunEvents(), TEventKind::Transit, tr("Solen står som högst"));
    // The sunrise label names the day's dawns, the sunset label its dusks:
    // the Sun's centre at 6, 12 and 18 degrees below the horizon.
    std::array<std::vector<double>, 3> dawns, dusks, dawnsUt, dusksUt;
    for (int k = 0; k < TNKCalendar::kTwilightDepths; ++k) {
        const NKDayEvents::TLocalEvents& t = NKCalendar->SunTwilight(k);
        const auto i = static_cast<std::size_t>(k);
        dawns[i] = t.Rises;
        dusks[i] = t.Sets;
        dawnsUt[i] = t.UtOf(TEventKind::Rise);
        dusksUt[i] = t.UtOf(TEventKind::Set);
    }
    soluppgang->setToolTip(orbelin::TwilightText(
        soluppgang->toolTip(),
        {tr("Borgerlig gryning"), tr("Nautisk gryning"),
         tr("Astronomisk gryning")},
        dawns, dawnsUt, recordZone));
    solnedgang->setToolTip(orbelin::TwilightText(
        solnedgang->toolTip(),
        {tr("Borgerlig skymning"), tr("Nautisk skymning"),
         tr("Astronomisk skymning")},
        dusks, dusksUt, recordZone));
}

void TForm1::WriteDay(const std::function<void()>& writes) {
    if (dayWrites++ == 0)
        NKCalendar->BeginUpdate();
    try {
        writes();
    } catch (...) {
        // The hold ends with the writes, also when one fails.
        if (--dayWrites == 0) {
            dayShowDue = timesShowDue = false;
            NKCalendar->EndUpdate();
        }
        throw;
    }
    EndDayWrite();
}

void TForm1::EndDayWrite() {
    if (--dayWrites > 0)
        return;
    const bool day = std::exchange(dayShowDue, false);
    const bool times = std::exchange(timesShowDue, false);
    try {
        RecalculateDay(); // held: it names the zone of the one computation
    } catch (...) {
        NKCalendar->EndUpdate();
        throw;
    }
    NKCalendar->EndUpdate();
    if (NKCalendar->RecalculationHeld())
        return;
    if (day)
        ShowDay();
    else if (times)
        ShowDayTimes();
    platform::ReleaseFreeHeapWhenIdle();
}

void TForm1::ShowDay() {
    const int month = ListBox2->ItemIndex() < 0 ? -1 : ListBox2->Item(ListBox2->ItemIndex()).toInt();
    ShowDayTimes();
    // The Moon view follows only while the month list agrees with the calendar.
    if (month == NKCalendar->Month())
        Button1Click();
}

void TForm1::CalendarChange() {
    try {
        WriteDay([this] { dayShowDue = true; });
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        dayError();
    }
}

void TForm1::CalendarUserWrite(const std::function<void()>& writes) {
    try {
        WriteDay(writes);
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        dayError();
    }
}

void TForm1::ListBox1Click() {
    try {
        if (ListBox1->ItemIndex() < 0)
            return;
        const int year = ListBox1->Item(ListBox1->ItemIndex()).toInt();
        // A common year has no 29 February: the day comes down first, as for
        // the month list, or the calendar would stay in the old year.
        WriteDay([&] {
            if (NKCalendar->Month() == 2 && NKCalendar->Day() == 29 && !NKUtils::IsLeapYear(year))
                NKCalendar->SetDay(28);
            NKCalendar->SetYear(year);
            if (startupDone == 1)
                dayShowDue = true;
        });
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        dayError();
    }
}

void TForm1::ListBox2Click() {
    try {
        if (ListBox2->ItemIndex() < 0)
            return;
        const int m = ListBox2->Item(ListBox2->ItemIndex()).toInt();
        // The day comes down first, so the calendar never meets an impossible
        // date. February takes 28 also in leap years.
        WriteDay([&] {
            if (NKCalendar->Day() > 30 && (m == 4 || m == 6 || m == 9 || m == 11)) {
                NKCalendar->SetDay(30);
                NKCalendar->SetMonth(m);
            }
            if (NKCalendar->Day() > 28 && m == 2) {
                NKCalendar->SetDay(28);
                NKCalendar->SetMonth(2);
            }
            NKCalendar->SetMonth(m);
            if (startupDone == 1)
                dayShowDue = true;
        });
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        dayError();
    }
}

void TForm1::CheckfiskeClick() {
    Memospara.SetLine(orbelin::settings::kFishing,
                      Checkfiske->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (startupDone == 1)
        CalendarChange();
}

void TForm1::ButtonweekClick() {
    // The day stays the same; the Moon view reads it again on a click on the
    // selected day.
    WriteDay([this] {
        if (NKCalendar->StartOfWeek() == dowMonday) {
            NKCalendar->SetStartOfWeek(dowSunday);
            Memospara.SetLine(orbelin::settings::kWeekStart, QStringLiteral("0"));
        } else {
            NKCalendar->SetStartOfWeek(dowMonday);
            Memospara.SetLine(orbelin::settings::kWeekStart, QStringLiteral("1"));
        }
    });
}
