#include "WindowFixture.h"

#include "app/Resources.h"
#include "app/Widgets.h"
#include "components/UrlLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_window;

int visiblePictures(const TForm1& f) {
    int n = 0;
    for (int i = 1; i <= 28; ++i)
        n += f.Image[static_cast<std::size_t>(i)]->isHidden() ? 0 : 1;
    return n;
}

std::string marks(const TForm1& f, int days) {
    std::string s;
    for (int d = 1; d <= days; ++d)
        s += f.NKCalendar->Marks(d) ? 'M' : '-';
    return s;
}

TEST_F(WindowTest, SlotsShareThreePictures) {
    TForm1& f = start();
    const int picture[32] = {0,  24, 25, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12,
                             13, 13, 14, 14, 15, 16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28};
    for (int slot = 1; slot <= 31; ++slot)
        EXPECT_EQ(f.phaseSlots[static_cast<std::size_t>(slot)],
                  f.Image[static_cast<std::size_t>(picture[slot])])
            << slot;
    EXPECT_EQ(f.Image[28]->pos(), QPoint(5, 2));
    EXPECT_EQ(f.Image[25]->pos(), QPoint(5, 8));
    EXPECT_EQ(f.Image[1]->pos(), QPoint(5, 5));
}

TEST_F(WindowTest, PhasePicturesDecodeWhenFirstShown) {
    TForm1& f = start(at(2000, 1, 6)); // new moon: slot 1, Image24
    EXPECT_EQ(f.targetSlot, 1);
    f.Timer1Timer();
    auto* shown = static_cast<orbelin::TPhasePicture*>(f.Image[24]);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(shown->Loaded());
    EXPECT_EQ(shown->pixmap().size(), QSize(300, 300));
    EXPECT_FALSE(static_cast<orbelin::TPhasePicture*>(f.Image[13])->Loaded());
}

TEST_F(WindowTest, OnlyTheShownPhasePictureHoldsItsPixels) {
    using orbelin::assets::PhasePicture;
    using orbelin::resources::TimesDecoded;
    std::array<int, 29> before{};
    for (int n = 1; n <= 28; ++n)
        before[static_cast<std::size_t>(n)] = TimesDecoded(PhasePicture(n));
    TForm1& f = start(at(2000, 1, 14)); // slot 9: the walk shows slots 2 to 9
    for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(TimesDecoded(PhasePicture(n)), before[static_cast<std::size_t>(n)]) << n;
    for (int i = 0; i < 40 && f.Timer1->isActive(); ++i) {
        f.Timer1Timer();
        int holding = 0;
        for (int n = 1; n <= 28; ++n)
            holding += static_cast<orbelin::TPhasePicture*>(f.Image[static_cast<std::size_t>(n)])->Loaded();
        EXPECT_EQ(holding, 1) << "tick " << i;
    }
    ASSERT_EQ(f.shownSlot, 9);
    // Each picture on the way was decoded once, when it came up; the rest never.
    for (int n = 1; n <= 28; ++n) {
        bool onTheWay = false;
        for (int slot = 2; slot <= 9; ++slot)
            onTheWay = onTheWay || orbelin::resources::PictureOfSlot(slot) == n;
        EXPECT_EQ(TimesDecoded(PhasePicture(n)), before[static_cast<std::size_t>(n)] + (onTheWay ? 1 : 0))
            << n;
    }
}

