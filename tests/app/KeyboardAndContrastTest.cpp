// The window without a mouse and without good eyes: Tab walks the controls in
// reading order, the focused control is framed, links open with Enter, Escape
// closes the help panel, and every text stands out from what lies under it
// (4.5:1, the level for text of this size).
#include "DesktopFixture.h"

#include "app/Accessibility.h"
#include "app/Resources.h"
#include "app/Widgets.h"
#include "calendar/NKCal.h"
#include "components/UrlLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTextDocument>

#include <cmath>

namespace {

using namespace testing_window;

// WCAG 2.1: the relative luminance of an sRGB colour, and the contrast ratio.
double Luminance(QColor c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

class KeyboardTest : public DesktopTest {
protected:
    TForm1& Shown() {
        TForm1& f = startLive(at(2026, 12, 21));
        f.show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        return f;
    }
    // The controls Tab (or Shift+Tab) reaches from first, up to and without first again.
    static QStringList Walk(QWidget* first, Qt::KeyboardModifiers modifiers) {
        first->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
            names << QApplication::focusWidget()->objectName();
            Key(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            if (QApplication::focusWidget() == first)
                break;
        }
        return names;
    }
};

TEST_F(KeyboardTest, TabWalksEveryControlInReadingOrderAndShiftTabBack) {
    TForm1& f = Shown();
    if (QApplication::focusWindow() != f.windowHandle())
        GTEST_SKIP() << "the platform gives the window no keyboard focus";
    const QStringList decimal = {
        "newmoon",  "firstq",   "fullmoon", "lastq",      "ListBox3",   "Check05",
        "Checksommar", "CheckStart", "ListBox1", "ListBox2", "NKCalendar", "Checkfiske",
        "ListLat1", "ListLat2", "ListLong1", "ListLong2", "RadioGroup10",
        "Button3",  "Button2",  "ButtonSpara", "Buttonweek", "ButtonHelpknapp",
        "UrlLabel1", "UrlLabel3", "UrlLabel2"};
    EXPECT_EQ(Walk(f.newmoon, Qt::NoModifier).join(' ').toStdString(), decimal.join(' ').toStdString());
    QStringList back = decimal;
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(Walk(f.newmoon, Qt::ShiftModifier).join(' ').toStdString(), back.join(' ').toStdString());

    // In degrees and minutes the minute lists stand where the hundredths were,
    // which they cover. (The two notations are one stop; the arrows choose.)
    f.RadioGroup1->SetItemIndex(1);
    f.RadioGroup1Click();
    QStringList minutes = decimal;
    minutes.replace(minutes.indexOf("ListLat2"), "Listlatdeg");
    minutes.replace(minutes.indexOf("ListLong2"), "Listlongdeg");
    EXPECT_EQ(Walk(f.newmoon, Qt::NoModifier).join(' ').toStdString(), minutes.join(' ').toStdString());
    // The labels the walk focused hold no text document: they draw their text themselves.
    EXPECT_TRUE(f.findChildren<QTextDocument*>().isEmpty());
}

TEST_F(KeyboardTest, TheFocusedControlIsFramedAboveTheWindow) {
    TForm1& f = Shown();
    auto* frame = qobject_cast<orbelin::TFocusFrame*>(f.FocusFrame);
    ASSERT_NE(frame, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{f.ListBox1, f.NKCalendar, f.UrlLabel2, f.Button3}) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (QApplication::focusWidget() != w)
            GTEST_SKIP() << "the platform gives the window no keyboard focus";
        EXPECT_EQ(frame->Target(), w);
        EXPECT_TRUE(frame->isVisible());
        const QRect around(w->mapTo(&f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(frame->geometry().contains(around) && frame->geometry() != around)
            << w->objectName().toStdString();
        EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // The band against the dark background, the line against the light parts
    // and the white controls: each at least 3:1 (the level for a focus mark).
    EXPECT_GE(Contrast(QColor(orbelin::TFocusFrame::kBand), QColor(orbelin::TFocusFrame::kLine)), 3.0);
    EXPECT_GE(Contrast(QColor(orbelin::TFocusFrame::kLine), Qt::white), 3.0);
    // Focus that moves on with a control hidden takes the frame along; none, none.
    f.Button3->hide();
    EXPECT_EQ(frame->Target(), QApplication::focusWidget());
    QApplication::focusWidget()->clearFocus();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(KeyboardTest, EnterOpensTheFocusedLinkAndEscapeClosesTheHelpPanel) {
    TForm1& f = Shown();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        shell->opened.clear();
        Key(f.UrlLabel2, key);
        ASSERT_EQ(shell->opened.size(), 1u) << key;
        EXPECT_EQ(shell->opened[0], f.UrlLabel2->URL());
    }
    shell->opened.clear();
    Key(f.UrlLabel2, Qt::Key_A);
    EXPECT_TRUE(shell->opened.empty());

    // Enter presses a command button too: the help panel opens by keyboard.
    ASSERT_TRUE(f.PanelHelp()->isHidden());
    Key(f.ButtonHelpknapp, Qt::Key_Return);
    EXPECT_TRUE(f.PanelHelp()->isVisible());
    f.ListBox1->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != f.ListBox1)
        GTEST_SKIP() << "the platform gives the window no keyboard focus";
    Key(f.ListBox1, Qt::Key_Escape);
    EXPECT_TRUE(f.PanelHelp()->isHidden());
    Key(f.ListBox1, Qt::Key_Escape); // closed stays closed
    EXPECT_TRUE(f.PanelHelp()->isHidden());
}

// What lies under a widget's text: the colour it or a parent fills with, or
// the window's background picture under it.
std::vector<QColor> Under(const TForm1& form, const QWidget* w, const QImage& background) {
    for (const QWidget* p = w; p && p != &form; p = p->parentWidget())
        if (p->autoFillBackground())
            return {p->palette().color(QPalette::Window)};
    const QRect r = QRect(w->mapTo(&form, QPoint(0, 0)), w->size()).intersected(background.rect());
    std::vector<QColor> pixels;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            pixels.push_back(background.pixelColor(x, y));
    return pixels;
}

struct Worst {
    double ratio = 1e9;
    QString where;
    void Take(double r, const QString& w) {
        if (r < ratio) {
            ratio = r;
            where = w;
        }
    }
};

TEST_F(KeyboardTest, EveryTextStandsOutFromWhatLiesUnderIt) {
    TForm1& f = startLive(at(2026, 12, 21));
    const QImage background = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kBackground)).toImage();
    ASSERT_FALSE(background.isNull());
    Worst worst;
    const auto labels = [&](const char* state) {
        for (const auto& [l, shown] : LabelsOf(f)) {
            if (l->isHidden() || shown.isEmpty() || !l->isVisibleTo(&f) ||
                (l->parentWidget() == f.PanelHelp()))
                continue;
            const QColor text = l->palette().color(QPalette::WindowText);
            for (const QColor& under : Under(f, l, background))
                worst.Take(Contrast(text, under),
                           QStringLiteral("%1 (%2)").arg(l->objectName(), QString::fromLatin1(state)));
        }
        for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            if (b->isHidden() || !b->isEnabled())
                continue;
            const bool face = qobject_cast<QPushButton*>(b) != nullptr;
            const QColor text = b->palette().color(face ? QPalette::ButtonText : QPalette::WindowText);
            const QColor fill = b->palette().color(face ? QPalette::Button : QPalette::Window);
            worst.Take(Contrast(text, fill), b->objectName());
        }
        for (QListView* list : f.findChildren<QListView*>()) {
            const QPalette p = list->palette();
            worst.Take(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), list->objectName());
            worst.Take(Contrast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)),
                       list->objectName() + QStringLiteral(" selected"));
        }
    };
    labels("decimal degrees");
    f.RadioGroup1->SetItemIndex(1);
    f.RadioGroup1Click();
    labels("degrees and minutes");
    f.ButtonHelpknappClick();
    labels("help");
    EXPECT_GE(worst.ratio, 4.5) << worst.where.toStdString();

    // The calendar's cells in every state a month shows: weekdays, Sundays,
    // today, the selected day, the fishing days, the headers.
    f.Checkfiske->setChecked(true);
    TNKCalendar& cal = *f.NKCalendar;
    const auto resolve = [&](TColor c) { return platform::ResolveColor(c, cal.palette()); };
    Worst cells;
    int marked = 0;
    for (int month : {12, 1, 6})
        for (int day : {1, 21, 28}) {
            cal.SetMonth(month);
            cal.SetDay(day);
            f.Button1Click(); // the fishing marks of the month
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 7; ++col) {
                    const TCellLook look = cal.CellLook(col, row);
                    if (look.Text.isEmpty())
                        continue;
                    marked += look.Day > 0 && cal.Marks(look.Day);
                    const QString where = QStringLiteral("%1-%2 cell %3,%4").arg(month).arg(day).arg(col).arg(row);
                    cells.Take(Contrast(resolve(look.TextColor), resolve(look.Fill)), where);
                    if (look.Frame || look.ButtonOutline) {
                        EXPECT_GE(Contrast(resolve(look.FrameColor), resolve(look.Fill)), 3.0)
                            << "frame of " << where.toStdString();
                    }
                }
        }
    EXPECT_GT(marked, 0);
    EXPECT_GE(cells.ratio, 4.5) << cells.where.toStdString();
}

} // namespace
