// The exact local times of the principal phases: their texts, the month they
// belong to in a zone, the notification-area tip, and how the window shows
// them over its phase-date rows.
#include "WindowFixture.h"

#include "../astro/AstroTest.h"

#include "app/Places.h"

#include "app/PhaseTimes.h"
#include "calendar/IanaZone.h"
#include "components/TrayIcon.h"

#include <QCheckBox>
#include <QDate>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace {

using namespace testing_window;
using namespace TimeFunc;

using astrotest::DateTime; // of a UT instant

// A zone of one offset all year, hours east.
NKDayEvents::TFixedZone Fixed(double hours) { return NKDayEvents::TFixedZone::OfHours(hours); }

TEST(PhaseTimes, LocalTimeRoundsToTheMinuteInTheZone) {
    const struct {
        double ut, zone;
        bool withYear;
        const char* text;
    } cases[] = {
        {DateTime(2026, 12, 24, 1, 29, 23), 1.0, true, "24 dec 2026 02:29"},
        {DateTime(2026, 12, 24, 1, 29, 23), 1.0, false, "24 dec 02:29"},
        {DateTime(2026, 12, 24, 1, 29, 30), 0.0, false, "24 dec 01:30"}, // half a minute rounds up
        {DateTime(2026, 12, 31, 22, 59, 40), 1.0, true, "1 jan 2027 00:00"}, // into the next year
        {DateTime(2016, 10, 1, 0, 13), -1.0, true, "30 sep 2016 23:13"},     // back a day west
        {DateTime(2016, 10, 1, 0, 13), 5.5, true, "1 okt 2016 05:43"},       // a half-hour zone
        {DateTime(1750, 3, 2, 23, 50), 13.5, true, "3 mar 1750 13:20"},     // before 1899-12-30
        {DateTime(2026, 1, 5, 3, 4), 0.0, true, "5 jan 2026 03:04"},
        {DateTime(2026, 2, 5, 3, 4), 0.0, false, "5 feb 03:04"},
        {DateTime(2026, 3, 5, 3, 4), 0.0, false, "5 mar 03:04"},
        {DateTime(2026, 4, 5, 3, 4), 0.0, false, "5 apr 03:04"},
        {DateTime(2026, 5, 5, 3, 4), 0.0, false, "5 maj 03:04"},
        {DateTime(2026, 6, 5, 3, 4), 0.0, false, "5 jun 03:04"},
        {DateTime(2026, 7, 5, 3, 4), 0.0, false, "5 jul 03:04"},
        {DateTime(2026, 8, 5, 3, 4), 0.0, false, "5 aug 03:04"},
        {DateTime(2026, 9, 5, 3, 4), 0.0, false, "5 sep 03:04"},
        {DateTime(2026, 10, 5, 3, 4), 0.0, false, "5 okt 03:04"},
        {DateTime(2026, 11, 5, 3, 4), 0.0, false, "5 nov 03:04"},
        {DateTime(2026, 12, 5, 3, 4), 0.0, false, "5 dec 03:04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orbelin::LocalPhaseTime(c.ut, Fixed(c.zone), c.withYear).toStdString(), c.text)
            << c.text;
}

TEST(PhaseTimes, MonthHoldsThePhasesOfItsLocalDates) {
    // The engine's instants in UT: new moons 2016-09-01 09:03, 2016-10-01
    // 00:12 and 2016-10-30 17:38; full moons 2023-08-01 18:31 and 2023-08-31
    // 01:35; December 2026 in zone +1 (astronomy-engine gives the same
    // minutes).
    const struct {
        int year, month;
        double zone;
        TPrincipalPhase phase;
        QStringList lines;
    } cases[] = {
        {2026, 12, 1.0, mpNewMoon, {"Nymåne 9 dec 2026 01:52"}},
        {2026, 12, 1.0, mpFirstQuarter, {"Första kvarteret 17 dec 2026 06:43"}},
        {2026, 12, 1.0, mpFullMoon, {"Fullmåne 24 dec 2026 02:28"}},
        {2026, 12, 1.0, mpLastQuarter, {"Sista kvarteret 1 dec 2026 07:09", "Sista kvarteret 30 dec 2026 19:59"}},
        {2023, 8, 2.0, mpFullMoon, {"Fullmåne 1 aug 2023 20:31", "Fullmåne 31 aug 2023 03:35"}},
        // The zone decides the month of a new moon just after midnight UT.
        {2016, 9, 0.0, mpNewMoon, {"Nymåne 1 sep 2016 09:03"}},
        {2016, 10, 0.0, mpNewMoon, {"Nymåne 1 okt 2016 00:12", "Nymåne 30 okt 2016 17:38"}},
        {2016, 9, -1.0, mpNewMoon, {"Nymåne 1 sep 2016 08:03", "Nymåne 30 sep 2016 23:12"}},
        {2016, 10, -1.0, mpNewMoon, {"Nymåne 30 okt 2016 16:38"}},
        // The new moon of 9 February 2024, 22:59 UT (23:00:16 in dynamical time):
        // 9 February in zone +1, not the 10th.
        {2024, 2, 1.0, mpNewMoon, {"Nymåne 9 feb 2024 23:59"}},
        // February 2018 falls between the full moons of 31 January and 2 March.
        {2018, 2, 0.0, mpFullMoon, {}},
        // Outside the engine's range.
        {3500, 1, 0.0, mpFullMoon, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orbelin::MonthPhaseLines(c.year, c.month, Fixed(c.zone), {})[c.phase].join('|').toStdString(),
                  c.lines.join('|').toStdString())
            << c.year << "-" << c.month << " zone " << c.zone << " phase " << int(c.phase);
}

TEST(PhaseTimes, TrayTipNamesTheNextNewOrFullMoonAfterTheLocalDaysStart) {
    const struct {
        int year, month, day, percent;
        double zone;
        const char* tip;
    } cases[] = {
        {2026, 12, 20, 87, 1.0, "Orbelin\n87% · fullmåne 24 dec 02:28"},
        // The full moon at 02:28 on its own day still lies ahead of the day's start.
        {2026, 12, 24, 100, 1.0, "Orbelin\n100% · fullmåne 24 dec 02:28"},
        {2026, 12, 25, 99, 1.0, "Orbelin\n99% · nymåne 7 jan 21:24"},
        // The new moon of 2016-10-01 00:12 UT: after the start of 1 October in
        // zones 0 and +1, before it in zone -1 (30 September 23:12 local).
        {2016, 10, 1, 0, 0.0, "Orbelin\n0% · nymåne 1 okt 00:12"},
        {2016, 10, 1, 0, 1.0, "Orbelin\n0% · nymåne 1 okt 01:12"},
        {2016, 10, 1, 0, -1.0, "Orbelin\n0% · fullmåne 16 okt 03:23"},
        // The new moon of 2024-02-09 22:59 UT lies before the start of 10
        // February in zone +1: that day names the full moon after it.
        {2024, 2, 9, 1, 1.0, "Orbelin\n1% · nymåne 9 feb 23:59"},
        {2024, 2, 10, 0, 1.0, "Orbelin\n0% · fullmåne 24 feb 13:30"},
        // Outside the engine's range, and no date at all: the name alone.
        {3500, 1, 1, 50, 0.0, "Orbelin"},
        {2026, 2, 30, 50, 0.0, "Orbelin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orbelin::TrayTip(c.year, c.month, c.day, c.percent, Fixed(c.zone)).toStdString(), c.tip)
            << c.year << "-" << c.month << "-" << c.day << " zone " << c.zone;
    // The phases kept from one tip to the next, as the window keeps them, over
    // the same days forward, back, and every day across a new moon's instant.
    orbelin::NextPhases kept;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
            EXPECT_EQ(orbelin::TrayTip(c.year, c.month, c.day, c.percent, Fixed(c.zone), kept).toStdString(), c.tip)
                << "kept, " << c.year << "-" << c.month << "-" << c.day << " zone " << c.zone;
        }
    for (QDate d(2016, 9, 25); d <= QDate(2016, 10, 6); d = d.addDays(1))
        EXPECT_EQ(orbelin::TrayTip(d.year(), d.month(), d.day(), 0, Fixed(-1.0), kept),
                  orbelin::TrayTip(d.year(), d.month(), d.day(), 0, Fixed(-1.0)))
            << "kept, " << d.toString(Qt::ISODate).toStdString();
}

// A phase time rounds to the minute: whether it is one the clocks show twice
// is a matter of the minute shown, in the offset of the instant.
TEST(PhaseTimes, MinuteOfTheRepeatedHourCarriesItsOffset) {
    const NKDayEvents::TIanaZone stockholm("Europe/Stockholm");
    ASSERT_TRUE(stockholm.IsKnown());
    const struct {
        double ut;
        const char* text;
    } cases[] = {
        {DateTime(2026, 10, 24, 23, 58, 0), "25 okt 01:58"},
        {DateTime(2026, 10, 24, 23, 59, 40), "25 okt 02:00 (+2)"},  // rounds into the hour
        {DateTime(2026, 10, 25, 0, 31, 56), "25 okt 02:32 (+2)"},
        {DateTime(2026, 10, 25, 0, 59, 40), "25 okt 03:00 (+2)"},   // 03:00 of summer time
        {DateTime(2026, 10, 25, 1, 31, 56), "25 okt 02:32 (+1)"},
        {DateTime(2026, 10, 25, 1, 59, 40), "25 okt 03:00"},
        {DateTime(2026, 10, 25, 2, 31, 56), "25 okt 03:32"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orbelin::LocalPhaseTime(c.ut, stockholm, false).toStdString(), c.text) << c.text;
}

TEST(PhaseTimes, TrayTipFitsTheNotificationArea) {
    // The longest: 100 %, "fullmåne" and a two-digit day, in any zone.
    int longest = 0;
    for (double zone : {-12.0, 0.0, 13.5})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 28; ++day)
                longest = std::max<int>(longest, orbelin::TrayTip(2026, month, day, 100, Fixed(zone)).size());
    EXPECT_EQ(longest, 36);
    EXPECT_LE(longest, components::TTrayIcon::kMaxTipLength);
}

// Stockholm, zone +1 without summer time.
const QStringList kStockholm = {"30", "199", "1", "13", "0", "0", "0", "33", "6", "1", "0", "0"};

std::string tip(const QWidget* w) { return w->toolTip().toStdString(); }

TEST_F(WindowTest, PhaseRowsCarryTheMonthsExactLocalTimesAsTooltips) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 12, 20));
    EXPECT_EQ(tip(f.newmoon), "Nymåne 9 dec 2026 01:52");
    EXPECT_EQ(tip(f.firstq), "Första kvarteret 17 dec 2026 06:43");
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 24 dec 2026 02:28");
    EXPECT_EQ(tip(f.lastq), "Sista kvarteret 1 dec 2026 07:09\nSista kvarteret 30 dec 2026 19:59");
    // The whole row points to the same times: icon, caption and days.
    for (const QWidget* w : {static_cast<QWidget*>(f.newimg), static_cast<QWidget*>(f.Label5)})
        EXPECT_EQ(w->toolTip(), f.newmoon->toolTip()) << w->objectName().toStdString();
    for (const QWidget* w : {static_cast<QWidget*>(f.firstimg), static_cast<QWidget*>(f.Label6),
                             static_cast<QWidget*>(f.Label7)})
        EXPECT_EQ(w->toolTip(), f.firstq->toolTip()) << w->objectName().toStdString();
    for (const QWidget* w : {static_cast<QWidget*>(f.fullimg), static_cast<QWidget*>(f.Label8)})
        EXPECT_EQ(w->toolTip(), f.fullmoon->toolTip()) << w->objectName().toStdString();
    for (const QWidget* w : {static_cast<QWidget*>(f.lastimg), static_cast<QWidget*>(f.Label36),
                             static_cast<QWidget*>(f.Label37)})
        EXPECT_EQ(w->toolTip(), f.lastq->toolTip()) << w->objectName().toStdString();
    // The labels keep the days of the mean-phase measure, and the caption stays.
    const orbelin::MonthPhases mean = orbelin::ScanMonth(2026, 12);
    EXPECT_EQ(f.newmoon->text(), mean.newmoon);
    EXPECT_EQ(f.firstq->text(), mean.firstq);
    EXPECT_EQ(f.fullmoon->text(), mean.fullmoon);
    EXPECT_EQ(f.lastq->text(), mean.lastq);
    EXPECT_EQ(f.Panel1Caption->text(), "+/- 1 dag");
}

TEST_F(WindowTest, PointingAtAPhaseDateShowsItsTooltip) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 12, 20));
    f.show();
    const QPoint inside(f.fullmoon->width() / 2, f.fullmoon->height() / 2);
    QHelpEvent hover(QEvent::ToolTip, inside, f.fullmoon->mapToGlobal(inside));
    QCoreApplication::sendEvent(f.fullmoon, &hover);
    EXPECT_EQ(QToolTip::text().toStdString(), "Fullmåne 24 dec 2026 02:28");
    QToolTip::hideText();
}

