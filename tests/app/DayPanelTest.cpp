#include "WindowFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace testing_window;

TEST_F(WindowTest, MonthListLowersTheDayFirst) {
    struct Case {
        int y, m, d, month;
        int day; // the calendar's day afterwards
    };
    const Case cases[] = {
        {2009, 5, 31, 6, 30},
        {2024, 1, 30, 2, 28}, // 28, not 29, also in a leap year
        {2009, 3, 31, 2, 28},
        {2009, 1, 15, 4, 15},
    };
    for (const Case& c : cases) {
        TForm1& f = startLive(at(c.y, c.m, c.d));
        f.ListBox2->PickItem(c.month - 1); // as the user picks it
        EXPECT_EQ(f.NKCalendar->Month(), c.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(f.NKCalendar->Day(), c.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
}

TEST_F(WindowTest, YearListTakesTheCalendarToTheChosenYear) {
    struct Case {
        int y, m, d, year;
        int day; // the calendar's day afterwards, in the chosen year
    };
    const Case cases[] = {
        {2008, 2, 29, 2009, 28}, // no 29 February in a common year
        {2000, 2, 29, 1900, 28}, // nor in a century year off the 400-year rule
        {2008, 2, 29, 2012, 29},
        {2008, 3, 15, 2009, 15},
    };
    for (const Case& c : cases) {
        TForm1& f = startLive(at(c.y, c.m, c.d));
        f.ListBox1->PickItem(c.year - 1600); // as the user picks it
        EXPECT_EQ(f.NKCalendar->Year(), c.year) << c.y << "-" << c.m << "-" << c.d << " to " << c.year;
        EXPECT_EQ(f.NKCalendar->Month(), c.m) << c.year;
        EXPECT_EQ(f.NKCalendar->Day(), c.day) << c.year;
        EXPECT_EQ(f.ListBox1->Item(f.ListBox1->ItemIndex()), QString::number(c.year));
        EXPECT_EQ(f.selYear, c.year); // the Moon view shows the chosen year's day
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
}

// A clock that fails with the exception a test gives it, as a part of the
// day's computation would fail.
class FailingClock final : public platform::Clock {
public:
    explicit FailingClock(std::function<void()> fail) : fail_(std::move(fail)) {}
    platform::TDateTime Now() const override {
        fail_();
        return 0;
    }
    platform::TDateTime NowUt() const override {
        fail_();
        return 0;
    }

private:
    std::function<void()> fail_;
};

TEST_F(WindowTest, DayErrorIsShownForTheEnginesRangeFailureOnlyAndFaultsReachTheNet) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        int dayErrors, faults;
    };
    const Case cases[] = {
        {"engine range", [] { throw TimeFunc::E_OutOfAlgorithRange("Out of range of the algorithm"); },
         1, 0},
        {"program fault", [] { throw std::logic_error("a fault of the program"); }, 0, 1},
    };
    for (const Case& c : cases) {
        TForm1& f = startLive(at(2000, 1, 14));
        const std::shared_ptr<platform::Clock> clock = platform::services().clock;
        platform::services().clock = std::make_shared<FailingClock>(c.fail);
        f.ListBox1->PickItem(2001 - 1600); // the year list writes the calendar's date
        platform::services().clock = clock;
        EXPECT_EQ(dayErrors(), c.dayErrors) << c.name;
        EXPECT_EQ(orbelin::HandlerFaultCount(), c.faults) << c.name;
        if (c.faults > 0) {
            EXPECT_TRUE(orbelin::HandlerFaultReport().startsWith("ListBox1Click: a fault")) << c.name;
        }
        orbelin::ClearHandlerFaults();
        fakes_->messageBox->shown.clear();
        form_.reset();
    }
}

// An arrow key as the calendar gets it from the keyboard.
void pressKey(TNKCalendar* calendar, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(calendar, &press);
}

TEST_F(WindowTest, ArrowKeysPastTheMonthsEdgeTakeTheListsAndTheMoonViewAlong) {
    struct Case {
        int y, m, d;
        std::vector<int> keys;
        int year, month, day; // where the calendar ends
    };
    const Case cases[] = {
        {2026, 12, 31, {Qt::Key_Right, Qt::Key_Right}, 2027, 1, 2},
        {2027, 1, 1, {Qt::Key_Left}, 2026, 12, 31},
        {2027, 1, 1, {Qt::Key_Up}, 2026, 12, 31}, // from the first week row
        {2000, 1, 31, {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}, 2000, 1, 30},
    };
    for (const Case& c : cases) {
        TForm1& f = startLive(at(c.y, c.m, c.d));
        for (int key : c.keys)
            pressKey(f.NKCalendar, key);
        const std::string name = std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
        ASSERT_EQ(f.NKCalendar->Year(), c.year) << name;
        ASSERT_EQ(f.NKCalendar->Month(), c.month) << name;
        ASSERT_EQ(f.NKCalendar->Day(), c.day) << name;
        EXPECT_EQ(f.ListBox1->Item(f.ListBox1->ItemIndex()), QString::number(c.year)) << name;
        EXPECT_EQ(f.ListBox2->Item(f.ListBox2->ItemIndex()), QString::number(c.month)) << name;
        // The Moon view shows the selected day's values and its month's phase dates.
        EXPECT_EQ(f.selYear, c.year) << name;
        EXPECT_EQ(f.selMonth, c.month) << name;
        EXPECT_EQ(f.OrbelinVarde->text(),
                  QString::number(static_cast<long long>(std::nearbyint(f.NKCalendar->MoonIllumination() * 100))) + "%")
            << name;
        EXPECT_EQ(f.mandistans->text(),
                  QString::number(static_cast<long long>(std::nearbyint(f.NKCalendar->MoonDistance()))) + " km")
            << name;
        EXPECT_EQ(f.newmoon->text(), orbelin::ScanMonth(c.year, c.month).newmoon) << name;
        EXPECT_EQ(dayErrors(), 0);
        if (c.day == 2) {
            // 2 January 2027, not the 1st's 37 % and 392,008 km (PyEphem: 28.8 % at
            // 00:00 of the local day in zone +1, 23:00 UT on the 1st; the distance
            // rising through the day from 396,094 km).
            EXPECT_EQ(f.OrbelinVarde->text(), "29%");
            EXPECT_GT(f.NKCalendar->MoonDistance(), 396'000);
        }
        form_.reset();
    }
}

TEST_F(WindowTest, CalendarClickRefreshesTheMoonViewFirstForTheDayBefore) {
    TForm1& f = startLive(at(2000, 1, 14));
    EXPECT_EQ(f.targetSlot, 9);
    // The calendar moves to February by itself: the lists and the Moon view follow.
    f.NKCalendar->SetMonth(2);
    EXPECT_EQ(f.ListBox2->Item(f.ListBox2->ItemIndex()), "2");
    EXPECT_EQ(f.newmoon->text(), "5"); // February 2000
    EXPECT_NE(f.targetSlot, 9);
    // A click's own refresh runs while the calendar still holds the day before.
    f.NKCalendar->SetMonth(1);
    f.Button1Click();
    EXPECT_EQ(f.newmoon->text(), "6");
    EXPECT_EQ(f.targetSlot, 9);
}

TEST_F(WindowTest, WeekStartButtonSwitchesAndRecordsLineNine) {
    TForm1& f = startLive(at(2000, 1, 14));
    ASSERT_EQ(f.NKCalendar->StartOfWeek(), dowSunday);
    f.ButtonweekClick();
    EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowMonday);
    EXPECT_EQ(f.Memospara.Line(9), "1");
    f.ButtonweekClick();
    EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowSunday);
    EXPECT_EQ(f.Memospara.Line(9), "0");
}

TEST_F(WindowTest, FishingBoxRecordsLineFiveAndMarksOnceLive) {
    TForm1& f = start(at(2000, 1, 14));
    f.Checkfiske->setChecked(true);
    EXPECT_EQ(f.Memospara.Line(5), "1");
    EXPECT_FALSE(f.NKCalendar->Marks(1)); // before the first tick nothing refreshes
    f.Timer4Timer();
    EXPECT_TRUE(f.NKCalendar->Marks(1));
    f.Checkfiske->setChecked(false);
    EXPECT_EQ(f.Memospara.Line(5), "0");
    EXPECT_FALSE(f.NKCalendar->Marks(1));
}

TEST_F(WindowTest, DayTimesShowInTheLocalesFormatWithTheZone) {
    TForm1& f = startLive(at(2000, 1, 14));
    // The calendar's record, in the zone's time base, as the labels show it.
    const QString rise = orbelin::TimeText(f.NKCalendar->SunRise());
    EXPECT_EQ(f.soluppgang->text(), rise);
    EXPECT_EQ(rise.size(), 8); // HH:mm:ss
    f.ListBox3->PickItem(14); // one hour further east than the built-in offset
    EXPECT_EQ(f.soluppgang->text(), orbelin::TimeText(f.NKCalendar->SunRise()));
    EXPECT_NE(f.soluppgang->text(), rise);
}

} // namespace

