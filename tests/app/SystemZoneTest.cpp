// The system's zone in the zone list and the twilight in the sunrise and
// sunset tooltips: PyEphem's local days of tz-database zones through the whole
// window, the boxes that show what is in force, the settings lines it keeps,
// and twilight found once per day, not on the timer's ticks.
#include "DayPanelText.h"
#include "WindowFixture.h"

#include "../astro/AstroTest.h"
#include "../calendar/ZoneDayTable.h"
#include "app/Places.h"
#include "calendar/IanaZone.h"
#include "components/TrayIcon.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>

#include <cmath>
#include <cstdio>

namespace {

using namespace testing_window;
using namespace zonedays;



const QString kDawns[3] = {"Borgerlig gryning", "Nautisk gryning", "Astronomisk gryning"};
const QString kDusks[3] = {"Borgerlig skymning", "Nautisk skymning", "Astronomisk skymning"};

class SystemZoneTest : public WindowTest {
protected:
    TForm1& startInZone(const char* zone, const QStringList& lines, double now) {
        fakes_->timeZone->id = zone;
        writeSettings(lines);
        return startLive(now);
    }
};

TEST_F(SystemZoneTest, ListEndsWithTheSystemsZoneByItsName) {
    struct Case {
        QByteArray id;
        const char* entry;
    };
    const Case cases[] = {
        {"Europe/Stockholm", "Systemets tidszon (Europe/Stockholm)"},
        {"Asia/Kolkata", "Systemets tidszon (Asia/Kolkata)"},
        {"Etc/UTC", "Systemets tidszon (Etc/UTC)"}, // a system really set to UTC
        // No zone to be found: the day runs in UTC, and the entry says why.
        {"", "Systemets tidszon (okänd, UTC)"},
        {"Nowhere/Else", "Systemets tidszon (okänd, UTC)"},
        {"/usr/share/zoneinfo/Nowhere/Else", "Systemets tidszon (okänd, UTC)"},
    };
    for (const Case& c : cases) {
        fakes_->timeZone->id = c.id;
        TForm1& f = start(at(2025, 1, 15));
        ASSERT_EQ(f.ListBox3->Count(), 26);
        EXPECT_EQ(f.ListBox3->Item(orbelin::kSystemZoneIndex), QString::fromUtf8(c.entry));
        EXPECT_EQ(f.ListBox3->Item(24), orbelin::ZoneEntries()[24]); // the 25 stay as they were
        form_.reset();
    }
}

TEST_F(SystemZoneTest, ZoneGivenAsAZoneFilePathIsThatZone) {
    for (const QByteArray& tz : {QByteArray("/usr/share/zoneinfo/Asia/Kathmandu"),
                                QByteArray(":/usr/share/zoneinfo/Asia/Kathmandu")}) {
        SCOPED_TRACE(tz.constData());
        const QByteArray before = qgetenv("TZ");
        const bool had = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", tz);
        platform::services().timeZone = platform::makeSystemTimeZone(); // the fakes put theirs back
        TForm1& f = startInZone("", settingsAt(27.7, 85.3, 25), at(2025, 1, 15));
        if (had)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        EXPECT_EQ(f.ListBox3->Item(orbelin::kSystemZoneIndex),
                  QStringLiteral("Systemets tidszon (Asia/Kathmandu)"));
        EXPECT_EQ(zoneHours(f), 5.75);
        form_.reset();
    }
}

TEST_F(SystemZoneTest, DayPanelShowsPyEphemsLocalDayByTheZonesClocks) {
    double largest[3] = {0, 0, 0}; // rise/set/transit labels, twilight, the far north's labels
    for (const ZoneDay& row : kZoneDays) {
        SCOPED_TRACE(std::string(row.place) + " " + row.zone + " " + std::to_string(row.y) + "-" +
                     std::to_string(row.m) + "-" + std::to_string(row.d) + " (" + row.shows + ")");
        TForm1& f = startInZone(row.zone, settingsAt(row.latitude, row.longitude, 25),
                                at(row.y, row.m, row.d));
        ASSERT_TRUE(f.SystemZoneSelected());
        // The boxes show what is in force at noon and are the zone's, not the user's.
        EXPECT_EQ(f.Checksommar->isChecked(), row.noonSummer);
        EXPECT_EQ(f.Check05->isChecked(), row.noonOffset % 3600 != 0);
        EXPECT_FALSE(f.Checksommar->isEnabled());
        EXPECT_FALSE(f.Check05->isEnabled());
        EXPECT_EQ(zoneHours(f), row.noonOffset / 3600.0);

        const QLabel* labels[6] = {f.uppgang,    f.nedgang,    f.hogstupp,
                                   f.soluppgang, f.solnedgang, f.solhogstupp};
        for (int i = 0; i < 6; ++i) {
            const Times& expected = row.events[i];
            const QString text = labels[i]->text();
            if (expected.count == 0) {
                EXPECT_EQ(text, "-") << labels[i]->objectName().toStdString();
                continue;
            }
            // As the calendar's tests allow, shallow crossings beyond 65 degrees
            // more; the label's whole seconds and the lists' extra 0.001 degree
            // add a second.
            const bool farNorth = std::fabs(row.latitude) > 65;
            const double tolerance = (i < 3 ? (farNorth ? 60 : 15) : (farNorth ? 30 : 6)) + 1;
            const double error = std::fabs(secondsOf(text) - expected.at[0]);
            EXPECT_LE(error, tolerance) << labels[i]->objectName().toStdString() << " "
                                        << text.toStdString() << " PyEphem";
            largest[farNorth ? 2 : 0] = std::max(largest[farNorth ? 2 : 0], error);
        }
        for (int k = 0; k < 3; ++k) {
            const std::vector<double> dawns = timesOfLine(f.soluppgang->toolTip(), kDawns[k]);
            const std::vector<double> dusks = timesOfLine(f.solnedgang->toolTip(), kDusks[k]);
            const Times* expected[2] = {&row.dawns[k], &row.dusks[k]};
            const std::vector<double>* shown[2] = {&dawns, &dusks};
            for (int j = 0; j < 2; ++j) {
                ASSERT_EQ(static_cast<int>(shown[j]->size()), expected[j]->count)
                    << (j == 0 ? kDawns[k] : kDusks[k]).toStdString();
                for (int n = 0; n < expected[j]->count; ++n) {
                    const double error = std::fabs((*shown[j])[static_cast<std::size_t>(n)] -
                                                   expected[j]->at[n]);
                    EXPECT_LE(error, 30 + 1) << (j == 0 ? kDawns[k] : kDusks[k]).toStdString();
                    largest[1] = std::max(largest[1], error);
                }
            }
        }
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
    std::printf("largest difference of the window from PyEphem: labels %.1f s (beyond 65 degrees "
                "%.1f s), twilight %.1f s\n",
                largest[0], largest[2], largest[1]);
}

TEST_F(SystemZoneTest, FixedZonesShowTheTwilightInTheirOffset) {
    // Winter days whose zone's clocks keep one offset: the fixed entry with
    // the boxes says the same as the system's zone.
    struct Case {
        int row;     // in kZoneDays
        int index;   // the fixed entry
        bool half;
    };
    const Case cases[] = {{2, 13, false}, {10, 17, true}, {14, 14, false}};
    for (const Case& c : cases) {
        const ZoneDay& row = kZoneDays[c.row];
        SCOPED_TRACE(std::string(row.place) + " " + std::to_string(row.m) + "-" + std::to_string(row.d));
        QStringList lines =
            settingsAt(row.latitude, row.longitude, c.index, QString::number(c.index - 12));
        lines[6] = c.half ? "0.5" : "0";
        TForm1& f = startInZone("UTC", lines, at(row.y, row.m, row.d));
        ASSERT_EQ(zoneHours(f) * 3600, row.noonOffset);
        EXPECT_TRUE(f.Checksommar->isEnabled());
        for (int k = 0; k < 3; ++k) {
            const std::vector<double> dawns = timesOfLine(f.soluppgang->toolTip(), kDawns[k]);
            const std::vector<double> dusks = timesOfLine(f.solnedgang->toolTip(), kDusks[k]);
            ASSERT_EQ(static_cast<int>(dawns.size()), row.dawns[k].count);
            ASSERT_EQ(static_cast<int>(dusks.size()), row.dusks[k].count);
            for (std::size_t n = 0; n < dawns.size(); ++n)
                EXPECT_NEAR(dawns[n], row.dawns[k].at[n], 31) << "PyEphem";
            for (std::size_t n = 0; n < dusks.size(); ++n)
                EXPECT_NEAR(dusks[n], row.dusks[k].at[n], 31) << "PyEphem";
        }
        form_.reset();
    }
}

TEST_F(SystemZoneTest, TwoDawnsOfOneDepthAreBothNamed) {
    const ZoneDay* two = nullptr;
    for (const ZoneDay& row : kZoneDays)
        if (std::string(row.shows).find("dawns") != std::string::npos)
            two = &row;
    ASSERT_NE(two, nullptr);
    TForm1& f = startInZone(two->zone, settingsAt(two->latitude, two->longitude, 25),
                            at(two->y, two->m, two->d));
    const QStringList lines = f.soluppgang->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 3); // one sunrise: no list line
    const QString& nautical = lines[1];
    EXPECT_TRUE(nautical.startsWith("Nautisk gryning ")) << nautical.toStdString();
    EXPECT_TRUE(nautical.contains(" och ")) << nautical.toStdString();
    EXPECT_EQ(lines[2], "Astronomisk gryning -");
}

TEST_F(SystemZoneTest, ASecondSunsetIsNamedBeforeTheDusks) {
    const ZoneDay* two = nullptr;
    for (const ZoneDay& row : kZoneDays)
        if (row.events[4].count == 2)
            two = &row;
    ASSERT_NE(two, nullptr);
    TForm1& f = startInZone(two->zone, settingsAt(two->latitude, two->longitude, 25),
                            at(two->y, two->m, two->d));
    const QStringList lines = f.solnedgang->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 4) << f.solnedgang->toolTip().toStdString();
    const std::vector<double> sunsets = timesOfLine(lines[0], "Solens nedgång");
    ASSERT_EQ(sunsets.size(), 2u);
    for (std::size_t n = 0; n < 2; ++n)
        EXPECT_NEAR(sunsets[n], two->events[4].at[n], 30 + 1) << "PyEphem"; // the far north
    EXPECT_EQ(f.solnedgang->text(), lines[0].split(' ')[2]); // the label shows the first
    EXPECT_EQ(lines[1], "Borgerlig skymning -");
    EXPECT_EQ(lines[2], "Nautisk skymning -");
    EXPECT_EQ(lines[3], "Astronomisk skymning -");
}

