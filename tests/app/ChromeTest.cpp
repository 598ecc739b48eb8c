/*
 * Checks the window around the calendar: the button column, placement on a screen, the help panel,
 * the week-start marks and the links of the information line. Each test opens its own live window
 * on a fixed day, works it by clicks or by calling the handlers themselves, and compares pixel
 * positions and Swedish texts exactly. What a link opens is read from shell->opened, and what it
 * copies from the fake clipboard. Visibility checks need f.show() first, because Qt reports a
 * child as visible only while its window is shown.
 */
#include "DesktopFixture.h"

#include "app/Addresses.h"
#include "components/UrlLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {

using namespace testing_window;

// The address constants are UTF-8 bytes; decoding them here lets labels, links and the clipboard
// be compared as QString.
QString address(const char* a) { return QString::fromUtf8(a); }

TEST_F(DesktopTest, CommandButtonsStandInTheirColumnAndRunTheirCommands) {
    TForm1& f = startLive(at(2000, 1, 14));
    struct Case {
        QPushButton* button;
        int top;
        const char* caption;
    };
    // Each button is 25 high and the tops are 29 apart, as in 12 + 29 = 41, which leaves 4 pixels
    // between neighbours.
    const Case cases[] = {
        {f.Button3, 12, "Avsluta"},           {f.Button2, 41, "Minimera"},
        {f.ButtonSpara, 70, "Spara ändringar"}, {f.Buttonweek, 99, "Veckostart mån/sön"},
        {f.ButtonHelpknapp, 128, "Hjälp visa/göm"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->geometry(), QRect(686, c.top, 108, 25)) << c.caption;
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.button->font().pixelSize(), 11);
    }
    // Help goes before minimising: Button2 hides the whole window, after which no panel in it
    // could count as visible.
    f.show();
    f.ButtonHelpknapp->click();
    EXPECT_TRUE(f.PanelHelp()->isVisible());
    f.Button2->click();
    EXPECT_TRUE(f.isHidden());
}

TEST_F(DesktopTest, WindowGoesInsideTheScreensAvailableAreaAndLargerStartsAtItsTopLeft) {
    TForm1& f = startLive(at(2000, 1, 14));
    const QSize size = f.frameGeometry().size();
    ASSERT_EQ(size, QSize(800, 480));
    // The axes are decided separately: where the frame fits, half the spare room is added to the
    // area's origin, otherwise the origin itself is used. On the second screen x = 1280 + (1024 -
    // 800) / 2 = 1392 and y = (600 - 480) / 2 = 60; in the area 700 wide x stays 100 while y = 50
    // + (900 - 480) / 2 = 260.
    const struct {
        QRect available;
        QPoint at;
    } cases[] = {
        {{0, 0, 1280, 800}, {240, 160}},        // centred
        {{1280, 0, 1024, 600}, {1392, 60}},     // on a second screen
        {{0, 0, 640, 400}, {0, 0}},             // 1280 x 800 at twice the scale
        {{0, 13, 640, 387}, {0, 13}},           // the same under a top panel
        {{0, 0, 1920, 400}, {560, 0}},          // too short only
        {{100, 50, 700, 900}, {100, 260}},      // too narrow only
        {{0, 0, 800, 480}, {0, 0}},             // just fits
    };
    for (const auto& c : cases) {
        f.PlaceOnScreen(c.available);
        EXPECT_EQ(f.pos(), c.at) << c.available.x() << "," << c.available.y() << " "
                                 << c.available.width() << "x" << c.available.height();
    }
}

