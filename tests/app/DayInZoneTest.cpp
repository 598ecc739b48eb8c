// Every handler that writes the place, the zone or the date leaves the
// calendar's record and the six time labels on the chosen day in the zone in
// force, as a calendar computed afresh for that place, day and zone gives
// them, and computes that day once.
#include "WindowFixture.h"

#include "app/Places.h"
#include "calendar/IanaZone.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace testing_window;
using TimeFunc::TEventKind;

// Stockholm, 59.33 N 18.06 E, in the fixed zone +1 without summer time.
const QStringList kStockholm = {"30", "199", "1", "13", "0", "0", "0", "33", "06", "1", "0", "0"};
// The same place with the system's zone.
const QStringList kStockholmSystemZone = {"30", "199", "1", "25", "0",
                                          "0",  "0",   "33", "06", "1", "0", "0"};
constexpr const char* kSystemZone = "Europe/Stockholm";

struct WriteCase {
    const char* what;
    QStringList settings;
    bool live; // start-up finished by the first blink tick before acting
    std::function<void(TForm1&)> act; // none: the start-up itself is the action
    std::optional<double> zoneHours; // the fixed zone in force afterwards; none: the system's zone
    int computations; // of the calendar's day, by the action
};

int yearRow(int year) { return year - 1600; }

// A click on a day's cell, as the mouse gives it.
void clickDay(TForm1& f, int day) {
    const auto cell = TNKCalendar::CellOfDay(day, f.NKCalendar->FirstDayOffset());
    f.NKCalendar->FocusCell(cell.Col, cell.Row);
}

void pressKey(TForm1& f, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(f.NKCalendar, &press);
}

const WriteCase kWrites[] = {
    {"start-up in a fixed zone", kStockholm, false, {}, 1.0, 1},
    {"start-up in the system's zone", kStockholmSystemZone, false, {}, std::nullopt, 1},
    {"the first blink tick", kStockholm, false, [](TForm1& f) { f.Timer4Timer(); }, 1.0, 1},
    {"a day clicked in the calendar", kStockholm, true, [](TForm1& f) { clickDay(f, 20); }, 1.0, 1},
    // One computation for the click, one for the arrow's two writes.
    {"a click on the month's last day, then the right arrow into the next", kStockholm, true,
     [](TForm1& f) {
         clickDay(f, 30);
         pressKey(f, Qt::Key_Right);
     },
     1.0, 2},
    {"the left arrow inside the month", kStockholm, true,
     [](TForm1& f) { pressKey(f, Qt::Key_Left); }, 1.0, 1},
    {"a year from the list", kStockholm, true,
     [](TForm1& f) { f.ListBox1->PickItem(yearRow(2027)); }, 1.0, 1},
    {"a month from the list", kStockholm, true, [](TForm1& f) { f.ListBox2->PickItem(11); },
     1.0, 1},
    {"a place from the map", kStockholm, true,
     [](TForm1& f) {
         f.mapMouseMove(100, 40);
         f.mapClick();
     },
     1.0, 1},
    {"degrees of latitude", kStockholm, true,
     [](TForm1& f) { f.ListLat1->PickItem(f.ListLat1->ItemIndex() + 20); }, 1.0, 1},
    {"degrees of longitude", kStockholm, true,
     [](TForm1& f) { f.ListLong1->PickItem(f.ListLong1->ItemIndex() - 90); }, 1.0, 1},
    {"hundredths of latitude", kStockholm, true, [](TForm1& f) { f.ListLat2->PickItem(90); },
     1.0, 1},
    {"hundredths of longitude", kStockholm, true, [](TForm1& f) { f.ListLong2->PickItem(90); },
     1.0, 1},
    {"minutes of latitude", kStockholm, true, [](TForm1& f) { f.Listlatdeg()->PickItem(50); },
     1.0, 1},
    {"minutes of longitude", kStockholm, true, [](TForm1& f) { f.Listlongdeg()->PickItem(50); },
     1.0, 1},
    {"a fixed zone from the list", kStockholm, true,
     [](TForm1& f) { f.ListBox3->PickItem(21); }, 9.0, 1},
    {"summer time", kStockholm, true, [](TForm1& f) { f.Checksommar->setChecked(true); }, 2.0, 1},
    {"the half hour", kStockholm, true, [](TForm1& f) { f.Check05->setChecked(true); }, 1.5, 1},
    {"the system's zone from the list", kStockholm, true,
     [](TForm1& f) { f.ListBox3->PickItem(orbelin::kSystemZoneIndex); }, std::nullopt, 1},
    {"a winter month in the system's zone", kStockholmSystemZone, true,
     [](TForm1& f) { f.ListBox2->PickItem(0); }, std::nullopt, 1},
    {"a place from the map in the system's zone", kStockholmSystemZone, true,
     [](TForm1& f) {
         f.mapMouseMove(200, 130);
         f.mapClick();
     },
     std::nullopt, 1},
    // The summer-time box, showing June's summer time, counts as it stands.
    {"a fixed zone again after the system's", kStockholmSystemZone, true,
     [](TForm1& f) { f.ListBox3->PickItem(12); }, 1.0, 1},
    {"the week start", kStockholm, true, [](TForm1& f) { f.Buttonweek->click(); }, 1.0, 1},
    {"the week start in the system's zone", kStockholmSystemZone, true,
     [](TForm1& f) { f.Buttonweek->click(); }, std::nullopt, 1},
};