TEST_F(SystemZoneTest, TwilightTextPutsTheEventListFirstAndADashForNone) {
    const std::array<QString, 3> names = {"Borgerlig gryning", "Nautisk gryning",
                                          "Astronomisk gryning"};
    struct Case {
        const char* what;
        QString list;
        std::array<std::vector<double>, 3> times;
        const char* text;
    };
    const double d = 45000;
    const Case cases[] = {
        {"one of each", "", {{{d + 0.3}, {d + 0.275}, {d + 0.25}}},
         "Borgerlig gryning 07:12:00\nNautisk gryning 06:36:00\nAstronomisk gryning 06:00:00"},
        {"a light night", "", {{{d + 0.125}, {}, {}}},
         "Borgerlig gryning 03:00:00\nNautisk gryning -\nAstronomisk gryning -"},
        {"two dawns and a second sunrise",
         "Solens uppgång 00:30:00 och 23:30:00", {{{}, {d + 0.25, d + 0.75}, {}}},
         "Solens uppgång 00:30:00 och 23:30:00\nBorgerlig gryning -\n"
         "Nautisk gryning 06:00:00 och 18:00:00\nAstronomisk gryning -"},
    };
    // In Universal Time each instant is its own clock time.
    const NKDayEvents::TFixedZone utc(0);
    for (const Case& c : cases)
        EXPECT_EQ(orbelin::TwilightText(c.list, names, c.times, c.times, utc), QString::fromUtf8(c.text))
            << c.what;
}