TEST_F(WindowTest, January2000PhaseSlotsDatesAndFishingDays) {
    TForm1& f = start(at(2000, 1, 1));
    f.Checkfiske->setChecked(true);
    struct Case {
        int day, slot;
    };
    for (const Case& c : {Case{1, 27}, Case{6, 1}, Case{14, 9}, Case{21, 17}, Case{28, 25}}) {
        f.NKCalendar->SetDay(c.day); // the calendar's change runs the day panel and the Moon view
        EXPECT_EQ(f.targetSlot, c.slot) << c.day;
        EXPECT_EQ(f.selDay, c.day + 1) << c.day; // advanced to reach the next day
    }
    EXPECT_EQ(f.newmoon->text(), "6");
    EXPECT_EQ(f.firstq->text(), "13");
    EXPECT_EQ(f.fullmoon->text(), "21");
    EXPECT_EQ(f.lastq->text(), "28");
    // Marked: 1-3, 6-11, 19-23 and 31.
    EXPECT_EQ(marks(f, 31), "MMM--MMMMMM-------MMMMM-------M");
    f.Checkfiske->setChecked(false);
    f.Timer4Timer();
    f.Button1Click();
    EXPECT_EQ(marks(f, 31), std::string(31, '-'));
}

// The contrast of two colours as WCAG 2 counts it: (L1 + 0.05) / (L2 + 0.05),
// L the relative luminance of the lighter and of the darker colour.
double contrastRatio(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) +
               0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The fishing days keep their lime mark, with day numbers as readable as the