TEST_F(DesktopTest, HelpPanelCoversTheMoonPictureAndTwoPressesLeaveItAsItWas) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    // Runs the timer's handler by hand until the timer is stopped, so that the slot read next is a
    // settled one; the limit of 40 keeps a timer that never stops from hanging the test.
    for (int i = 0; i < 40 && f.Timer1->isActive(); ++i)
        f.Timer1Timer();
    const int slot = f.shownSlot;
    EXPECT_TRUE(f.PanelHelp()->isHidden()); // hidden at every start
    EXPECT_EQ(f.PanelHelp()->parentWidget(), f.Panel1);
    EXPECT_EQ(f.PanelHelp()->geometry(), QRect(2, 3, 307, 305));

    f.ButtonHelpknappClick();
    ASSERT_TRUE(f.PanelHelp()->isVisible());
    // In front of the picture and of the caption "+/- 1 dag".
    for (QWidget* under : {static_cast<QWidget*>(f.phaseSlots[static_cast<std::size_t>(slot)]),
                           static_cast<QWidget*>(f.Panel1Caption)}) {
        const QPoint middle = under->geometry().center();
        // childAt gives the frontmost visible child at the point, which may be a label inside the
        // help panel rather than the panel itself, so a descendant counts as well.
        QWidget* top = f.Panel1->childAt(middle);
        EXPECT_TRUE(top == f.PanelHelp() || f.PanelHelp()->isAncestorOf(top)) << under->objectName().toStdString();
    }
    const auto lines = f.PanelHelp()->findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.front()->text(), "Hjälp:");
    EXPECT_TRUE(lines.front()->font().bold());
    EXPECT_EQ(lines.front()->font().pixelSize(), 13);
    int underlined = 0;
    for (const QLabel* l : lines) {
        // Every line is whole inside the panel.
        EXPECT_TRUE(f.PanelHelp()->rect().contains(l->geometry())) << l->text().toStdString();
        underlined += l->font().underline() ? 1 : 0;
    }
    EXPECT_EQ(underlined, 3);
    EXPECT_EQ(lines[8]->text(), "4. Klicka på kartan där du befinner dig");
    EXPECT_EQ(lines[9]->text(), "5. Titta i en kartbok eller sök på Internet för att finjustera");
    EXPECT_EQ(lines[11]->text(), "6. Klicka på \"Spara ändringar\"");
    QStringList captions;
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
        captions << b->text();
    // The zone list's last entry, by its name without the zone it names.
    const QString systemEntry = f.ListBox3->Item(f.ListBox3->Count() - 1);
    // Cuts the entry at its first " ("; without one indexOf gives -1, and left(-1) keeps the whole
    // text.
    const QString systemName = systemEntry.left(systemEntry.indexOf(QStringLiteral(" (")));
    captions << systemName;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QLabel* l) {
        return l->text().contains(QLatin1Char('"') + systemName + QLatin1Char('"'));
    })) << "the help names the system's zone entry";
    const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    // Without Unicode properties \w and \b know ASCII letters only, and a repeated "på på" would
    // slip through because å would end the word.
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression doubled(QStringLiteral("\\b(\\w+) \\1\\b"), unicode);
    const QRegularExpression tripled(QStringLiteral("(\\w)\\1\\1"), unicode);
    for (const QLabel* l : lines) {
        // What the help tells the user to press is there under that name.
        for (auto m = quoted.globalMatch(l->text()); m.hasNext();) {
            const QString name = m.next().captured(1);
            EXPECT_TRUE(captions.contains(name)) << name.toStdString();
        }
        EXPECT_FALSE(doubled.match(l->text()).hasMatch()) << l->text().toStdString();
        EXPECT_FALSE(tripled.match(l->text()).hasMatch()) << l->text().toStdString();
    }

    f.ButtonHelpknappClick();
    EXPECT_TRUE(f.PanelHelp()->isHidden());
    EXPECT_EQ(f.shownSlot, slot);
    EXPECT_TRUE(f.phaseSlots[static_cast<std::size_t>(slot)]->isVisible());
}