// The night the clocks go back shows an hour twice: a time in it carries the
// offset it stands in, the first showing the earlier one; the times around it
// and every time of a zone of one offset stand alone.
TEST_F(SystemZoneTest, TimesOfTheRepeatedHourCarryTheirOffset) {
    using astrotest::DateTime; // of a UT instant
    struct Case {
        const char* zone;
        double ut;
        const char* text;
    };
    const Case cases[] = {
        {"Europe/Stockholm", DateTime(2026, 10, 24, 23, 59, 59), "01:59:59"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 0, 0, 0), "02:00:00 (+2)"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 0, 31, 56), "02:31:56 (+2)"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 1, 31, 56), "02:31:56 (+1)"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 1, 59, 59), "02:59:59 (+1)"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 2, 0, 0), "03:00:00"},
        {"Europe/Stockholm", DateTime(2026, 10, 25, 2, 31, 56), "03:31:56"},
        // The spring night skips an hour and shows none twice.
        {"Europe/Stockholm", DateTime(2026, 3, 29, 0, 59, 59), "01:59:59"},
        {"Europe/Stockholm", DateTime(2026, 3, 29, 1, 0, 0), "03:00:00"},
        // The south goes back in April, by an hour or by half an hour.
        {"Australia/Sydney", DateTime(2026, 4, 4, 15, 31, 56), "02:31:56 (+11)"},
        {"Australia/Sydney", DateTime(2026, 4, 4, 16, 31, 56), "02:31:56 (+10)"},
        {"Australia/Sydney", DateTime(2026, 4, 4, 17, 31, 56), "03:31:56"},
        {"Australia/Lord_Howe", DateTime(2026, 4, 4, 14, 45, 0), "01:45:00 (+11)"},
        {"Australia/Lord_Howe", DateTime(2026, 4, 4, 15, 15, 0), "01:45:00 (+10:30)"},
        {"Australia/Lord_Howe", DateTime(2026, 4, 4, 15, 45, 0), "02:15:00"},
        // West of Greenwich, and back onto it.
        {"America/New_York", DateTime(2026, 11, 1, 5, 30, 0), "01:30:00 (-4)"},
        {"America/New_York", DateTime(2026, 11, 1, 6, 30, 0), "01:30:00 (-5)"},
        {"Europe/London", DateTime(2026, 10, 25, 0, 30, 0), "01:30:00 (+1)"},
        {"Europe/London", DateTime(2026, 10, 25, 1, 30, 0), "01:30:00 (+0)"},
        // Local mean time to the second gave way to Stockholm's standard time
        // in 1879, twelve minutes back.
        {"Europe/Stockholm", DateTime(1878, 12, 31, 22, 40, 0), "23:52:12 (+1:12:12)"},
        {"Europe/Stockholm", DateTime(1878, 12, 31, 22, 50, 0), "23:50:14 (+1:00:14)"},
    };
    for (const Case& c : cases) {
        const NKDayEvents::TIanaZone zone(c.zone);
        ASSERT_TRUE(zone.IsKnown()) << c.zone;
        const long double local = c.ut + zone.OffsetAt(c.ut);
        const double dateTime = NKUtils::ComposeDateTime(std::floor(static_cast<double>(local)),
                                                         static_cast<double>(local - std::floor(local)));
        EXPECT_EQ(orbelin::TimeText(dateTime, c.ut, zone).toStdString(), c.text) << c.zone;
    }
    const NKDayEvents::TFixedZone plusOne = NKDayEvents::TFixedZone::OfHours(1);
    const double ut = DateTime(2026, 10, 25, 1, 31, 56);
    EXPECT_EQ(orbelin::TimeText(ut + 1 / 24.0, ut, plusOne), "02:31:56");
}