namespace {

// Longyearbyen, 78.22° N 15.65° E, in zone +1: the Sun does not set on
// midsummer day, the Moon neither rises nor sets in the first days of 2000.
const QStringList kLongyearbyen = {"11", "196", "1", "13", "0", "0", "0", "22", "65",
                                   "1", "0", "0"};

// The distance belongs to now: the clock time of now as the chosen zone's
// clocks show it, on the selected day. The system's clock runs an hour
// ahead of UT here, as in Stockholm in winter, so no zone chosen is its.
TEST_F(WindowTest, DistanceIsTakenAtNowReadInTheChosenZone) {
    fakes_->clock->SetSystemHours(1);
    const double nowUt = at(2026, 12, 21, 8 + 54 / 60.0);
    TForm1& f = startLive(nowUt + 1 / 24.0);
    const auto km = [](double ut) {
        return QString::number(static_cast<long long>(std::nearbyint(TimeFunc::CalcMoonDistance(ut)))) +
               QStringLiteral(" km");
    };
    // The Moon moves some 100 km an hour here: an hour off shows.
    ASSERT_NE(km(nowUt), km(nowUt - 1 / 24.0));
    for (const int zone : {12 /* 0 */, 13 /* +1, the system's */, 24 /* +12 */, 7 /* -5 */}) {
        f.ListBox3->PickItem(zone);
        ASSERT_EQ(f.ListBox3->ItemIndex(), zone);
        EXPECT_EQ(f.mandistans->text(), km(nowUt)) << "zone list entry " << zone;
    }
    // Another day: the same clock time of the zone on that day.
    f.NKCalendar->SetDay(23);
    EXPECT_EQ(f.mandistans->text(), km(nowUt + 2)) << "two days on";
}

TEST_F(WindowTest, PolarSummerDayShowsDashForSunriseAndSunset) {
    writeSettings(kLongyearbyen);
    TForm1& f = startLive(at(2000, 6, 21));
    EXPECT_EQ(f.soluppgang->text(), "-");
    EXPECT_EQ(f.solnedgang->text(), "-");
    EXPECT_EQ(f.solhogstupp->text(), orbelin::TimeText(f.NKCalendar->SunTransit()));
    EXPECT_NE(f.solhogstupp->text(), "-");
}

TEST_F(WindowTest, DayWithoutMoonriseShowsDashForTheMoon) {
    writeSettings(kLongyearbyen);
    TForm1& f = startLive(at(2000, 1, 5));
    EXPECT_EQ(f.uppgang->text(), "-");
    EXPECT_EQ(f.nedgang->text(), "-");
    // The Moon still passes its highest point, below the horizon (PyEphem: 10:59:16).
    EXPECT_EQ(f.hogstupp->text().left(5), "10:59");
    // On the 1st the Moon still rises and sets.
    f.NKCalendar->SetDay(1);
    EXPECT_NE(f.uppgang->text(), "-");
    EXPECT_NE(f.uppgang->text(), f.nedgang->text());
    EXPECT_NE(f.hogstupp->text(), "-");
}

} // namespace