TEST_F(WindowTest, PhaseTooltipsFollowTheMonthAndTheZone) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 12, 20));
    // One hour further east: every time an hour later.
    f.ListBox3->PickItem(14);
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 24 dec 2026 03:28");
    // Summer time on top: two hours.
    f.Checksommar->setChecked(true);
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 24 dec 2026 04:28");
    f.Checksommar->setChecked(false);
    f.ListBox3->PickItem(13);
    // Another month from the month list. August 2023 has two full moons.
    f.ListBox1->PickItem(2023 - 1600);
    f.ListBox2->PickItem(7);
    EXPECT_EQ(f.NKCalendar->Month(), 8);
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 1 aug 2023 19:31\nFullmåne 31 aug 2023 02:35");
    // February 2018 has no full moon: no tooltip.
    f.ListBox1->PickItem(2018 - 1600);
    f.ListBox2->PickItem(1);
    EXPECT_EQ(tip(f.fullmoon), "");
    EXPECT_EQ(tip(f.fullimg), "");
}

// The rows' days come from a mean lunar month and may be a day off: the
// first of January 2027 stands for the last quarter of 30 December 2026.
TEST_F(WindowTest, PhaseDayOfTheMonthBesideNamesItsInstantThere) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2027, 1, 15));
    ASSERT_EQ(f.lastq->text(), "1, 29");
    EXPECT_EQ(tip(f.lastq), "Sista kvarteret 30 dec 2026 19:59\nSista kvarteret 29 jan 2027 11:55");
    // Rows whose every day has its own instant in the month stay as they were.
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 22 jan 2027 13:17");
}

