#include "DesktopFixture.h"

#include "app/PhaseTimes.h"
#include "app/Resources.h"
#include "platform/TaskBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace {

using namespace testing_window;
using platform::NotifyMessage;
using Op = platform::FakeNotifyIconService::Op;

QIcon solidIcon(int n) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(n * 9, 255 - n * 9, 40));
    return QIcon(pixmap);
}

// Runs the phase animation to its end.
void animate(TForm1& f) {
    for (int i = 0; i < 40 && f.Timer1->isActive(); ++i)
        f.Timer1Timer();
}

TEST_F(DesktopTest, OnlyTheShownPhaseIconIsDecodedAndOnce) {
    using orbelin::assets::TrayIcon;
    using orbelin::resources::TimesDecoded;
    std::array<int, 29> before{};
    for (int n = 1; n <= 28; ++n)
        before[static_cast<std::size_t>(n)] = TimesDecoded(TrayIcon(n));
    TForm1& f = start(at(2000, 1, 14)); // slot 9: holder 7 in the notification area
    for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(TimesDecoded(TrayIcon(n)), before[static_cast<std::size_t>(n)]) << n;
    // The notification area asks for the pixels of the icon it shows: the
    // holder's picture is decoded then, once for the holder and Traymoon together.
    EXPECT_EQ(f.Traymoon->Icon().pixmap(16).size(), QSize(16, 16));
    EXPECT_EQ(f.Traymoon->Icon().pixmap(16).cacheKey(), f.TrayIcon[7]->Icon().pixmap(16).cacheKey());
    for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(TimesDecoded(TrayIcon(n)), before[static_cast<std::size_t>(n)] + (n == 7 ? 1 : 0)) << n;
}

TEST_F(DesktopTest, TraymoonShowsTipMenuAndTheSelectedDaysPhase) {
    TForm1& f = start(at(2000, 1, 14));
    const int icon = traymoonIcon();
    ASSERT_GE(icon, 0);
    ASSERT_EQ(area().shown.size(), 1u);
    const QString tip = orbelin::TrayTip(2000, 1, 14, 44, *f.zone);
    EXPECT_EQ(f.OrbelinVarde->text(), "44%");
    // The percentage in the one form the window shows it.
    EXPECT_TRUE(tip.startsWith("Orbelin\n" + f.OrbelinVarde->text() + " · fullmåne 21 jan "))
        << tip.toStdString();
    EXPECT_EQ(area().shown.at(icon).tip, tip);
    // Up with the program's icon and the tip "Orbelin" at load; the first
    // refresh writes the day's tip, then puts the icon up again with the
    // phase of 14 January 2000 (slot 9, picture and holder 7).
    const auto calls = area().CallsOf(icon);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, Op::Add);
    EXPECT_EQ(calls[0].tip, "Orbelin");
    EXPECT_EQ(calls[1].op, Op::Modify);
    EXPECT_EQ(calls[1].tip, tip);
    EXPECT_EQ(calls[2].op, Op::Delete);
    EXPECT_EQ(calls[3].op, Op::Add);
    EXPECT_EQ(calls[3].picture, f.TrayIcon[7]->Icon().cacheKey());
    EXPECT_EQ(calls[3].tip, tip);
    EXPECT_EQ(f.Traymoon->Icon().cacheKey(), f.TrayIcon[7]->Icon().cacheKey());

    ASSERT_EQ(f.Traymoon->PopupMenu(), f.PopupMenu1);
    QStringList items;
    for (const QAction* a : f.PopupMenu1->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Öppna", "-", "Avsluta"}));

    // Both buttons open the menu at the cursor; a double click does nothing.
    area().Send(icon, NotifyMessage::LeftDown);
    area().Send(icon, NotifyMessage::LeftUp);
    area().Send(icon, NotifyMessage::RightDown);
    area().Send(icon, NotifyMessage::RightUp);
    area().Send(icon, NotifyMessage::LeftDouble);
    ASSERT_EQ(area().popups.size(), 2u);
    for (const auto& popup : area().popups) {
        EXPECT_EQ(popup.menu, f.PopupMenu1);
        EXPECT_EQ(popup.at, area().cursor);
    }
    EXPECT_EQ(f.minimizedToTray, 0);
}

