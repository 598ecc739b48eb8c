#include "WindowFixture.h"

#include "app/Places.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <array>
#include <vector>

namespace {

using namespace testing_window;

TEST_F(WindowTest, PointerShowsCrossHairAndDegrees) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.mapMouseMove(198, 31);
    EXPECT_TRUE(f.mapPointed);
    EXPECT_EQ(f.latlongmap()->text(), "59°N  18°Ö");
    for (QLabel* w : {f.vansterhoger1(), f.vansterhoger2(), f.uppner1(), f.uppner2(), f.latlongmap()})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f.vansterhoger1()->y(), 26);
    EXPECT_EQ(f.vansterhoger2()->y(), 36);
    EXPECT_EQ(f.uppner1()->x(), 193);
    EXPECT_EQ(f.uppner2()->x(), 203);
    EXPECT_TRUE(f.Timer3->isActive());
    f.mapMouseMove(180, 90);
    EXPECT_EQ(f.latlongmap()->text(), "0°  0°");
    f.mapMouseMove(0, 179);
    EXPECT_EQ(f.latlongmap()->text(), "89°S  180°V");
    f.Timer3Timer();
    for (QLabel* w : {f.vansterhoger1(), f.vansterhoger2(), f.uppner1(), f.uppner2(), f.latlongmap()})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f.Timer3->isActive());
}

TEST_F(WindowTest, MapClicksApplyThePlace) {
    struct Case {
        int x, y, lat2, long2;
        const char* lat1Entry;
        const char* long1Entry;
        QPoint marker;
        float latitude, longitude; // the nearest floats to the decimal degrees
    };
    const Case cases[] = {
        {198, 31, 18, 5, "59°N", "18°Ö", {196, 29}, 59.181f, -18.051f},
        {180, 90, 0, 0, "00°S", "00°Ö", {178, 88}, -0.001f, -0.001f},
        {0, 179, 0, 0, "89°S", "180°V", {-2, 177}, -89.001f, 180.001f},
        {160, 102, 50, 50, "12°S", "20°V", {158, 100}, -12.501f, 20.501f},
        // The top row, 90° north, which no list entry has, applies as "89°N".
        {100, 0, 0, 0, "89°N", "80°V", {98, -1}, 89.001f, 80.001f},
    };
    TForm1& f = startLive(at(2000, 1, 14));
    for (const Case& c : cases) {
        f.ListLat2->SetItemIndex(c.lat2);
        f.ListLong2->SetItemIndex(c.long2);
        f.mapMouseMove(c.x, c.y);
        f.mapClick();
        EXPECT_EQ(f.ListLat1->Item(f.ListLat1->ItemIndex()), c.lat1Entry) << c.x << "," << c.y;
        EXPECT_EQ(f.ListLong1->Item(f.ListLong1->ItemIndex()), c.long1Entry) << c.x << "," << c.y;
        EXPECT_EQ(f.prick->pos(), c.marker) << c.x << "," << c.y;
        EXPECT_FALSE(f.prick->isHidden());
        EXPECT_EQ(f.NKCalendar->Latitude(), c.latitude) << c.x << "," << c.y;
        EXPECT_EQ(f.NKCalendar->Longitude(), c.longitude) << c.x << "," << c.y;
        EXPECT_EQ(f.Memospara.Line(0), QString::number(f.ListLat1->ItemIndex()));
        EXPECT_EQ(f.Memospara.Line(1), QString::number(f.ListLong1->ItemIndex()));
        EXPECT_EQ(f.Memospara.Line(7), QString::number(c.lat2));
        EXPECT_EQ(f.Memospara.Line(8), QString::number(c.long2));
        // Rays anchored on the marker.
        EXPECT_EQ(f.prickvanst->x(), c.marker.x() - 5);
        EXPECT_EQ(f.prickhoger->x(), c.marker.x() + 4);
        EXPECT_EQ(f.prickupp->y(), c.marker.y() - 5);
        EXPECT_EQ(f.prickner->y(), c.marker.y() + 4);
    }
    EXPECT_EQ(f.Timer4->interval(), 1000);
    EXPECT_TRUE(f.mapPointed); // a map click leaves it set; a list click clears it
    f.ListLat1Click();
    EXPECT_FALSE(f.mapPointed);
}

