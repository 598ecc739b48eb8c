#include "WindowFixture.h"

#include "app/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <vector>

#include "FileSizeLimit.h"

namespace {

using namespace testing_window;

// The message at start closes before the window shows and takes the focus
// with it; the desktop may then leave the focus elsewhere as the window maps
// (another window here). The window takes it once shown, and only after a
// message: a quiet start leaves the focus where the desktop put it.
TEST_F(WindowTest, WindowTakesTheFocusOnceShownAfterAStartMessage) {
    for (const bool message : {true, false}) {
        if (!message)
            writeSettings(builtInWith(0, "59"));
        fakes_->messageBox->shown.clear();
        TForm1& f = start(at(2000, 1, 14));
        ASSERT_EQ(messages().size(), message ? 1u : 0u);
        QWidget elsewhere;
        f.show();
        elsewhere.show();
        elsewhere.activateWindow();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), message ? static_cast<QWidget*>(&f) : &elsewhere)
            << (message ? "after a message" : "without one");
        form_.reset();
    }
}

TEST_F(WindowTest, StartWithoutFileUsesBuiltInLines) {
    TForm1& f = start(at(2000, 1, 14));
    // A first start is no error: one notice says where the program begins.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Inga sparade inställningar hittades. Orbelin börjar på 30° N 18° Ö; "
                             "välj plats och tryck Spara ändringar.");
    EXPECT_EQ(f.ListLat1->ItemIndex(), 59);
    EXPECT_EQ(f.ListLat1->Item(59), "30°N");
    // The built-in "-18" names 18° east.
    EXPECT_EQ(f.ListLong1->ItemIndex(), 199);
    EXPECT_EQ(f.ListLong1->Item(199), "18°Ö");
    EXPECT_EQ(f.ListLat2->ItemIndex(), 0);
    EXPECT_EQ(f.ListLong2->ItemIndex(), 0);
    // The zone list names the zone in force: a pick of the highlighted entry keeps it.
    EXPECT_EQ(zoneHours(f), 1.0);
    EXPECT_EQ(f.ListBox3->ItemIndex(), 13);
    EXPECT_TRUE(f.ListBox3->Item(13).startsWith("+1  Sverige"));
    f.ListBox3Click();
    EXPECT_EQ(zoneHours(f), 1.0);
    EXPECT_EQ(f.Memospara.Line(2), "1");
    EXPECT_EQ(f.Memospara.Line(3), "13");
    EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowSunday);
    for (QCheckBox* box : {f.Checksommar, f.Checkfiske, f.Check05, f.CheckStart})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(QFile::exists("obpref.ini"));
    // The place went to the calendar: 30.001° N, 18.001° E (west positive).
    EXPECT_EQ(f.NKCalendar->Latitude(), 30.001f);
    EXPECT_EQ(f.NKCalendar->Longitude(), -18.001f);
    EXPECT_EQ(f.Memospara.Line(1), "199");
    EXPECT_EQ(f.latlongdec->text(), "30°N.00  18°Ö.00");
    // Not live yet: the blink timer finishes start-up.
    EXPECT_EQ(f.startupDone, 0);
    EXPECT_TRUE(f.Timer4->isActive());
    EXPECT_FALSE(f.Timer1->isActive() && f.startMinimizedPending == 1);
}

TEST_F(WindowTest, StartReadsEachSettingsLine) {
    writeSettings({"30", "162", "3", "14", "0", "1", "0", "18", "05", "1", "0", "1"});
    TForm1& f = start();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.ListLat1->Item(f.ListLat1->ItemIndex()), "59°N");
    EXPECT_EQ(f.ListLong1->Item(f.ListLong1->ItemIndex()), "18°V");
    EXPECT_EQ(f.ListLat2->ItemIndex(), 18);
    EXPECT_EQ(f.ListLong2->ItemIndex(), 5);
    EXPECT_EQ(zoneHours(f), 3.0); // line 2 with both boxes off
    EXPECT_EQ(f.ListBox3->ItemIndex(), 15); // and the list shows it, not line 3's +2
    EXPECT_EQ(f.Memospara.Line(3), "15");
    EXPECT_TRUE(f.Checkfiske->isChecked());
    EXPECT_FALSE(f.Checksommar->isChecked());
    EXPECT_FALSE(f.Check05->isChecked());
    EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowMonday);
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1);
    EXPECT_FALSE(f.Listlatdeg()->isHidden());
    EXPECT_EQ(f.Listlatdeg()->ItemIndex(), 11);
    EXPECT_EQ(f.Listlongdeg()->ItemIndex(), 3);
    EXPECT_EQ(f.NKCalendar->Latitude(), 59.181f);
    EXPECT_EQ(f.NKCalendar->Longitude(), 18.051f);
    EXPECT_EQ(f.latlongdeg->text(), "59°N°11  18°V°3");
}