// The first event of a kind as its label shows it, "-" for none.
QString labelText(const NKDayEvents::TLocalEvents& events, TEventKind kind) {
    const std::vector<double>& all = events.All(kind);
    return all.empty() ? QStringLiteral("-") : orbelin::TimeText(all.front());
}

TEST_F(WindowTest, EveryWriteOfPlaceZoneOrDateShowsTheDayInTheZoneInForceComputedOnce) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.what);
        fakes_->timeZone->id = kSystemZone;
        writeSettings(c.settings);
        TForm1& f = c.live ? startLive(at(2026, 6, 10, 9.5)) : start(at(2026, 6, 10, 9.5));
        const int before = c.act ? f.NKCalendar->RecalculationsRun() : 0;
        if (c.act)
            c.act(f);
        EXPECT_EQ(f.NKCalendar->RecalculationsRun() - before, c.computations);
        // The Moon view reads the record too, as a click on the selected day runs it.
        f.Button1Click();
        const TNKCalendar& window = *f.NKCalendar;

        TNKCalendar fresh;
        fresh.SetStartOfWeek(window.StartOfWeek());
        fresh.SetLatitude(window.Latitude());
        fresh.SetLongitude(window.Longitude());
        fresh.SetDay(1);
        fresh.SetYear(window.Year());
        fresh.SetMonth(window.Month());
        fresh.SetDay(window.Day());
        if (c.zoneHours)
            fresh.Recalculate(NKDayEvents::FixedZoneOfHours(*c.zoneHours));
        else
            fresh.Recalculate(std::make_shared<const NKDayEvents::TIanaZone>(kSystemZone));

        EXPECT_EQ(f.SystemZoneSelected(), !c.zoneHours.has_value());
        if (c.zoneHours) {
            EXPECT_EQ(zoneHours(f), *c.zoneHours);
        }
        const std::pair<const QLabel*, QString> shown[] = {
            {f.uppgang, labelText(fresh.MoonEvents(), TEventKind::Rise)},
            {f.hogstupp, labelText(fresh.MoonEvents(), TEventKind::Transit)},
            {f.nedgang, labelText(fresh.MoonEvents(), TEventKind::Set)},
            {f.soluppgang, labelText(fresh.SunEvents(), TEventKind::Rise)},
            {f.solhogstupp, labelText(fresh.SunEvents(), TEventKind::Transit)},
            {f.solnedgang, labelText(fresh.SunEvents(), TEventKind::Set)},
            {f.OrbelinVarde,
             QString::number(std::llround(fresh.MoonIllumination() * 100)) + QStringLiteral("%")},
            {f.mandistans,
             QString::number(std::llround(fresh.MoonDistance())) + QStringLiteral(" km")},
        };
        for (const auto& [label, text] : shown)
            EXPECT_EQ(label->text().toStdString(), text.toStdString())
                << label->objectName().toStdString();
        // The record itself, to the last digit.
        EXPECT_EQ(window.MoonIllumination(), fresh.MoonIllumination());
        EXPECT_EQ(window.MoonDistance(), fresh.MoonDistance());
        EXPECT_EQ(window.MoonEvents().All(TEventKind::Rise),
                  fresh.MoonEvents().All(TEventKind::Rise));
        EXPECT_EQ(window.SunEvents().All(TEventKind::Set), fresh.SunEvents().All(TEventKind::Set));
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
}

} // namespace