TEST_F(DesktopTest, TrayTipFollowsTheSelectedDayThePlaceAndTheZone) {
    // Stockholm, zone +1 without summer time.
    writeSettings({"30", "199", "1", "13", "0", "0", "0", "33", "6", "1", "0", "0"});
    TForm1& f = startLive(at(2026, 12, 20));
    const int icon = traymoonIcon();
    // The tip's percentage is the one the window shows.
    const auto expected = [&f](const char* next) {
        QString percent = f.OrbelinVarde->text();
        percent.chop(1); // "%"
        return QStringLiteral("Orbelin\n%1% · ").arg(percent) + QString::fromUtf8(next);
    };
    EXPECT_EQ(f.Traymoon->Hint(), expected("fullmåne 24 dec 02:28"));
    f.NKCalendar->SetDay(25);
    EXPECT_EQ(f.Traymoon->Hint(), expected("nymåne 7 jan 21:24"));
    EXPECT_EQ(area().shown.at(icon).tip, f.Traymoon->Hint());
    // One hour further east.
    f.ListBox3->PickItem(14);
    EXPECT_EQ(f.Traymoon->Hint(), expected("nymåne 7 jan 22:24"));
    // Another place: the same instants, the day's data recomputed.
    f.ListLat1->PickItem(10);
    EXPECT_EQ(f.Traymoon->Hint(), expected("nymåne 7 jan 22:24"));
    // Hidden in the notification area it goes on following the day.
    f.Button2Click();
    f.NKCalendar->SetDay(1);
    EXPECT_EQ(f.Traymoon->Hint(), expected("nymåne 9 dec 02:52"));
    EXPECT_EQ(area().shown.at(icon).tip, f.Traymoon->Hint());
}

TEST_F(DesktopTest, PhaseIconHoldersNeverPutAnIconUp) {
    TForm1& f = start(at(2000, 1, 14));
    EXPECT_EQ(area().created, 29);
    for (int n = 1; n <= 28; ++n) {
        ASSERT_NE(f.TrayIcon[static_cast<std::size_t>(n)], nullptr);
        EXPECT_FALSE(f.TrayIcon[static_cast<std::size_t>(n)]->IconVisible());
    }
    for (int icon = 0; icon < area().created; ++icon) {
        if (icon == traymoonIcon())
            continue;
        // The one delete of an icon loaded invisible, which finds nothing to take down.
        const auto calls = area().CallsOf(icon);
        ASSERT_EQ(calls.size(), 1u) << icon;
        EXPECT_EQ(calls[0].op, Op::Delete);
        EXPECT_FALSE(calls[0].result);
    }
}

// Hidden in the notification area the icon follows the day's phase, and
// only a new picture puts it up again.
TEST_F(DesktopTest, TrayIconIsPutUpAgainOnlyForANewPicture) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    f.Button2->click();
    const int icon = traymoonIcon();
    // The icon's puts and takes, without the tip's changes.
    const auto upAndDown = [&] {
        std::vector<std::pair<Op, qint64>> out;
        for (const auto& c : area().CallsOf(icon))
            if (c.op != Op::Modify)
                out.emplace_back(c.op, c.picture);
        return out;
    };
    f.NKCalendar->SetDay(21); // full moon, slot 17
    const int fullMoon = orbelin::resources::PictureOfSlot(f.trayIconSlot);
    const auto before = upAndDown();
    f.Button1Click(); // the same day again
    f.NKCalendar->SetDay(20); // slot 16, the same picture
    ASSERT_EQ(orbelin::resources::PictureOfSlot(f.trayIconSlot), fullMoon);
    EXPECT_EQ(upAndDown(), before);
    f.NKCalendar->SetDay(6);
    auto expected = before;
    expected.emplace_back(Op::Delete, 0);
    expected.emplace_back(
        Op::Add,
        f.TrayIcon[static_cast<std::size_t>(orbelin::resources::PictureOfSlot(f.trayIconSlot))]->Icon().cacheKey());
    EXPECT_EQ(upAndDown(), expected);
}