TEST_F(WindowTest, RestoredBoxesRunTheirHandlers) {
    // Summer time on: the box recomputes the offset from the zone list, 1 + 1.
    writeSettings({"59", "199", "7", "13", "1", "0", "0", "00", "00", "0", "0", "0"});
    TForm1& f = start();
    EXPECT_TRUE(f.Checksommar->isChecked());
    EXPECT_EQ(zoneHours(f), 2.0);
    EXPECT_EQ(f.Memospara.Line(2), "2");
    EXPECT_EQ(f.Memospara.Line(3), "13");
}

TEST_F(WindowTest, HalfHourLineCountsUnlessZeroButTicksOnlyOnHalf) {
    writeSettings(builtInWith(6, "1"));
    TForm1& f = start();
    EXPECT_FALSE(f.Check05->isChecked());
    EXPECT_EQ(zoneHours(f), 1.0); // as stored, the boxes stayed off
    EXPECT_EQ(f.ListBox3->ItemIndex(), 13); // the entry of that offset
    f.ListBox3Click();
    EXPECT_EQ(zoneHours(f), 1.5);

    form_.reset();
    writeSettings(builtInWith(6, "0.5"));
    TForm1& g = start();
    EXPECT_TRUE(g.Check05->isChecked());
    EXPECT_EQ(zoneHours(g), 0.5);
    EXPECT_EQ(g.Memospara.Line(2), "0");
}

TEST_F(WindowTest, OnlyZeroStartsTheWeekOnSunday) {
    for (const char* text : {"1", "2", "x", "0"}) {
        writeSettings(builtInWith(9, text));
        TForm1& f = start();
        EXPECT_EQ(f.NKCalendar->StartOfWeek(), QString(text) == "0" ? dowSunday : dowMonday) << text;
        form_.reset();
    }
}

TEST_F(WindowTest, LineEndsOfAnyKindAreRead) {
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")}) {
        writeSettings({"30", "162", "1", "12", "0", "1"}, end);
        TForm1& f = start();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(f.ListLat1->ItemIndex(), 30);
        EXPECT_EQ(f.ListLong1->ItemIndex(), 162);
        EXPECT_TRUE(f.Checkfiske->isChecked());
        // The missing lines took their built-in values.
        EXPECT_EQ(f.Memospara.Count(), 12);
        EXPECT_EQ(f.Memospara.Line(11), "0");
        form_.reset();
    }
}

TEST_F(WindowTest, DamagedFileStartsWithSoundValues) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"binary", QByteArray("\x00\xff\x80\x01\r\x7f\x00\n\xfe", 9)},
        {"negative and enormous", "-5\r\n-99999\r\n99999999999999999999\r\n-1\r\n7\r\n"},
        {"long line", QByteArray(20000, '7') + "\r\n" + QByteArray(5000, '-')},
        {"many lines", QByteArray(100000, '\n')},
        {"not numbers", "abc\r\n1e3\r\n0x10\r\n12.5\r\n"},
    };
    for (const Case& c : cases) {
        writeSettingsBytes(c.bytes);
        TForm1& f = start();
        EXPECT_TRUE(messages().empty()) << c.name;
        EXPECT_GE(f.ListLat1->ItemIndex(), 0) << c.name;
        EXPECT_GE(f.ListLong1->ItemIndex(), 0) << c.name;
        EXPECT_GE(f.ListLat2->ItemIndex(), 0) << c.name;
        EXPECT_GE(f.ListLong2->ItemIndex(), 0) << c.name;
        EXPECT_GE(f.ListBox3->ItemIndex(), 0) << c.name;
        EXPECT_GE(zoneHours(f), -12.0) << c.name;
        EXPECT_LE(zoneHours(f), 13.5) << c.name;
        f.Timer4Timer();
        EXPECT_EQ(f.startupDone, 1) << c.name;
        form_.reset();
    }
}

