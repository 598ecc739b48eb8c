// The program's pictures, embedded with Qt's resource system.
//
// Every picture the window shows is compiled into the static library
// orbelin_assets. Call orbelin::assets::InitResources() once before the first
// picture is loaded (the program entry does it right after creating the
// application object); then load by the paths below with Picture, e.g.
//     Picture(orbelin::assets::PhasePicture(13))   // Image13, the full moon
//     Picture(orbelin::assets::TrayIcon(24))       // TrayIcon24, the all-dark icon
//     Picture(orbelin::assets::kWorldMap)
// (the large pictures are embedded in a fast form only, which Picture reads;
// a plain QImage or QPixmap of their names finds nothing).
// assets/README.md lists every resource with its size and meaning.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

class QImage;

namespace orbelin::assets {

// Registers the embedded resources. Needed because the library is static: the
// linker keeps the resource data only when something refers to it. Safe to
// call more than once.
void InitResources();

// The 28 phase pictures Image1 ... Image28 (300 x 300, 24-bit, the Moon on
// black) and the 28 tray icons of TrayIcon1 ... TrayIcon28 (16 x 16 with
// transparency). Picture and icon holder of a slot carry the same number.
inline constexpr int kPhasePictureCount = 28;
inline constexpr int kTrayHolderCount = 28;
inline constexpr int kPhaseSlotCount = 31;

// The picture (and icon holder) number of each of the 31 slots; index 0 is
// unused so that kPictureOfSlot[slot] reads as the window's phaseSlots table.
// Slot 1 is new moon, 2 ... 15 the waxing Moon, 16 and 17 full moon,
// 18 ... 31 the waning Moon.
inline constexpr std::array<int, kPhaseSlotCount + 1> kPictureOfSlot = {
    0,                                          // (no slot 0)
    24, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,  // slots 1 ... 13
    12, 12, 13, 13, 14, 14,                     // slots 14 ... 19
    15, 16, 17, 18, 19, 27, 20, 21, 22, 23,     // slots 20 ... 29
    26, 28,                                     // slots 30, 31
};

// The icon holders of slots 1, 2, 3 and 31 carry one and the same all-dark
// icon, so the 28 holders show 25 different icons.
inline constexpr std::array<int, 4> kAllDarkTrayHolders = {1, 24, 25, 28};

QString PhasePicture(int picture);  // ":/phase/01.png" ... ":/phase/28.png"
QString TrayIcon(int holder);       // ":/tray/01.png" ... ":/tray/28.png"

// The program's own icon (window, tray before the first refresh, desktop entry).
inline constexpr char kProgramIcon32[] = ":/icon/orbelin-32.png";
inline constexpr char kProgramIcon256[] = ":/icon/orbelin-256.png";

// The four phase-date icons of the Moon view (30 x 30, transparent corners).
inline constexpr char kNewMoonIcon[] = ":/phasedate/new.png";                  // newimg
inline constexpr char kFirstQuarterIcon[] = ":/phasedate/first-quarter.png";   // firstimg
inline constexpr char kFullMoonIcon[] = ":/phasedate/full.png";                // fullimg
inline constexpr char kLastQuarterIcon[] = ":/phasedate/last-quarter.png";     // lastimg

// The two small fixed pictures beside the phase-date rows.
inline constexpr char kImage31[] = ":/ui/image31.png";  // 9 x 38
inline constexpr char kImage32[] = ":/ui/image32.png";  // 11 x 50

// The world map: 360 x 180, 24-bit, one pixel per degree; column x is
// longitude 180 - x degrees west, row y latitude 90 - y degrees north.
inline constexpr char kWorldMap[] = ":/map/world.png";

// The window background, 800 x 480, 24-bit.
inline constexpr char kBackground[] = ":/ui/background.png";

// The position marker on the map and its travelling rays and cross-hair.
inline constexpr char kMarker[] = ":/ui/marker.png";                          // prick, 4 x 4
inline constexpr char kRayHorizontal[] = ":/ui/ray-horizontal.png";           // prickvanst, prickhoger, 5 x 2
inline constexpr char kRayVertical[] = ":/ui/ray-vertical.png";               // prickupp, prickner, 2 x 5
inline constexpr char kCrossHairHorizontal[] = ":/ui/crosshair-horizontal.png";  // vansterhoger1/2, 360 x 1
inline constexpr char kCrossHairVertical[] = ":/ui/crosshair-vertical.png";      // uppner1/2, 1 x 180

// The week-start marks Imagestrack2 and Imagedstrack: a white ≈, 10 x 7.
inline constexpr char kWeekStartMark[] = ":/ui/weekmark.png";

// The hand pointer of the link labels: 32 x 32, black, white and transparent,
// its tip, the hot spot, at column 5, row 0 (components::HandCursor makes the
// pointer).
inline constexpr char kHandCursor[] = ":/cursor/hand.png";
inline constexpr int kHandCursorHotX = 5;
inline constexpr int kHandCursorHotY = 0;

// Whether a picture is embedded in the program's fast form instead of as its
// PNG: the background, the map and the 28 phase pictures, and the small
// pictures the window shows as soon as it comes up (the phase-date icons, the
// two pictures beside them, the marker with its rays and cross-hair, the
// week-start mark and the hand pointer), which would otherwise be decoded on
// every start. The build makes that form from the committed PNG of the same
// name (assets/CMakeLists.txt); every other picture is embedded as its PNG.
// Each is embedded once, so the resource name stays the PNG's either way.
inline bool HasFastForm(QStringView name) {
    for (const char* shownAtStart :
         {kBackground, kWorldMap, kNewMoonIcon, kFirstQuarterIcon, kFullMoonIcon, kLastQuarterIcon,
          kImage31, kImage32, kMarker, kRayHorizontal, kRayVertical, kCrossHairHorizontal,
          kCrossHairVertical, kWeekStartMark, kHandCursor})
        if (name == QLatin1String(shownAtStart))
            return true;
    // ":/phase/01.png" ... ":/phase/28.png"
    if (name.size() != 14 || !name.startsWith(QLatin1String(":/phase/")) ||
        !name.endsWith(QLatin1String(".png")))
        return false;
    bool ok = false;
    const int n = name.mid(8, 2).toInt(&ok);
    return ok && name[8].isDigit() && n >= 1 && n <= kPhasePictureCount;
}

// The picture under a resource name, e.g. kBackground, or a null image. A
// picture in the fast form holds the same pixels as its PNG, as 32-bit words
// (Format_RGB32, or Format_ARGB32_Premultiplied for one with transparency)
// that lie ready in the resource data and are shown from there, without a
// copy. Every other picture is decoded from its PNG.
QImage Picture(const QString& name);

// Whether there is a picture under a resource name, in either form.
bool HasPicture(const QString& name);

} // namespace orbelin::assets