namespace {

int minutesOf(const QString& hhmmss) {
    const QStringList p = hhmmss.split(':');
    return p.size() == 3 ? p[0].toInt() * 60 + p[1].toInt() : -1;
}

TEST_F(WindowTest, StockholmMidsummerTimesArriveWithPlaceAndZone) {
    // 59°N.33 18°Ö.06, zone +1 without summer time.
    writeSettings({"30", "199", "1", "13", "0", "0", "0", "33", "6", "1", "0", "0"});
    TForm1& f = startLive(at(2000, 6, 21));
    // Almanac values for Stockholm, 21 June 2000, in CET: sunrise 02:31, the Sun
    // highest 11:49, sunset 21:08 (tolerance 2 minutes: refraction and rounding).
    EXPECT_NEAR(minutesOf(f.soluppgang->text()), 2 * 60 + 31, 2);
    EXPECT_NEAR(minutesOf(f.solhogstupp->text()), 11 * 60 + 49, 2);
    EXPECT_NEAR(minutesOf(f.solnedgang->text()), 21 * 60 + 8, 2);
    // Summer time moves all three by one hour.
    f.Checksommar->setChecked(true);
    EXPECT_NEAR(minutesOf(f.solhogstupp->text()), 12 * 60 + 49, 2);
}

} // namespace

namespace {

TEST_F(WindowTest, TimesBefore1900CountForwardFromTheDay) {
    // Stockholm, zone +1, midsummer 1700: the Sun is highest near 11:49 as in
    // 2000 (within 3 minutes), and one hour more east moves it one hour later.
    writeSettings({"30", "199", "1", "13", "0", "0", "0", "33", "6", "1", "0", "0"});
    TForm1& f = startLive(at(1700, 6, 21));
    const int transit = minutesOf(f.solhogstupp->text());
    EXPECT_NEAR(transit, 11 * 60 + 49, 3);
    EXPECT_LT(minutesOf(f.soluppgang->text()), transit);
    EXPECT_GT(minutesOf(f.solnedgang->text()), transit);
    f.ListBox3->PickItem(14);
    EXPECT_EQ(minutesOf(f.solhogstupp->text()), transit + 60);
}

} // namespace