// A pointer event at a point of the map's panel, delivered as the toolkit does
// it: to the topmost widget there that takes pointer events.
void pointAt(QWidget* panel, QPoint at, QEvent::Type type) {
    QWidget* target = panel->childAt(at);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(panel, at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, target->mapToGlobal(local), button,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

TEST_F(WindowTest, PointerReachesTheMapUnderTheCoordinateReadOut) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    f.mapMouseMove(198, 31);
    ASSERT_TRUE(f.latlongmap()->isVisible());
    const QRect readOut = f.latlongmap()->geometry(); // the lower left corner of the map
    for (const QPoint p : {readOut.topLeft() + QPoint(1, 1), readOut.center(), readOut.bottomRight()}) {
        EXPECT_EQ(f.Panelmap->childAt(p), f.map) << p.x() << "," << p.y();
        pointAt(f.Panelmap, p, QEvent::MouseMove);
        EXPECT_EQ(f.latlongmap()->text(), orbelin::PointerText(90 - p.y(), 180 - p.x())) << p.x() << "," << p.y();
        pointAt(f.Panelmap, p, QEvent::MouseButtonPress);
        pointAt(f.Panelmap, p, QEvent::MouseButtonRelease);
        EXPECT_EQ(f.ListLat1->ItemIndex(), orbelin::Lat1IndexOfPointer(90 - p.y())) << p.x() << "," << p.y();
        EXPECT_EQ(f.ListLong1->ItemIndex(), orbelin::Long1IndexOfPointer(180 - p.x())) << p.x() << "," << p.y();
    }
}

// The pointer jumps onto the map and clicks at once: the click brings no
// move of its own, and may land on a line of the cross-hair left from the
// last move, or on the marker or a ray.
TEST_F(WindowTest, ClickTakesThePlaceUnderItselfAlsoOnWhatLiesOverTheMap) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    f.mapMouseMove(100, 50); // lines at rows 45 and 55, columns 95 and 105
    const QPoint marker = f.prick->geometry().center();
    const struct {
        QPoint at;
        const char* what;
    } cases[] = {
        {{150, 45}, "upper line"},   {{150, 55}, "lower line"},
        {{95, 120}, "left line"},    {{105, 120}, "right line"},
        {{105, 45}, "two lines"},    {marker, "marker"},
        {f.prickhoger->geometry().center(), "ray"},
        {{300, 150}, "open map"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(f.vansterhoger1()->isVisible());
        pointAt(f.Panelmap, c.at, QEvent::MouseButtonPress);
        pointAt(f.Panelmap, c.at, QEvent::MouseButtonRelease);
        EXPECT_EQ(f.ListLat1->ItemIndex(), orbelin::Lat1IndexOfPointer(90 - c.at.y())) << c.what;
        EXPECT_EQ(f.ListLong1->ItemIndex(), orbelin::Long1IndexOfPointer(180 - c.at.x())) << c.what;
        EXPECT_EQ(f.latlongmap()->text(), orbelin::PointerText(90 - c.at.y(), 180 - c.at.x())) << c.what;
        f.mapMouseMove(100, 50);
    }
}

TEST_F(WindowTest, ListEntriesCarryTheHemisphereOfZero) {
    TForm1& f = startLive(at(2000, 1, 14));
    struct Case {
        int lat1, long1;
        float latitude, longitude;
        QPoint marker;
    };
    const Case cases[] = {
        {89, 180, 0.001f, 0.001f, {178, 88}},   // "00°N", "00°V"
        {90, 181, -0.001f, -0.001f, {178, 88}}, // "00°S", "00°Ö"
        {0, 0, 89.001f, 180.001f, {-2, -1}},    // "89°N", "180°V"
        {0, 361, 89.001f, -180.001f, {358, -1}}, // "180°Ö"
    };
    f.ListLat2->SetItemIndex(0);
    f.ListLong2->SetItemIndex(0);
    for (const Case& c : cases) {
        f.ListLat1->SetItemIndex(c.lat1);
        f.ListLong1->SetItemIndex(c.long1);
        f.ListLong1Click();
        EXPECT_EQ(f.NKCalendar->Latitude(), c.latitude) << c.lat1;
        EXPECT_EQ(f.NKCalendar->Longitude(), c.longitude) << c.long1;
        EXPECT_EQ(f.prick->pos(), c.marker) << c.lat1 << "," << c.long1;
    }
}

TEST_F(WindowTest, MinutesAndHundredthsFollowEachOther) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.RadioGroup1->SetItemIndex(1);
    f.RadioGroup1Click();
    f.Listlatdeg()->SetItemIndex(50);
    f.ListlatdegClick();
    EXPECT_EQ(f.ListLat2->ItemIndex(), 83);
    EXPECT_TRUE(f.latlongdec->text().startsWith("30°N.83  ")) << f.latlongdec->text().toStdString();
    EXPECT_TRUE(f.latlongdeg->text().startsWith("30°N°50  ")) << f.latlongdeg->text().toStdString();
    EXPECT_EQ(f.Listlatdeg()->ItemIndex(), 50);
    f.Listlongdeg()->SetItemIndex(1);
    f.ListlongdegClick();
    EXPECT_EQ(f.ListLong2->ItemIndex(), 2);
    EXPECT_EQ(f.latlongdeg->text(), "30°N°50  18°Ö°1");
    // The right edge of the minutes text stays put.
    EXPECT_EQ(f.latlongdeg->geometry().right() + 1, 671);
}