// On that night in the window: the labels, the tooltips and what a screen
// reader hears; the phase rows' tooltips and the tip in the notification area.
TEST_F(SystemZoneTest, WindowMarksTheRepeatedHourInLabelsTooltipsAndTip) {
    // The Moon crosses the meridian in the hour's first showing 25 degrees
    // west, in its second 40 degrees west.
    const struct {
        double east; // degrees, at 59.33 N
        const char* text;
    } transits[] = {{-25, "02:20:29 (+2)"}, {-40, "02:22:31 (+1)"}};
    for (const auto& c : transits) {
        TForm1& f = startInZone("Europe/Stockholm", settingsAt(59.33, c.east, 25), at(2026, 10, 25));
        EXPECT_EQ(f.hogstupp->text(), c.text) << c.east;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(f.hogstupp);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QString("Månen står som högst ") + c.text) << c.east;
        form_.reset();
    }
    // The widest offset of a repeated hour, the Chatham Islands' quarter hour
    // past +13: the sunrise label still fits the window's edge.
    {
        TForm1& f = startInZone("Pacific/Chatham", settingsAt(-44, -110, 25), at(2026, 4, 5));
        EXPECT_EQ(f.soluppgang->text(), "03:25:55 (+13:45)");
        EXPECT_LE(QFontMetrics(f.soluppgang->font()).horizontalAdvance(f.soluppgang->text()),
                  f.soluppgang->width());
        EXPECT_TRUE(f.soluppgang->parentWidget()->rect().contains(f.soluppgang->geometry()))
            << f.soluppgang->geometry().right();
        form_.reset();
    }
    // 50 degrees east the astronomical dawn comes in the second showing.
    TForm1& f = startInZone("Europe/Stockholm", settingsAt(59.33, 50, 25), at(2026, 10, 25));
    EXPECT_TRUE(f.soluppgang->toolTip().contains("Astronomisk gryning 02:23:55 (+1)"))
        << f.soluppgang->toolTip().toStdString();
    EXPECT_FALSE(f.soluppgang->text().contains('(')) << f.soluppgang->text().toStdString();
    form_.reset();

    // Phases in the repeated hour: the last quarters of 28 October 2040 at
    // 02:26:46 summer time and of 30 October 2067 at 02:07:54 winter time, and
    // the full moon of 29 September 1985 at 02:08:29 summer time.
    const struct {
        double day;
        const char* line;
    } phases[] = {
        {at(2040, 10, 28), "Sista kvarteret 28 okt 2040 02:27 (+2)"},
        {at(2067, 10, 30), "Sista kvarteret 30 okt 2067 02:08 (+1)"},
    };
    for (const auto& p : phases) {
        TForm1& g = startInZone("Europe/Stockholm", settingsAt(59.33, 18.07, 25), p.day);
        EXPECT_TRUE(g.lastq->toolTip().split('\n').contains(p.line)) << g.lastq->toolTip().toStdString();
        form_.reset();
    }
    TForm1& h = startInZone("Europe/Stockholm", settingsAt(59.33, 18.07, 25), at(1985, 9, 27));
    EXPECT_TRUE(h.Traymoon->Hint().endsWith("fullmåne 29 sep 02:08 (+2)")) << h.Traymoon->Hint().toStdString();
    EXPECT_EQ(h.fullmoon->toolTip(), "Fullmåne 29 sep 1985 02:08 (+2)");
    // The month's other phases stand alone.
    EXPECT_FALSE(h.newmoon->toolTip().contains('(')) << h.newmoon->toolTip().toStdString();
}