TEST_F(WindowTest, PhaseTooltipsFollowTheCalendarsMonthAndTheZone) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 12, 20));
    // The calendar moves to January by itself; the Moon view and its tooltips follow.
    f.NKCalendar->SetMonth(1);
    EXPECT_EQ(f.fullmoon->text(), orbelin::ScanMonth(2026, 1).fullmoon);
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 3 jan 2026 11:03");
    f.ListBox3->PickItem(14);
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 3 jan 2026 12:03");
}

TEST_F(WindowTest, PhaseTooltipsFollowTheSystemsZoneWhenItIsChosen) {
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 12, 20));
    f.ListBox3->PickItem(12); // 0 UTC
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 24 dec 2026 01:28");
    f.ListBox3->PickItem(orbelin::kSystemZoneIndex); // Europe/Stockholm, +1 in December
    EXPECT_EQ(tip(f.fullmoon), "Fullmåne 24 dec 2026 02:28");
}

TEST_F(WindowTest, PhaseTooltipsInTheSystemsZoneUseTheOffsetInForceAtEachPhase) {
    // 30 March 2026 is in summer time (+2 from the 29th); every phase of March
    // came before the change, in winter time (+1).
    writeSettings(kStockholm);
    TForm1& f = startLive(at(2026, 3, 30));
    f.ListBox3->PickItem(orbelin::kSystemZoneIndex); // Europe/Stockholm
    ASSERT_EQ(zoneHours(f), 2.0);
    TimeFunc::TDateTime full = 0;
    for (const auto& p : TimeFunc::CalcMoonPhases(at(2026, 3, 1, 0), at(2026, 4, 1, 0)))
        if (p.Phase == TimeFunc::mpFullMoon)
            full = p.Instant;
    ASSERT_NE(full, 0);
    EXPECT_EQ(f.fullmoon->toolTip(), "Fullmåne " + orbelin::LocalPhaseTime(full, Fixed(1.0), true));
}

} // namespace