TEST_F(WindowTest, DisplayFormatSwitchesListsAndBrightness) {
    TForm1& f = startLive(at(2000, 1, 14));
    const QString before = f.latlongdec->text();
    const QColor white(255, 255, 255), silver(192, 192, 192);
    auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    f.RadioGroup1->SetItemIndex(1);
    f.RadioGroup1Click();
    EXPECT_FALSE(f.Listlatdeg()->isHidden());
    EXPECT_FALSE(f.Listlongdeg()->isHidden());
    EXPECT_EQ(colour(f.latlongdeg), white);
    EXPECT_EQ(colour(f.Labeldeg), white);
    EXPECT_EQ(colour(f.latlongdec), silver);
    EXPECT_EQ(f.Memospara.Line(11), "1");
    f.RadioGroup1->SetItemIndex(0);
    f.RadioGroup1Click();
    EXPECT_TRUE(f.Listlatdeg()->isHidden());
    EXPECT_EQ(colour(f.latlongdec), white);
    EXPECT_EQ(colour(f.Labeldec), white);
    EXPECT_EQ(colour(f.latlongdeg), silver);
    EXPECT_EQ(f.Memospara.Line(11), "0");
    EXPECT_EQ(f.latlongdec->text(), before);
}

TEST_F(WindowTest, RaysTravelAndComeBack) {
    TForm1& f = start(at(2000, 1, 14));
    const QPoint m = f.prick->pos();
    for (int i = 0; i < 10; ++i)
        f.TimerprickrorligTimer();
    EXPECT_EQ(f.prickvanst->pos(), QPoint(m.x() - 15, m.y() + 1));
    EXPECT_EQ(f.prickhoger->pos(), QPoint(m.x() + 14, m.y() + 1));
    EXPECT_EQ(f.prickupp->pos(), QPoint(m.x() + 1, m.y() - 15));
    EXPECT_EQ(f.prickner->pos(), QPoint(m.x() + 1, m.y() + 14));
    // Without the blink they restart beyond 100 pixels: 5, 5, 20 and 0 beyond the marker.
    for (int i = 0; i < 200; ++i)
        f.TimerprickrorligTimer();
    EXPECT_GE(f.prickvanst->x(), m.x() - 101);
    EXPECT_LE(f.prickhoger->x(), m.x() + 4 + 101);
    EXPECT_GE(f.prickupp->y(), m.y() - 101);
    EXPECT_LE(f.prickner->y(), m.y() + 4 + 101);
}

