// Where the window finds its pictures: every resource name it uses is here.
// A picture that is not among the embedded resources comes back null, and the
// widget that shows it stays empty.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace orbelin::resources {

// Phase picture ImageN, N = 1 .. 28 (300 x 300).
QString PhasePicture(int n);
// Small notification-area icon of holder TrayIconN, N = 1 .. 28 (16 x 16).
QString PhaseIcon(int n);
// The phase-date icons beside the four labels (30 x 30).
QString NewMoonIcon();
QString FirstQuarterIcon();
QString FullMoonIcon();
QString LastQuarterIcon();
// The two small fixed pictures beside the phase dates (Image31, Image32).
QString Image31();
QString Image32();
// The world map (360 x 180), the window background (800 x 480), the program's icon.
QString WorldMap();
QString Background();
QString ProgramIcon();
// Marker (4 x 4), rays (5 x 2 and 2 x 5), cross-hair lines (360 x 1 and 1 x 180).
QString Marker();
QString RayHorizontal();
QString RayVertical();
QString LineAcross();
QString LineDown();

// The phase picture (ImageN) that shows slot 1 .. 31; three pictures serve two slots.
int PictureOfSlot(int slot);
// The week-start marks Imagestrack2 and Imagedstrack (10 x 7, a white ≈ on see-through).
QString WeekStartMark();

// The picture under a name, decoded now, or a null pixmap when there is none.
// Each call decodes anew: a holder keeps the one copy it was given.
QPixmap Load(const QString& name);

// An icon of the picture under a name that decodes it only when the icon is
// first drawn or asked for its pixels, and then once for all its copies: of the
// 28 phase icons one at a time is shown. Null when there is no such picture.
QIcon IconOf(const QString& name);

// How many times the picture under a name has been decoded since the start.
int TimesDecoded(const QString& name);

} // namespace orbelin::resources
