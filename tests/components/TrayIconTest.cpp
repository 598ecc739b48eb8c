/*
 * Drives TTrayIcon against a fake notification area that records what reaches it. A test sets
 * properties, calls Loaded() to end the loading state, and then compares three records of the
 * fake: shown (icons now up), calls (the log of Add, Modify and Delete with their results) and
 * popups (menus opened). Mouse input goes the other way: area.Send delivers a message for an icon
 * id, and the handlers note what they were given. The last tests add a real QWidget as owner and
 * follow its visibility together with the show-main-form flag.
 */
#include "components/TrayIcon.h"

#include "platform/Fakes.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using components::TShiftState;
using components::TTrayIcon;
using platform::FakeNotifyIconService;
using platform::NotifyMessage;
using Op = FakeNotifyIconService::Op;

// Each call fills a pixmap of its own, so two icons differ in cacheKey(), while copies of one icon
// share it. The tests use that key to tell which picture is up.
QIcon solidIcon(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The component is built in each test's body, so it is destroyed before the fixture's members; the
// Delete it sends on the way out still finds the fake area.
class TrayIconTest : public ::testing::Test {
protected:
    // The visible icon as the window sets it up: tip on, icon up at Loaded.
    std::unique_ptr<TTrayIcon> shownIcon(const QString& hint = QStringLiteral("Orbelin")) {
        auto tray = std::make_unique<TTrayIcon>(nullptr);
        tray->SetHint(hint);
        tray->SetShowHint(true);
        // Set before Loaded(), because an icon written later stays out of the notification area
        // until IconVisible is cycled.
        tray->SetIcon(first);
        tray->Loaded();
        return tray;
    }

    // Declared first because area is bound to an object it holds; moving it below would read a
    // member not yet constructed.
    platform::ScopedFakes fakes;
    FakeNotifyIconService& area = *fakes.notifyIcons;
    QIcon first = solidIcon(Qt::yellow);
    QIcon second = solidIcon(Qt::blue);
};

// The limit counts UTF-16 units, as QString does, not whole characters.
TEST_F(TrayIconTest, TipIsHintCutTo63CharactersAndEmptyWithoutShowHint) {
    const QString seventy(70, QLatin1Char('x'));
    // U+1F315 (full moon) takes two UTF-16 units; one that would be cut in two is dropped.
    const QString pairAtCut = QString(62, QLatin1Char('m')) + QString::fromUtf8("\U0001F315") +
                              QStringLiteral("tail");
    struct Case {
        QString hint;
        bool showHint;
        QString tip;
    };
    // In pairAtCut the moon fills units 63 and 64, so a plain cut at 63 would keep half of the
    // pair; the tip ends after the 62 letters instead. The text of exactly 63 units passes uncut.
    const Case cases[] = {
        {seventy, true, seventy.left(63)},
        {QString(63, QLatin1Char('y')), true, QString(63, QLatin1Char('y'))},
        {QStringLiteral("Orbelin"), true, QStringLiteral("Orbelin")},
        {QStringLiteral("Orbelin"), false, QString()},
        {seventy, false, QString()},
        {pairAtCut, true, QString(62, QLatin1Char('m'))},
    };
    for (const Case& c : cases) {
        auto tray = std::make_unique<TTrayIcon>(nullptr);
        tray->SetHint(c.hint);
        tray->SetShowHint(c.showHint);
        tray->Loaded();
        // Asserted before the lookup by [], which on a map would insert a blank entry; the cases
        // that expect an empty tip would then pass with no icon up.
        ASSERT_EQ(area.shown.count(area.Last()), 1u);
        EXPECT_EQ(area.shown[area.Last()].tip, c.tip) << c.hint.toStdString();
        EXPECT_EQ(tray->TipText(), c.tip);
    }
}

// Once the icon is up, a hint write needs no further call: the tip follows at once, with the same
// cut at 63.
TEST_F(TrayIconTest, HintAndShowHintWritesUpdateTheShownTip) {
    auto tray = shownIcon();
    const int icon = area.Last();
    tray->SetHint(QString(70, QLatin1Char('z')));
    EXPECT_EQ(area.shown[icon].tip, QString(63, QLatin1Char('z')));
    tray->SetShowHint(false);
    EXPECT_EQ(area.shown[icon].tip, QString());
    // The tip was changed in place; a Delete and Add pair would end the log with Add.
    EXPECT_EQ(area.calls.back().op, Op::Modify);
}

// The property and the picture on show can differ: a write to Icon is stored at once but displayed
// when the icon is next added.
TEST_F(TrayIconTest, IconWriteShowsOnlyAfterIconVisibleIsCycled) {
    auto tray = shownIcon();
    const int icon = area.Last();
    ASSERT_EQ(area.shown[icon].picture, first.cacheKey());

    const std::size_t callsBefore = area.calls.size();
    tray->SetIcon(second);
    EXPECT_EQ(area.calls.size(), callsBefore) << "an Icon write reaches the notification area";
    EXPECT_EQ(area.shown[icon].picture, first.cacheKey());
    // The component already answers with the new icon, although the area still holds the old one.
    EXPECT_EQ(tray->Icon().cacheKey(), second.cacheKey());

    // Off takes the icon down and on adds it afresh from the stored properties. The id read
    // earlier still finds it, and the hint comes back with the new picture.
    tray->SetIconVisible(false);
    tray->SetIconVisible(true);
    EXPECT_EQ(area.shown[icon].picture, second.cacheKey());
    EXPECT_EQ(area.shown[icon].tip, QStringLiteral("Orbelin"));
}

// Loaded() is left out on purpose, so the component stays in its loading state throughout.
// IconVisible keeps what is written to it, while the three operations answer false and leave no
// entry in the log.
TEST_F(TrayIconTest, NothingReachesTheNotificationAreaWhileLoading) {
    TTrayIcon tray(nullptr);
    tray.SetHint(QStringLiteral("Orbelin"));
    tray.SetShowHint(true);
    tray.SetIcon(first);
    tray.SetIconVisible(false);
    EXPECT_FALSE(tray.IconVisible());
    tray.SetIconVisible(true);
    EXPECT_TRUE(tray.IconVisible());
    EXPECT_FALSE(tray.AddIcon());
    EXPECT_FALSE(tray.ModifyIcon());
    EXPECT_FALSE(tray.DeleteIcon());
    EXPECT_TRUE(area.calls.empty());
    EXPECT_TRUE(tray.Loading());
}

// A component can serve as mere storage for an icon. With IconVisible off, Loaded() sends one
// Delete, which answers false because nothing was up.
TEST_F(TrayIconTest, HiddenHoldersNeverPutAnIconUp) {
    // The window's 28 phase-icon holders: IconVisible and ShowHint off.
    std::vector<std::unique_ptr<TTrayIcon>> holders;
    for (int i = 0; i < 28; ++i) {
        auto holder = std::make_unique<TTrayIcon>(nullptr);
        holder->SetIconVisible(false);
        holder->SetShowHint(false);
        // The red value runs from 0 to 27 * 9 = 243, inside the 0 to 255 that QColor accepts, and
        // gives each holder a different shade.
        holder->SetIcon(solidIcon(QColor(i * 9, 0, 0)));
        holder->Loaded();
        holders.push_back(std::move(holder));
    }
    // The loop index doubles as the icon id: the ids follow the order of creation and start at 0
    // with the fresh fakes of this test.
    for (int i = 0; i < 28; ++i) {
        const auto calls = area.CallsOf(i);
        ASSERT_EQ(calls.size(), 1u) << "holder " << i;
        EXPECT_EQ(calls[0].op, Op::Delete);
        EXPECT_FALSE(calls[0].result);
    }
    // Their icons are copied and they are destroyed with the window; still nothing goes up.
    const QIcon copied = holders[12]->Icon();
    EXPECT_FALSE(copied.isNull());
    holders.clear();
    // Destruction may add further Deletes to the log, so the check is for the absence of Add
    // rather than for a number of calls.
    for (const auto& call : area.calls)
        EXPECT_NE(call.op, Op::Add);
    EXPECT_TRUE(area.shown.empty());
}

// A refused operation leaves IconVisible as it was, and a successful Delete or Add changes it.
TEST_F(TrayIconTest, OperationsAnswerWhetherTheNotificationAreaDidIt) {
    auto tray = shownIcon();
    struct Step {
        const char* what;
        bool (TTrayIcon::*op)();
        bool answer;
        bool iconVisibleAfter;
    };
    // The order of the rows matters, since each starts from the state the one before it left: up,
    // up, up, then down for three rows until the last Add puts the icon back.
    const Step steps[] = {
        {"add while up", &TTrayIcon::AddIcon, false, true},
        {"modify while up", &TTrayIcon::ModifyIcon, true, true},
        {"delete while up", &TTrayIcon::DeleteIcon, true, false},
        {"delete while down", &TTrayIcon::DeleteIcon, false, false},
        {"modify while down", &TTrayIcon::ModifyIcon, false, false},
        {"add while down", &TTrayIcon::AddIcon, true, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(((*tray).*s.op)(), s.answer) << s.what;
        EXPECT_EQ(tray->IconVisible(), s.iconVisibleAfter) << s.what;
    }
}

// IconVisible tells what was asked for, not what is on the screen: it stays true although each Add
// fails.
TEST_F(TrayIconTest, IconVisibleFollowsTheWriteWhenNoNotificationAreaExists) {
    // Switched off before shownIcon(), so that the Add made by Loaded() is already refused.
    area.available = false;
    auto tray = shownIcon();
    EXPECT_TRUE(area.shown.empty());
    EXPECT_FALSE(area.calls.back().result);
    EXPECT_TRUE(tray->IconVisible());
    EXPECT_FALSE(tray->AddIcon());
    EXPECT_TRUE(tray->IconVisible());
}

TEST_F(TrayIconTest, DestroyingTheComponentTakesItsIconDown) {
    auto tray = shownIcon();
    // Kept in a variable because the id is needed after the component is gone, to show that the id
    // itself is given up along with the picture.
    const int icon = area.Last();
    ASSERT_EQ(area.shown.count(icon), 1u);
    tray.reset();
    EXPECT_TRUE(area.shown.empty());
    EXPECT_EQ(area.calls.back().op, Op::Delete);
    EXPECT_TRUE(area.calls.back().result);
    EXPECT_FALSE(area.Exists(icon));
}

// Checks the order of handlers and menu as well as the handlers called. With LeftPopup on, a left
// press gives "down L p0" and then "click p1": the menu opened after OnMouseDown and before
// OnClick. The right button opens the menu even with LeftPopup off, and a release with no press
// before it gives no click.
TEST_F(TrayIconTest, MouseMessagesBecomeEventsInOrder) {
    QMenu menu;
    struct Case {
        const char* what;
        bool leftPopup;
        std::vector<NotifyMessage> messages;
        std::vector<std::string> events; // "pN" = menus opened so far
    };
    const Case cases[] = {
        {"left press, LeftPopup on", true, {NotifyMessage::LeftDown, NotifyMessage::LeftUp},
         {"down L p0", "click p1", "up L p1"}},
        {"left press, LeftPopup off", false, {NotifyMessage::LeftDown, NotifyMessage::LeftUp},
         {"down L p0", "click p0", "up L p0"}},
        {"right press, LeftPopup off", false, {NotifyMessage::RightDown, NotifyMessage::RightUp},
         {"down R p0", "up R p1"}},
        {"middle press", true, {NotifyMessage::MiddleDown, NotifyMessage::MiddleUp},
         {"down M p0", "up M p0"}},
        {"left release alone", false, {NotifyMessage::LeftUp}, {"up L p0"}},
        {"double clicks", false,
         {NotifyMessage::LeftDouble, NotifyMessage::RightDouble, NotifyMessage::MiddleDouble},
         {"dbl p0", "dbl p0", "dbl p0"}},
        {"mouse move", true, {NotifyMessage::MouseMove}, {"move p0"}},
    };
    for (const Case& c : cases) {
        // The fake area is shared by the cases, so its list is emptied to let each count start
        // again at p0.
        area.popups.clear();
        auto tray = shownIcon();
        tray->SetPopupMenu(&menu);
        tray->SetLeftPopup(c.leftPopup);
        std::vector<std::string> events;
        // Reads the number of menus at the moment of the event, which is what fixes the menu's
        // place among the handlers.
        auto note = [&](std::string what) {
            events.push_back(what + " p" + std::to_string(area.popups.size()));
        };
        auto name = [](Qt::MouseButton b) {
            return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "M";
        };
        tray->OnMouseDown = [&](QObject*, Qt::MouseButton b, TShiftState, int, int) {
            note(std::string("down ") + name(b));
        };
        tray->OnMouseUp = [&](QObject*, Qt::MouseButton b, TShiftState, int, int) {
            note(std::string("up ") + name(b));
        };
        tray->OnClick = [&](QObject*) { note("click"); };
        tray->OnDblClick = [&](QObject*) { note("dbl"); };
        tray->OnMouseMove = [&](QObject*, TShiftState, int, int) { note("move"); };
        for (NotifyMessage m : c.messages)
            area.Send(area.Last(), m);
        EXPECT_EQ(events, c.events) << c.what;
        for (const auto& popup : area.popups)
            EXPECT_EQ(popup.menu, &menu);
    }
}

// Keys and cursor are changed between the two messages; the second event must carry the new
// values, so nothing may be remembered from the press.
TEST_F(TrayIconTest, EventsCarryKeysButtonAndCursorReadWhenHandled) {
    auto tray = shownIcon();
    QObject* sender = nullptr;
    TShiftState shift;
    QPoint at;
    tray->OnMouseDown = [&](QObject* s, Qt::MouseButton, TShiftState st, int x, int y) {
        sender = s;
        shift = st;
        at = QPoint(x, y);
    };
    tray->OnMouseUp = tray->OnMouseDown;

    // Meta is held as well but must not appear in the shift state; Shift and Control must.
    area.keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;
    area.cursor = QPoint(1201, 17);
    area.Send(area.Last(), NotifyMessage::RightDown);
    EXPECT_EQ(sender, tray.get());
    EXPECT_EQ(shift, (TShiftState{Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton}));
    EXPECT_EQ(at, QPoint(1201, 17));

    area.keys = Qt::AltModifier;
    area.cursor = QPoint(3, 4);
    area.Send(area.Last(), NotifyMessage::RightUp);
    // The released button is still part of the state that goes with its own release.
    EXPECT_EQ(shift, (TShiftState{Qt::AltModifier, Qt::RightButton}));
    EXPECT_EQ(at, QPoint(3, 4));
}

// PopupAtCursor() does nothing when either the menu or the cursor position is lacking.
TEST_F(TrayIconTest, MenuOpensAtTheCursorOnlyWithAMenuAndACursorPosition) {
    auto tray = shownIcon();
    tray->PopupAtCursor();
    EXPECT_TRUE(area.popups.empty()) << "no menu assigned";

    auto menu = std::make_unique<QMenu>();
    tray->SetPopupMenu(menu.get());
    area.cursorReadable = false;
    tray->PopupAtCursor();
    EXPECT_TRUE(area.popups.empty()) << "cursor position unknown";

    area.cursorReadable = true;
    area.cursor = QPoint(700, 460);
    tray->PopupAtCursor();
    ASSERT_EQ(area.popups.size(), 1u);
    EXPECT_EQ(area.popups[0].at, QPoint(700, 460));

    // The component does not own the menu. When it is destroyed elsewhere, PopupMenu() turns null,
    // and the right press below, which would otherwise open it, leaves the count at 1.
    menu.reset();
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    area.Send(area.Last(), NotifyMessage::RightDown);
    EXPECT_EQ(area.popups.size(), 1u) << "a destroyed menu is opened";
}

TEST_F(TrayIconTest, HandlerThatDestroysTheComponentEndsTheMessage) {
    QMenu menu;
    // Ownership is given up because the handler deletes the component; a unique_ptr would delete
    // it a second time.
    auto* tray = shownIcon().release();
    tray->SetPopupMenu(&menu);
    // With LeftPopup on, a menu would follow OnMouseDown. That none opens shows the component
    // stops handling the message once the handler has destroyed it.
    tray->SetLeftPopup(true);
    tray->OnMouseDown = [&](QObject*, Qt::MouseButton, TShiftState, int, int) { delete tray; };
    area.Send(area.Last(), NotifyMessage::LeftDown);
    EXPECT_TRUE(area.popups.empty());
    EXPECT_TRUE(area.shown.empty());
}

// The fakes put the show-main-form flag back on at the end.
class ApplicationWindowTest : public TrayIconTest {
protected:
    // As a member it outlives the tray made in the test body, which holds it as owner.
    QWidget form;
};

// Hiding also clears the show-main-form flag, and showing sets it again, so window and flag move
// together.
TEST_F(ApplicationWindowTest, HideAndShowTheOwnersWindow) {
    TTrayIcon tray(&form);
    tray.Loaded();
    form.show();
    tray.HideApplication();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(components::ApplicationShowMainForm());

    tray.ShowApplication();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(components::ApplicationShowMainForm());
}

// With no icon to bring the window back, it is minimised instead. Qt still counts a minimised
// window as visible, so the window state has to be checked too.
TEST_F(ApplicationWindowTest, WithoutNotificationAreaHidingMinimisesInstead) {
    area.available = false;
    TTrayIcon tray(&form);
    tray.Loaded();
    form.show();
    tray.HideApplication();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowState() & Qt::WindowMinimized);

    tray.ShowApplication();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);
}

// SetStartMinimized() merely stores the wish; the flag changes in Loaded(). The form has not been
// shown here, and Loaded() must not show it.
TEST_F(ApplicationWindowTest, StartMinimizedClearsTheShowMainFormFlagAtLoaded) {
    TTrayIcon tray(&form);
    tray.SetStartMinimized(true);
    EXPECT_TRUE(components::ApplicationShowMainForm());
    tray.Loaded();
    EXPECT_FALSE(components::ApplicationShowMainForm());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