TEST_F(SystemZoneTest, TwilightIsFoundOncePerDayNotOnTheTimersTicks) {
    TForm1& f = startInZone("Europe/Stockholm", settingsAt(59.33, 18.07, 25), at(2025, 3, 30));
    const int found = f.NKCalendar->TwilightDaysComputed();
    EXPECT_GT(found, 0);
    const QString tip = f.soluppgang->toolTip();
    for (int i = 0; i < 5; ++i) {
        f.Timer4Timer();
        f.Timer1Timer();
        f.TimerprickrorligTimer();
        f.Timer3Timer();
    }
    f.CalendarChange(); // the same day again
    EXPECT_EQ(f.NKCalendar->TwilightDaysComputed(), found);
    EXPECT_EQ(f.soluppgang->toolTip(), tip);
}

TEST_F(SystemZoneTest, BoxesFollowTheDayAndLeaveTheZoneAlone) {
    TForm1& f = startInZone("Europe/Stockholm", settingsAt(59.33, 18.07, 13, "1"),
                            at(2025, 3, 29));
    EXPECT_TRUE(f.Checksommar->isEnabled());
    f.ListBox3->PickItem(orbelin::kSystemZoneIndex); // as the user picks it
    EXPECT_FALSE(f.Checksommar->isChecked()); // the 29th: winter time at noon
    EXPECT_FALSE(f.Checksommar->isEnabled());
    EXPECT_FALSE(f.Check05->isEnabled());
    EXPECT_EQ(zoneHours(f), 1.0);
    f.NKCalendar->SetDay(30); // the clocks go forward
    EXPECT_TRUE(f.Checksommar->isChecked());
    EXPECT_EQ(zoneHours(f), 2.0);
    const QString sunset = f.solnedgang->text();
    EXPECT_NEAR(secondsOf(sunset), kZoneDays[0].events[4].at[0], 7) << "PyEphem";

    // Setting the boxes from code changes neither the zone nor its lines.
    const QStringList lines = f.Memospara.Lines();
    f.Checksommar->setChecked(false);
    f.Check05->setChecked(true);
    EXPECT_TRUE(f.SystemZoneSelected());
    f.CalendarChange();
    EXPECT_EQ(f.solnedgang->text(), sunset);
    EXPECT_TRUE(f.Checksommar->isChecked());
    EXPECT_FALSE(f.Check05->isChecked());
    EXPECT_EQ(f.Memospara.Lines(), lines);

    // A fixed entry takes the boxes back, as they stand: +1 with summer time.
    f.ListBox3->PickItem(13);
    EXPECT_TRUE(f.Checksommar->isEnabled());
    EXPECT_TRUE(f.Check05->isEnabled());
    EXPECT_EQ(zoneHours(f), 2.0);
    EXPECT_EQ(f.Memospara.Line(3), "13");
    EXPECT_EQ(f.Memospara.Line(4), "1");
    EXPECT_EQ(f.solnedgang->text(), sunset);
    f.Checksommar->setChecked(false);
    EXPECT_EQ(zoneHours(f), 1.0);
}