TEST_F(DesktopTest, MinimiseHidesToTheTrayAndOpenBringsTheWindowBack) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    EXPECT_FALSE(platform::TaskBarEntry(f)); // the notification area is the program's presence
    f.Button2->click();
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(f.minimizedToTray, 1);
    EXPECT_EQ(area().shown.size(), 1u); // the icon stays

    f.Open1->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowState(), Qt::WindowNoState);
    EXPECT_EQ(f.minimizedToTray, 0);
    // "Öppna" while shown leaves the window shown, in normal state.
    f.Open1->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowState(), Qt::WindowNoState);
    EXPECT_FALSE(platform::TaskBarEntry(f));
}

TEST_F(DesktopTest, WhileHiddenTheTrayIconFollowsTheSelectedDay) {
    TForm1& f = startLive(at(2000, 1, 14));
    for (int n = 1; n <= 28; ++n)
        f.TrayIcon[static_cast<std::size_t>(n)]->SetIcon(solidIcon(n));
    const int icon = traymoonIcon();
    f.show();
    f.NKCalendar->SetDay(21); // shown: the icon keeps the first day's phase
    EXPECT_NE(area().shown.at(icon).picture, f.TrayIcon[13]->Icon().cacheKey());

    f.Button2Click();
    struct Case {
        int day, holder; // slot 1 -> holder 24, slot 17 -> 13, slot 25 -> 27, slot 9 -> 7
    };
    for (const Case c : {Case{6, 24}, Case{21, 13}, Case{28, 27}, Case{14, 7}}) {
        f.NKCalendar->SetDay(c.day);
        EXPECT_EQ(area().shown.at(icon).picture,
                  f.TrayIcon[static_cast<std::size_t>(c.holder)]->Icon().cacheKey())
            << "day " << c.day;
        animate(f);
        EXPECT_TRUE(f.isHidden()) << "the animation's end keeps the window hidden";
    }
}

TEST_F(DesktopTest, StartMinimisedHidesAtTheFirstTickWhileTheAnimationEnds) {
    writeSettings(builtInWith(10, "1"));
    TForm1& f = start(at(2000, 1, 28));
    f.show(); // the program entry shows the window after start-up
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Timer1->isActive());
    f.Timer4Timer();
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(f.minimizedToTray, 1);
    ASSERT_TRUE(f.Timer1->isActive());
    animate(f);
    EXPECT_EQ(f.shownSlot, 25);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_TRUE(f.isHidden());
    EXPECT_FALSE(f.phaseSlots[25]->isHidden()); // the picture is ready when the window comes back
}

// The marker's rays and blink are what wakes an idle window ten times a
// second; hidden or minimised it shows neither, and their timers rest.
TEST_F(DesktopTest, MarkerTimersRestWhileTheWindowIsHiddenOrMinimised) {
    const auto running = [](TForm1& f) {
        return std::pair{f.Timerprickrorlig->isActive(), f.Timer4->isActive()};
    };
    const std::pair both{true, true}, neither{false, false};
    {
        TForm1& f = startLive(at(2000, 1, 14));
        f.show();
        EXPECT_EQ(running(f), both);
        f.Button2->click(); // into the notification area
        EXPECT_TRUE(f.isHidden());
        EXPECT_EQ(running(f), neither);
        // The rays go on from where they were.
        const QPoint ray = f.prickvanst->pos();
        f.Open1Click();
        EXPECT_EQ(running(f), both);
        EXPECT_EQ(f.prickvanst->pos(), ray);
        f.setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(running(f), neither);
        f.setWindowState(Qt::WindowNoState);
        EXPECT_EQ(running(f), both);
    }
    {
        // Started minimised: the first tick hides the window and ends start-up.
        writeSettings(builtInWith(10, "1"));
        TForm1& f = start(at(2000, 1, 28));
        f.show();
        f.Timer4Timer();
        EXPECT_TRUE(f.isHidden());
        EXPECT_EQ(f.startupDone, 1);
        EXPECT_EQ(running(f), neither);
        f.Open1Click();
        EXPECT_EQ(running(f), both);
    }
    {
        // Hidden before the first tick, the blink still comes to finish start-up.
        TForm1& f = start(at(2000, 1, 14));
        f.show();
        f.hide();
        EXPECT_FALSE(f.Timerprickrorlig->isActive());
        EXPECT_TRUE(f.Timer4->isActive());
    }
}