TEST_F(DesktopTest, EitherWeekStartMarkSwitchesTheWeekStartLikeTheButton) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    // Each mark is pressed in both states, and its second press brings Sunday back, which is where
    // the next mark's round has to begin.
    for (QWidget* mark : {static_cast<QWidget*>(f.Imagestrack2), static_cast<QWidget*>(f.Imagedstrack)}) {
        EXPECT_EQ(mark->size(), QSize(10, 7));
        ASSERT_EQ(f.NKCalendar->StartOfWeek(), dowSunday);
        click(mark);
        EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowMonday) << mark->objectName().toStdString();
        EXPECT_EQ(f.Memospara.Line(9), "1");
        click(mark);
        EXPECT_EQ(f.NKCalendar->StartOfWeek(), dowSunday);
        EXPECT_EQ(f.Memospara.Line(9), "0");
    }
    EXPECT_EQ(f.Imagestrack2->pos(), QPoint(695, 282));
    EXPECT_EQ(f.Imagedstrack->pos(), QPoint(695, 313));
}

TEST_F(DesktopTest, InformationLineCarriesTheBuildAddressesAsYellowLinks) {
    TForm1& f = startLive(at(2000, 1, 14));
    const QString home = address(orbelin::addresses::kHomePage);
    const QString mail = address(orbelin::addresses::kMail);
    const QString credit = address(orbelin::addresses::kCreditSite);
    EXPECT_EQ(f.Label10->text(), "Orbelin 3.3");
    EXPECT_TRUE(f.Label10->font().bold());
    EXPECT_EQ(f.Label3->text(), "Hemsida: " + home + "   E-post: " + mail);
    EXPECT_EQ(f.Label15->text(), "Bilder: " + credit);

    // A link is laid over a label that already holds the same words: prefix is the label's text
    // before the link, and opens is what the shell must receive, which differs from the caption
    // only for the mail address with its mailto:.
    struct Case {
        components::TUrlLabel* link;
        QLabel* over;
        QString prefix, caption, opens;
    };
    const Case cases[] = {
        {f.UrlLabel1, f.Label3, "Hemsida: ", home, home},
        {f.UrlLabel3, f.Label3, "Hemsida: " + home + "   E-post: ", mail, "mailto:" + mail},
        {f.UrlLabel2, f.Label15, "Bilder: ", credit, credit},
    };
    f.show();
    for (const Case& c : cases) {
        const std::string name = c.link->objectName().toStdString();
        EXPECT_EQ(c.link->Caption(), c.caption) << name;
        EXPECT_EQ(c.link->FontColor(), QColor(255, 255, 0)) << name;
        EXPECT_TRUE(c.link->font().underline()) << name;
        EXPECT_FALSE(c.link->autoFillBackground()) << name;
        // The program's own hand pointer, hot spot at column 5, row 0.
        EXPECT_EQ(c.link->cursor().shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(c.link->cursor().hotSpot(), QPoint(5, 0)) << name;
        // Each link lies on the part of the white text it repeats.
        EXPECT_EQ(c.link->pos(),
                  c.over->pos() + QPoint(QFontMetrics(c.over->font()).horizontalAdvance(c.prefix), 0))
            << name;
        EXPECT_TRUE(c.over->geometry().right() <= TForm1::kClientWidth) << name;

        // Emptied for each link so that the count of 1 below is this link's alone; the right click
        // must open nothing and keep the colour.
        shell->opened.clear();
        click(c.link, Qt::RightButton);
        EXPECT_EQ(c.link->FontColor(), QColor(255, 255, 0)) << name;
        EXPECT_TRUE(shell->opened.empty()) << name;
        click(c.link);
        ASSERT_EQ(shell->opened.size(), 1u) << name;
        EXPECT_EQ(shell->opened[0], c.opens);
        EXPECT_EQ(c.link->FontColor(), QColor(255, 255, 0)) << name;
    }
    // "Copy" on the mail link copies the bare address.
    f.UrlLabel3->ContextMenu()->actions().front()->trigger();
    EXPECT_EQ(fakes_->clipboard->text, mail);
}

} // namespace