TEST_F(SystemZoneTest, SavedLinesHoldTheOffsetInForceWhenSaving) {
    struct Case {
        const char* zone;
        int y, m, d; // the clock's day at saving, 12:00
        const char* line2;
        const char* line4;
        const char* line6;
    };
    const Case cases[] = {
        {"Europe/Stockholm", 2025, 1, 15, "1", "0", "0"},
        {"Europe/Stockholm", 2025, 7, 1, "2", "1", "0"},
        {"America/New_York", 2025, 7, 1, "-4", "1", "0"},
        {"Australia/Sydney", 2025, 1, 15, "11", "1", "0"},
        {"Asia/Kolkata", 2025, 7, 1, "5", "0", "0.5"},
        {"Australia/Eucla", 2025, 7, 1, "8", "0", "0.5"},
        // Beyond the file's -12 .. +13.5: the nearest offset it holds.
        {"Pacific/Kiritimati", 2025, 7, 1, "13", "0", "0.5"},
        {"Pacific/Chatham", 2025, 1, 15, "13", "1", "0.5"}, // +13:45
        {"XXX-25", 2025, 7, 1, "13", "0", "0.5"},
        {"XXX+25", 2025, 7, 1, "-12", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.m));
        // Chosen in another season: the lines follow the clock when saving.
        TForm1& f = startInZone(c.zone, settingsAt(59.33, 18.07, 25), at(c.y, c.m == 1 ? 7 : 1, c.d));
        fakes_->clock->Set(at(c.y, c.m, c.d));
        EXPECT_GE(zoneHours(f), -12.0);
        EXPECT_LE(zoneHours(f), 14.0);
        f.ButtonSparaClick();
        const QStringList saved = QString::fromLatin1(settingsBytes()).split("\r\n");
        ASSERT_GE(saved.size(), 12);
        EXPECT_EQ(saved[3], "25");
        EXPECT_EQ(saved[2], c.line2);
        EXPECT_EQ(saved[4], c.line4);
        EXPECT_EQ(saved[6], c.line6);
        form_.reset();

        // Read back, the file selects the system's zone again.
        TForm1& g = startLive(at(c.y, c.m, c.d));
        EXPECT_TRUE(g.SystemZoneSelected());
        EXPECT_FALSE(g.Checksommar->isEnabled());
        EXPECT_EQ(g.Checksommar->isChecked(), QString(c.line4) == "1");
        EXPECT_EQ(g.Memospara.Line(3), "25");
        form_.reset();
    }
}

} // namespace