TEST_F(DesktopTest, WithoutNotificationAreaMinimiseKeepsTheTaskBarEntry) {
    area().available = false;
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    EXPECT_TRUE(platform::TaskBarEntry(f));
    f.Button2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMinimized());
    // Brought back from the task bar: the window is no longer in the tray, and
    // the end of the next animation leaves it open.
    f.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(f.minimizedToTray, 0);
    f.NKCalendar->SetDay(21);
    animate(f);
    EXPECT_FALSE(f.isMinimized());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(DesktopTest, NotificationAreaThatComesLateOrRestartsGetsTheIcon) {
    area().available = false; // the panel is not up yet
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    EXPECT_FALSE(f.Traymoon->Shown());
    EXPECT_TRUE(area().shown.empty());
    EXPECT_TRUE(platform::TaskBarEntry(f));
    ASSERT_TRUE(f.Traymoon->AreaCheck().isActive());
    EXPECT_EQ(f.Traymoon->AreaCheck().interval(), components::TTrayIcon::kAreaCheckMs);
    // No icon to come back from: "Minimera" minimises.
    f.Button2->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMinimized());
    f.setWindowState(Qt::WindowNoState);

    // The panel starts: the icon goes up with the day's phase, and the window
    // leaves the task bar.
    area().available = true;
    f.Traymoon->CheckArea();
    EXPECT_TRUE(f.Traymoon->Shown());
    ASSERT_EQ(area().shown.size(), 1u);
    EXPECT_EQ(area().shown.begin()->second.tip, f.Traymoon->Hint());
    EXPECT_TRUE(area().shown.begin()->second.tip.startsWith("Orbelin\n"));
    EXPECT_EQ(area().shown.begin()->second.picture, f.TrayIcon[7]->Icon().cacheKey());
    EXPECT_FALSE(platform::TaskBarEntry(f));
    f.Button2->click();
    EXPECT_TRUE(f.isHidden());

    // The panel restarts. While it is gone the hidden window comes back
    // minimised with its task-bar entry; when it is back, so is the icon.
    area().Vanish();
    f.Traymoon->CheckArea();
    EXPECT_FALSE(f.Traymoon->Shown());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMinimized());
    EXPECT_TRUE(platform::TaskBarEntry(f));
    area().available = true;
    f.Traymoon->CheckArea();
    EXPECT_TRUE(f.Traymoon->Shown());
    EXPECT_EQ(area().shown.size(), 1u);
    EXPECT_FALSE(platform::TaskBarEntry(f));
    f.Open1->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowState(), Qt::WindowNoState);
    EXPECT_EQ(f.minimizedToTray, 0);

    // Checks with nothing changed change nothing.
    const std::size_t calls = area().calls.size();
    f.Traymoon->CheckArea();
    EXPECT_EQ(area().calls.size(), calls);
}

TEST_F(DesktopTest, ClosesByTheUserNeverRelaunch) {
    const std::function<void(TForm1&)> closes[] = {
        [](TForm1& f) { f.Button3->click(); },
        [](TForm1& f) { f.Close1->trigger(); },
        [](TForm1& f) { f.close(); }, // the system menu's close
    };
    for (const auto& closeBy : closes) {
        form_.reset();
        TForm1& f = startLive(at(2000, 1, 14));
        f.show();
        closeBy(f);
        EXPECT_TRUE(f.isHidden());
        EXPECT_FALSE(f.restartPending);
    }
    EXPECT_TRUE(shell->started.empty());
}

} // namespace