// Gathers the region of every paint event of the widgets it watches.
struct PaintedRegion : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// A step of the rays paints, at once, the pixels each ray left and reached
// into the window's pixels: the ray's picture where it is, the map where it
// was. Nothing else lies over them there, and no widget is painted for it.
TEST_F(WindowTest, RayStepPaintsWhatTheRaysLeftAndReached) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    QCoreApplication::processEvents();
    PaintedRegion painted;
    f.map->installEventFilter(&painted);
    const QImage map = f.map->pixmap().toImage();
    const QPoint offset = f.map->mapTo(&f, QPoint());
    QPaintDevice* store = f.backingStore()->paintDevice();
    ASSERT_EQ(store->devType(), QInternal::Image);
    const QImage& window = *static_cast<QImage*>(store);
    for (int step = 0; step < 3; ++step) {
        const std::array<orbelin::TMapRay*, 4> rays{f.prickvanst, f.prickhoger, f.prickupp, f.prickner};
        std::array<QRect, 4> before;
        for (std::size_t i = 0; i < rays.size(); ++i)
            before[i] = rays[i]->geometry();
        f.TimerprickrorligTimer(); // no round of the event loop after it
        for (std::size_t i = 0; i < rays.size(); ++i) {
            const QRect now = rays[i]->geometry();
            ASSERT_NE(now, before[i]) << i;
            for (const QPoint p : {now.topLeft(), now.bottomRight()})
                EXPECT_EQ(window.pixel(p + offset), qRgb(255, 255, 255)) << i << " step " << step;
            for (const QRect& left : (QRegion(before[i]) - now))
                for (const QPoint p : {left.topLeft(), left.bottomRight()})
                    EXPECT_EQ(window.pixel(p + offset), map.pixel(p)) << i << " step " << step;
        }
    }
    EXPECT_TRUE(painted.region.isEmpty());
}

// The blink shows and hides the marker in the window's pixels at once, as
// a ray's step: the map where it was, its picture where it is again, and no
// widget is painted for it.
TEST_F(WindowTest, BlinkPaintsTheMarkerAtOnce) {
    TForm1& f = startLive(at(2000, 1, 14)); // the first blink tick hid the marker
    f.show();
    QCoreApplication::processEvents();
    PaintedRegion painted;
    f.map->installEventFilter(&painted);
    const QImage map = f.map->pixmap().toImage();
    const QImage& window = *static_cast<QImage*>(f.backingStore()->paintDevice());
    const QPoint centre = f.prick->pos() + QPoint(1, 1); // of its black 2 x 2 centre
    const QPoint offset = f.map->mapTo(&f, QPoint());
    ASSERT_NE(map.pixel(centre), qRgb(0, 0, 0));
    ASSERT_TRUE(f.prick->isHidden());
    EXPECT_EQ(window.pixel(centre + offset), map.pixel(centre));
    f.Timer4Timer();
    ASSERT_FALSE(f.prick->isHidden());
    EXPECT_EQ(window.pixel(centre + offset), qRgb(0, 0, 0));
    f.Timer4Timer();
    ASSERT_TRUE(f.prick->isHidden());
    EXPECT_EQ(window.pixel(centre + offset), map.pixel(centre));
    EXPECT_TRUE(painted.region.isEmpty());
}