TEST_F(WindowTest, SaveWritesEveryLineBackWithCrLf) {
    // As the program writes them: list indices without leading zeros.
    QStringList lines = {"30", "162", "1", "13", "0", "1", "0", "18", "5", "1", "0", "0",
                         "extra", ""};
    writeSettings(lines);
    TForm1& f = start();
    f.ButtonSparaClick();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Ändringar sparade");
    QByteArray expected;
    for (const QString& l : lines)
        expected += l.toLatin1() + "\r\n";
    EXPECT_EQ(settingsBytes(), expected); // 14 lines in, 14 out
}

TEST_F(WindowTest, ChangesReachTheFileOnlyOnSave) {
    writeSettings(builtInWith(10, "0"));
    const QByteArray before = settingsBytes();
    TForm1& f = start();
    f.CheckStart->setChecked(true);
    EXPECT_EQ(f.Memospara.Line(10), "1");
    EXPECT_EQ(settingsBytes(), before);
    f.ButtonSparaClick();
    EXPECT_EQ(f.Memospara.Line(10), "1");
    QByteArray expected;
    // Line 3 shows the zone of line 2's offset, +1, as start-up repaired it.
    for (const char* l : {"59", "199", "1", "13", "0", "0", "0", "0", "0", "0", "1", "0"})
        expected += QByteArray(l) + "\r\n";
    EXPECT_EQ(settingsBytes(), expected);
}

TEST_F(WindowTest, FailedSaveLeavesTheOldFileIntact) {
    writeSettings(builtInWith(0, "30"));
    const QByteArray before = settingsBytes();
    TForm1& f = start();
    f.Checkfiske->setChecked(true);
    {
        FileSizeLimit limit;
        ASSERT_TRUE(limit.Active());
        f.ButtonSparaClick();
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Fel uppstod, går inte att spara inställningar");
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"obpref.ini"});
    EXPECT_EQ(f.Memospara.Line(5), "1"); // the store keeps its lines
}

