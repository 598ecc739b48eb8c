// The world map: the cross-hair and coordinates under the pointer, the click
// that takes a place, and the blinking marker with its four travelling rays.
//
// The map has one pixel per degree: column x is longitude 180 - x degrees west,
// row y latitude 90 - y degrees north.
#include "app/orbelin333Unit.h"

#include "app/Places.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "calendar/NKCal.h"

#include <QLabel>
#include <QTimer>

void TForm1::mapMouseMove(int x, int y) {
    mapPointed = true;
    for (QLabel* w : {vansterhoger1(), vansterhoger2(), uppner1(), uppner2(), latlongmap()})
        w->show();
    orbelin::SetTimerEnabled(Timer3, true);
    latDegrees = 90 - y;
    longDegrees = 180 - x;
    // Four lines across the whole map leave an open square around the pointer.
    vansterhoger1_->move(vansterhoger1_->x(), y - 5);
    vansterhoger2_->move(vansterhoger2_->x(), y + 5);
    uppner1_->move(x - 5, uppner1_->y());
    uppner2_->move(x + 5, uppner2_->y());
    orbelin::SetLabelText(latlongmap_, orbelin::PointerText(latDegrees, longDegrees));
}

void TForm1::mapClick() {
    using namespace orbelin::settings;
    // 1. A place from the pointer selects its degree entries; the hundredths
    //    lists keep theirs. The map's top row, 90°, applies as "89°N".
    if (mapPointed) {
        if (latDegrees > 89)
            latDegrees = 89;
        ListLat1->SetItemIndex(orbelin::Lat1IndexOfPointer(latDegrees));
        ListLong1->SetItemIndex(orbelin::Long1IndexOfPointer(longDegrees));
    }
    const int lat1 = ListLat1->ItemIndex();
    const int long1 = ListLong1->ItemIndex();
    const int lat2 = ListLat2->ItemIndex();
    const int long2 = ListLong2->ItemIndex();
    // 2. The list positions go to the settings lines.
    Memospara.SetLine(kLat1, QString::number(lat1));
    Memospara.SetLine(kLong1, QString::number(long1));
    Memospara.SetLine(kLat2, QString::number(lat2));
    Memospara.SetLine(kLong2, QString::number(long2));
    // 3. The marker covers the place's pixel from two pixels up and left; the
    //    panel clips whatever lies outside it.
    prick->move(180 - longDegrees - 2, 90 - latDegrees - 2);
    AnchorRays();
    prick->show();
    orbelin::SetTimerInterval(Timer4, 1000);
    WriteDay([&] {
        // 4. The calendar's place, latitude first.
        NKCalendar->SetLatitude(orbelin::CalendarLatitude(lat1, latDegrees, lat2));
        NKCalendar->SetLongitude(orbelin::CalendarLongitude(long1, longDegrees, long2));
        // 5. The coordinate texts.
        ShowCoordinateTexts();
        // 6. The six times for the zone in force; the rest of the day panel stays.
        timesShowDue = true;
    });
}

void TForm1::AnchorRays() {
    prickvanst->move(prick->x() - 5, prickvanst->y());
    prickhoger->move(prick->x() + prick->width(), prickhoger->y());
    prickupp->move(prickupp->x(), prick->y() - 5);
    prickner->move(prickner->x(), prick->y() + prick->height());
}

void TForm1::BlinkMarker() {
    // Shown for one second, hidden for two; each showing sends the rays out
    // again. The blink is painted as soon as it is taken.
    map->MoveNow([this] {
        if (!prick->isHidden()) {
            prick->hide();
            orbelin::SetTimerInterval(Timer4, 2000);
        } else {
            prick->show();
            orbelin::SetTimerInterval(Timer4, 1000);
            AnchorRays();
        }
    });
}

void TForm1::MarkerTimersFollowWindow(bool shown) {
    // Hidden in the notification area or minimised, the window shows neither
    // the rays nor the blink: their ticks would only wake the program. Both
    // go on from where they were when it shows again. The blink timer also
    // finishes start-up, so it rests only once that is done.
    orbelin::SetTimerEnabled(Timerprickrorlig, shown);
    if (startupDone == 1 && startMinimizedPending == 0)
        orbelin::SetTimerEnabled(Timer4, shown);
}

void TForm1::TimerprickrorligTimer() {
    // The step is painted as soon as it is taken.
    map->MoveNow([this] {
        const int left = prick->x(), top = prick->y();
        const int width = prick->width(), height = prick->height();
        // The rays stay on the marker's axes and travel outward one pixel a tick;
        // far out they start again near the marker.
        prickvanst->move(prickvanst->x(), top + 1);
        prickhoger->move(prickhoger->x(), top + 1);
        prickupp->move(left + 1, prickupp->y());
        prickner->move(left + 1, prickner->y());
        if (prickvanst->x() < left - 100)
            prickvanst->move(left - 5, prickvanst->y());
        prickvanst->move(prickvanst->x() - 1, prickvanst->y());
        if (left + width + 100 < prickhoger->x())
            prickhoger->move(left + width + 5, prickhoger->y());
        prickhoger->move(prickhoger->x() + 1, prickhoger->y());
        if (prickupp->y() < top - 100)
            prickupp->move(prickupp->x(), top - 20);
        prickupp->move(prickupp->x(), prickupp->y() - 1);
        if (top + height + 100 < prickner->y())
            prickner->move(prickner->x(), top + height);
        prickner->move(prickner->x(), prickner->y() + 1);
    });
}

void TForm1::Timer3Timer() {
    // Only what a pointer showed is there to hide.
    if (latlongmap_)
        for (QLabel* w : {vansterhoger1_, vansterhoger2_, uppner1_, uppner2_, latlongmap_})
            w->hide();
    orbelin::SetTimerEnabled(Timer3, false);
}