// What lies over the map stays over it where the rays pass under it: the
// cross-hair's line, across the upward ray's way, shows where the ray was.
TEST_F(WindowTest, CrossHairStaysOverThePassingRays) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    QCoreApplication::processEvents();
    f.TimerprickrorligTimer(); // the rays on the marker's axes
    const int row = f.prick->y() - 12;
    f.mapMouseMove(f.prick->x() + 100, row + 5); // a line along the row, the others far off
    QCoreApplication::processEvents();
    ASSERT_EQ(f.vansterhoger1()->y(), row);
    const QPoint crossing(f.prickupp->x(), row);
    const QImage map = f.map->pixmap().toImage();
    ASSERT_NE(map.pixel(crossing), qRgb(255, 255, 255));
    while (f.prickupp->y() > row - 8)
        f.TimerprickrorligTimer();
    const QImage& window = *static_cast<QImage*>(f.backingStore()->paintDevice());
    EXPECT_EQ(window.pixel(crossing + f.map->mapTo(&f, QPoint())), qRgb(255, 255, 255));
}

// The rays lie above all that lies on the map, also the coordinate read-out
// in its lower left corner, and a step under it paints it again at once.
TEST_F(WindowTest, RaysPassOverTheCoordinateReadOut) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    f.mapMouseMove(10, 150);
    f.mapClick(); // the marker at 8, 148; the read-out from row 160 down
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.latlongmap()->isVisible());
    PaintedRegion painted;
    f.latlongmap()->installEventFilter(&painted);
    while (f.prickner->y() < f.latlongmap()->y() + 2)
        f.TimerprickrorligTimer();
    const QRect ray = f.prickner->geometry();
    ASSERT_TRUE(f.latlongmap()->geometry().contains(ray));
    EXPECT_TRUE(painted.region.contains(ray.translated(-f.latlongmap()->pos())));
    const QImage shown = f.Panelmap->grab().toImage();
    for (const QPoint p : {ray.topLeft(), ray.bottomRight()})
        EXPECT_EQ(shown.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    // So does the marker, placed in the corner.
    f.mapMouseMove(10, 170);
    f.mapClick();
    QCoreApplication::processEvents();
    const QPoint centre = f.prick->pos() + QPoint(1, 1);
    ASSERT_TRUE(f.latlongmap()->geometry().contains(centre));
    EXPECT_EQ(f.Panelmap->grab().toImage().pixel(centre), qRgb(0, 0, 0));
}

TEST_F(WindowTest, TimeZoneTable) {
    struct Case {
        int index;
        bool summer, half;
        double offset;
        const char* line2;
    };
    const Case cases[] = {
        {12, false, false, 0.0, "0"},  {13, true, false, 2.0, "2"},   {7, false, true, -4.5, "-4"},
        {7, true, true, -3.5, "-3"},   {24, true, true, 13.5, "13"},  {0, false, false, -12.0, "-12"},
    };
    TForm1& f = startLive(at(2000, 1, 14));
    for (const Case& c : cases) {
        f.ListBox3->SetItemIndex(c.index);
        f.Checksommar->setChecked(c.summer);
        f.Check05->setChecked(c.half);
        f.ListBox3Click();
        EXPECT_EQ(zoneHours(f), c.offset) << c.index;
        EXPECT_EQ(f.Memospara.Line(2), c.line2) << c.index;
        EXPECT_EQ(f.Memospara.Line(3), QString::number(c.index));
        EXPECT_EQ(f.Memospara.Line(4), c.summer ? "1" : "0");
        EXPECT_EQ(f.Memospara.Line(6), c.half ? "0.5" : "0");
    }
    // Clearing the half hour returns to whole hours.
    f.ListBox3->SetItemIndex(7);
    f.Checksommar->setChecked(false);
    f.Check05->setChecked(true);
    f.Check05->setChecked(false);
    EXPECT_EQ(zoneHours(f), -5.0);
    EXPECT_EQ(f.Memospara.Line(6), "0");
}