// rest of the calendar (4.5:1 at least), whatever else the day is.
TEST_F(WindowTest, FishingDayNumbersAreReadableOnTheirMark) {
    TForm1& f = start(at(2000, 1, 10)); // today, a Monday and a good fishing day
    f.Checkfiske->setChecked(true);     // marks 1-3, 6-11, 19-23 and 31
    TNKCalendar& cal = *f.NKCalendar;
    cal.SetDay(6);
    struct Case {
        int day;
        const char* what;
    } cases[] = {{7, "an ordinary Friday"}, {9, "a Sunday"}, {10, "today"},
                 {6, "the selected day, framed"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(cal.Marks(c.day)) << c.what;
        const TGridCell cell = TNKCalendar::CellOfDay(c.day, cal.FirstDayOffset());
        const TCellLook look = cal.CellLook(cell.Col, cell.Row);
        const QColor fill = platform::ResolveColor(look.Fill, cal.palette());
        const QColor text = platform::ResolveColor(look.TextColor, cal.palette());
        EXPECT_EQ(fill, QColor(0, 255, 0)) << c.what;
        EXPECT_GE(contrastRatio(text, fill), 4.5) << c.what << ": " << text.name().toStdString();
    }
}

TEST_F(WindowTest, June2009ShowsTwoFirstQuarters) {
    TForm1& f = start(at(2009, 6, 10));
    EXPECT_EQ(f.firstq->text(), "1, 30");
}

TEST_F(WindowTest, LeapDayIsScannedForDatesAndMarks) {
    writeSettings(builtInWith(5, "1"));
    TForm1& f = start(at(2000, 2, 10));
    EXPECT_TRUE(f.NKCalendar->Marks(29)); // 29 February 2000 is a good fishing day
    form_.reset();
    TForm1& g = start(at(2024, 2, 10));
    EXPECT_EQ(marks(g, 29), "----MM--MMMMMM-------MMMMM---");
    form_.reset();
    TForm1& h = start(at(2012, 2, 10));
    EXPECT_EQ(h.firstq->text(), "29");
    form_.reset();
    TForm1& k = start(at(2016, 2, 10));
    EXPECT_EQ(k.lastq->text(), "1, 29");
}

TEST_F(WindowTest, IlluminationAndDistanceShowRounded) {
    // Live: the first tick refreshes the view from the record of the zone in
    // force (the start-up's own first view shows the record of zone 0, and the
    // distance and illumination depend on the zone).
    TForm1& f = startLive(at(2000, 1, 14));
    const long long percent = std::llround(f.NKCalendar->MoonIllumination() * 100);
    const long long km = static_cast<long long>(std::nearbyint(f.NKCalendar->MoonDistance()));
    EXPECT_EQ(f.OrbelinVarde->text(), QString::number(percent) + "%");
    EXPECT_EQ(f.mandistans->text(), QString::number(km) + " km");
}

TEST_F(WindowTest, FirstRefreshSetsTheDateLists) {
    TForm1& f = start(at(2009, 6, 10));
    EXPECT_EQ(f.ListBox1->Item(f.ListBox1->ItemIndex()), "2009");
    EXPECT_EQ(f.ListBox2->Item(f.ListBox2->ItemIndex()), "6");
    form_.reset();
    // The walk down the year list stops at 2400.
    TForm1& g = start(at(2500, 3, 1));
    EXPECT_EQ(g.ListBox1->Item(g.ListBox1->ItemIndex()), "2400");
    EXPECT_EQ(g.ListBox2->Item(g.ListBox2->ItemIndex()), "3");
}

TEST_F(WindowTest, AnimationWalksTheShorterWayRoundOneStepATick) {
    TForm1& f = start(at(2000, 1, 14));
    const struct {
        int from, to;
        std::vector<int> walk;
    } cases[] = {
        // Waxing crescent to waning crescent: through the new moon, 0.3 s.
        {2, 30, {1, 31, 30}},
        {30, 2, {31, 1, 2}},
        // 15 slots ahead against 16 back: ahead.
        {5, 20, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        // 16 ahead against 15 back: back, through the end.
        {3, 19, {2, 1, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19}},
        {20, 17, {19, 18, 17}},
        {9, 9, {9}},
    };
    for (const auto& c : cases) {
        f.shownSlot = c.from;
        f.targetSlot = c.to;
        f.Timer1->start();
        std::vector<int> walk;
        while (f.Timer1->isActive() && walk.size() < 40) {
            f.Timer1Timer();
            walk.push_back(f.shownSlot);
            EXPECT_EQ(visiblePictures(f), 1);
            EXPECT_FALSE(f.phaseSlots[static_cast<std::size_t>(f.shownSlot)]->isHidden());
        }
        EXPECT_EQ(walk, c.walk) << c.from << " -> " << c.to;
    }
    // A refresh hides the picture until the next step.
    f.Button1Click();
    EXPECT_EQ(visiblePictures(f), 0);
}

// The paint events each widget gets while it is installed.
class PaintCount : public QObject {
public:
    PaintCount() { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    int Of(const QObject* w) const { return paints_.count(w) ? paints_.at(w) : 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints_[o];
        return false;
    }

private:
    std::map<const QObject*, int> paints_;
};

TEST_F(WindowTest, AnimationStepPaintsTheNewPictureAndNothingStaleIsLeft) {
    TForm1& f = start(at(2000, 1, 14));
    for (QTimer* t : {f.Timer1, f.Timer4, f.Timerprickrorlig})
        t->stop();
    f.show();
    QApplication::processEvents();
    // What the window shows, as the event loop painted it.
    const auto shown = [&f] {
        QApplication::processEvents();
        return f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QRect panelPlace(f.Panel1->mapTo(&f, QPoint(0, 0)), f.Panel1->size());
    const QRect captionPlace = f.Panel1Caption->geometry();
    // The caption on the black panel, as the whole window's first paint drew it.
    const QImage caption = shown().copy(panelPlace).copy(captionPlace);
    // Slot 2 (Image25) and 31 (Image28) lie a few rows off the others: the
    // rows the picture going out leaves are the panel's black again.
    const struct {
        int from, to;
        bool panelPainted;
    } steps[] = {{8, 9, false}, {1, 2, true}, {2, 3, true}, {30, 31, true}, {16, 17, false}};
    for (const auto& s : steps) {
        f.shownSlot = f.targetSlot = s.from;
        f.Timer1Timer();
        shown();
        f.targetSlot = s.to;
        PaintCount count;
        f.Timer1Timer();
        const QImage window = shown();
        QWidget* picture = f.phaseSlots[static_cast<std::size_t>(s.to)];
        EXPECT_EQ(count.Of(picture), 1) << s.from << " -> " << s.to;
        EXPECT_EQ(count.Of(f.Panel1) > 0, s.panelPainted) << s.from << " -> " << s.to;
        // The panel: black with the new picture at its place, the caption over it.
        QImage expected(f.Panel1->size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            p.drawPixmap(picture->pos(), static_cast<QLabel*>(picture)->pixmap());
        }
        const QImage panel = window.copy(panelPlace);
        int wrong = 0;
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                wrong += !captionPlace.contains(x, y) && panel.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(wrong, 0) << s.from << " -> " << s.to;
        EXPECT_EQ(panel.copy(captionPlace), caption)
            << s.from << " -> " << s.to;
    }
}

TEST_F(WindowTest, FirstShowPaintsEachLabelOnce) {
    TForm1& f = start(at(2000, 1, 14));
    for (QTimer* t : {f.Timer1, f.Timer4, f.Timerprickrorlig})
        t->stop();
    PaintCount count;
    f.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The label that takes the focus as the window comes up is painted again
    // under the focus frame that comes with it.
    for (QWidget* w : std::initializer_list<QWidget*>{f.newmoon, f.firstq, f.fullmoon, f.lastq,
                                                      f.UrlLabel1, f.UrlLabel2, f.UrlLabel3, f.Label3,
                                                      f.uppgang, f.NKCalendar})
        EXPECT_EQ(count.Of(w), w == QApplication::focusWidget() ? 2 : 1) << w->objectName().toStdString();
    // No label lays its text out in a text document of its own.
    EXPECT_TRUE(f.findChildren<QTextDocument*>().isEmpty());
}

// The caption over the phase picture draws what a label of its text, font and
// colour draws, also after its text or font changed, and leaves what it does
// not draw that way to the label.
TEST_F(WindowTest, CaptionDrawsWhatALabelDraws) {
    const auto grab = [](QLabel& l) {
        QPalette p = l.palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Window, Qt::black);
        l.setPalette(p);
        l.setAutoFillBackground(true);
        return l.grab().toImage();
    };
    // The window's face as the caption has it, and bold as the other labels.
    const QFont face = start().Panel1Caption->font();
    QFont bold = face;
    bold.setBold(true);
    const struct {
        const char* text;
        QFont font;
    } cases[] = {
        {"+/- 1 dag", face},        {"+/- 1 day", face}, {"Åäö qjgy_ & 1", bold},
        {"tab\there", face},        // a tab: left to the label
        {"two\nlines", face},       // several lines: left to the label
        {"<b>rich</b> text", face}, // rich text: left to the label
    };
    orbelin::TCaption caption;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QLabel label;
        label.setFont(c.font);
        orbelin::SetLabelText(&label, text);
        // Laid out in the text and font before, to be laid out again.
        caption.setFont(c.font);
        orbelin::SetLabelText(&caption, text);
        caption.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(grab(caption), grab(label)) << c.text;
    }
}

// The image plugins the process has loaded, by file name.
std::vector<std::string> loadedImagePlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            plugins.insert(line.substr(line.rfind('/') + 1));
    return {plugins.begin(), plugins.end()};
}

TEST_F(WindowTest, FirstPaintLoadsNoImagePlugin) {
    if (!loadedImagePlugins().empty())
        GTEST_SKIP() << "an earlier test in this process loaded image plugins";
    TForm1& f = start(at(2000, 1, 14));
    f.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Every picture the window shows, the style's among them, is decoded
    // without asking the plugins whether they know its format.
    EXPECT_EQ(loadedImagePlugins(), std::vector<std::string>{});
}

TEST_F(WindowTest, TrayIconFollowsTheDayOnlyAtFirstAndWhileHidden) {
    TForm1& f = startLive(at(2000, 1, 14));
    EXPECT_EQ(f.trayIconSlot, 9); // the first refresh: 14 January 2000
    f.NKCalendar->SetDay(21);
    EXPECT_EQ(f.targetSlot, 17);
    EXPECT_EQ(f.trayIconSlot, 9); // browsing while shown leaves it
    f.Button2Click();
    f.NKCalendar->SetDay(6);
    EXPECT_EQ(f.trayIconSlot, 1);
}

} // namespace