TEST_F(WindowTest, StartMinimisedHidesOnTheFirstTick) {
    writeSettings(builtInWith(10, "1"));
    TForm1& f = start();
    EXPECT_TRUE(f.CheckStart->isChecked());
    EXPECT_EQ(f.startMinimizedPending, 1);
    EXPECT_FALSE(f.Timer1->isActive()); // the picture waits for the first tick
    f.Timer4Timer();
    EXPECT_EQ(f.startMinimizedPending, 0);
    EXPECT_EQ(f.minimizedToTray, 1);
    EXPECT_TRUE(f.Timer1->isActive());
    // The animation still runs to its end while hidden.
    for (int i = 0; i < 40 && f.Timer1->isActive(); ++i)
        f.Timer1Timer();
    EXPECT_EQ(f.shownSlot, f.targetSlot);
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(WindowTest, FirstBlinkTickEndsStartUp) {
    TForm1& f = start(at(2000, 1, 14));
    EXPECT_EQ(f.startupDone, 0);
    EXPECT_FALSE(f.prick->isHidden());
    f.Timer4Timer();
    EXPECT_EQ(f.startupDone, 1);
    EXPECT_TRUE(f.prick->isHidden());
    EXPECT_EQ(f.Timer4->interval(), 2000);
    EXPECT_NE(f.uppgang->text(), "1-");
    f.Timer4Timer();
    EXPECT_FALSE(f.prick->isHidden());
    EXPECT_EQ(f.Timer4->interval(), 1000);
    // From now on a list change refreshes the day panel.
    f.uppgang->setText("x");
    f.Checkfiske->setChecked(true);
    EXPECT_NE(f.uppgang->text(), "x");
}

TEST_F(WindowTest, StartUpComputesTheDayOnceForAllItsSettings) {
    // Stockholm with summer time: the place, the week start and the zone all
    // reach the calendar during start-up, and each would recompute the day.
    writeSettings({"30", "199", "1", "13", "1", "1", "0", "33", "6", "1", "0", "0"});
    TForm1& f = start(at(2000, 1, 14));
    const TNKCalendar& c = *f.NKCalendar;
    EXPECT_FALSE(c.RecalculationHeld());
    EXPECT_EQ(c.RecalculationsRun(), 1);
    EXPECT_EQ(c.RiseSetDaysComputed(), 2); // the two UT days the one local day touches

    TNKCalendar direct;
    direct.SetStartOfWeek(c.StartOfWeek());
    direct.SetLatitude(c.Latitude());
    direct.SetLongitude(c.Longitude());
    direct.Recalculate(NKDayEvents::FixedZoneOfHours(zoneHours(f)));
    const auto record = [](const TNKCalendar& k) {
        return std::vector<long double>{k.MoonDistance(), k.MoonIllumination(), k.SunDistance(),
                                        static_cast<long double>(k.MoonPhase()), k.MoonRise(),
                                        k.MoonSet(),  k.MoonTransit(), k.SunRise(), k.SunSet(),
                                        k.SunTransit()};
    };
    EXPECT_EQ(zoneHours(f), 2.0);
    EXPECT_EQ(record(c), record(direct));
    EXPECT_EQ(c.FirstDayOffset(), direct.FirstDayOffset());
    // What the window shows is that day.
    EXPECT_EQ(f.OrbelinVarde->text(),
              QString::number(std::llround(direct.MoonIllumination() * 100)) + "%");
    EXPECT_EQ(f.soluppgang->text(), orbelin::TimeText(direct.SunRise()));

    // The first blink tick computes the day again from the days already known.
    f.Timer4Timer();
    EXPECT_EQ(c.RiseSetDaysComputed(), 2);
    EXPECT_EQ(record(c), record(direct));
}

TEST_F(WindowTest, WindowFrameAndTimers) {
    TForm1& f = start();
    EXPECT_EQ(f.windowTitle(), "Orbelin 3.3");
    EXPECT_EQ(f.size(), QSize(800, 480));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The window manager's close stays: it closes as "Avsluta" does.
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    struct Timer {
        QTimer* timer;
        int interval;
        bool active;
    };
    for (const Timer& t : {Timer{f.Timer1, 100, false}, Timer{f.Timer4, 1000, true},
                           Timer{f.Timer3, 10000, false}, Timer{f.Timerprickrorlig, 100, true},
                           Timer{f.Timerstartaom, 14400000, true}}) {
        EXPECT_EQ(t.timer->interval(), t.interval) << t.timer->objectName().toStdString();
        // Timer1 runs when the first refresh found a slot to reach; Timer3
        // waits for the pointer to show the cross-hair it hides.
        if (t.timer != f.Timer1) {
            EXPECT_EQ(t.timer->isActive(), t.active) << t.timer->objectName().toStdString();
        }
    }
}

} // namespace

TEST_F(WindowTest, WindowPlaceOfSettingsIsWhatStartUpShows) {
    // The almanac's --settings reads a file as start-up does: the calendar's
    // place and the zone in force, also through the boxes' handlers.
    const QStringList kFiles[] = {
        {"30", "162", "3", "14", "0", "1", "0", "18", "05", "1", "0", "1"},
        {"59", "199", "7", "13", "1", "0", "0", "00", "00", "0", "0", "0"},
        builtInWith(6, "1"),
        builtInWith(6, "0.5"),
        {"120", "300", "x", "25", "0", "0", "0", "87", "99", "0", "0", "0"},
        {"bad", "-18"},
        {},
    };
    for (const QStringList& lines : kFiles) {
        SCOPED_TRACE(lines.join(QLatin1Char(' ')).toStdString());
        form_.reset();
        writeSettings(lines);
        TForm1& f = start();
        const orbelin::WindowPlace p = orbelin::WindowPlaceOf(lines);
        EXPECT_EQ(p.latitude, f.NKCalendar->Latitude());
        EXPECT_EQ(p.longitude, f.NKCalendar->Longitude());
        EXPECT_EQ(p.systemZone, f.SystemZoneSelected());
        if (!p.systemZone) {
            EXPECT_EQ(p.zoneOffset, zoneHours(f));
        }
    }
}