TEST_F(WindowTest, EveryZoneRowCarriesItsWholeNameAsATip) {
    TForm1& f = startLive(at(2000, 1, 14));
    ASSERT_EQ(f.ListBox3->Count(), 26); // the 25 fixed zones and the system's
    const QFontMetrics metrics(f.ListBox3->font());
    int cut = 0;
    for (int i = 0; i < f.ListBox3->Count(); ++i) {
        const QString name = f.ListBox3->Item(i);
        EXPECT_EQ(f.ListBox3->model()->index(i, 0).data(Qt::ToolTipRole).toString(), name) << i;
        cut += metrics.horizontalAdvance(name.trimmed()) > f.ListBox3->viewport()->width() ? 1 : 0;
    }
    EXPECT_GT(cut, 0); // the list is too narrow for the longest names
}

// The pixel rows that differ between two pictures of one size.
std::vector<int> rowsThatDiffer(const QImage& a, const QImage& b) {
    std::vector<int> rows;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// A row's text shows whole, also what lies lowest in the face: the
// underscore of a zone name, "America/New_York", sits under the baseline.
TEST_F(WindowTest, ZoneRowShowsTheWholeUnderscoreOfItsName) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    orbelin::TListBox& list = *f.ListBox3;
    const auto row = [&](const QString& name) {
        list.SetItems(QStringList{name, QStringLiteral("+1 Sverige")});
        list.SetItemIndex(1);
        return list.viewport()->grab().toImage();
    };
    // The same text with and without an underscore at its end: they differ
    // in the underscore's pixels alone.
    const QString name = orbelin::SystemZoneEntry(QStringLiteral("America/New_York"));
    const QString upToIt = name.left(name.indexOf(QLatin1Char('_')));
    const std::vector<int> shown = rowsThatDiffer(row(upToIt + QLatin1Char('_')), row(upToIt));
    // The underscore drawn with the list's font and nothing to clip it.
    QImage free(60, 60, QImage::Format_ARGB32);
    free.fill(Qt::white);
    QImage blank = free;
    {
        QPainter p(&free);
        p.setFont(list.font());
        p.setPen(Qt::black);
        p.drawText(10, 30, QStringLiteral("_"));
    }
    const std::vector<int> ink = rowsThatDiffer(free, blank);
    ASSERT_FALSE(ink.empty());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.size(), ink.size()) << "the row shows " << shown.size() << " of the underscore's "
                                        << ink.size() << " pixel rows";
    // Inside the row, with a pixel to spare above the row's edge, where the
    // next row or the selection's edge would swallow it.
    const QRect first = list.visualRect(list.model()->index(0, 0));
    EXPECT_GT(shown.front(), first.top());
    EXPECT_LT(shown.back(), first.bottom()) << "row " << first.top() << ".." << first.bottom();
}

TEST_F(WindowTest, ZoneChangeRefreshesTheDayPanelOnlyOnceLive) {
    TForm1& f = start(at(2000, 1, 14));
    const QString rise = f.uppgang->text();
    f.uppgang->setText("x");
    f.ListBox3->PickItem(14); // as the user picks it
    EXPECT_EQ(zoneHours(f), 2.0);
    EXPECT_EQ(f.uppgang->text(), "x");
    f.Timer4Timer();
    f.uppgang->setText("x");
    f.ListBox3->PickItem(12);
    EXPECT_EQ(zoneHours(f), 0.0);
    EXPECT_NE(f.uppgang->text(), "x");
    (void)rise;
}

TEST_F(WindowTest, ListSelectionFromCodeRunsNoHandler) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.ListBox3->SetItemIndex(20);
    EXPECT_EQ(zoneHours(f), 1.0);
    f.ListLat1->SetItemIndex(0);
    EXPECT_EQ(f.NKCalendar->Latitude(), 30.001f);
    f.ListLat1->PickItem(1); // the user's pick applies at once
    EXPECT_EQ(f.NKCalendar->Latitude(), 88.001f);
}

} // namespace
