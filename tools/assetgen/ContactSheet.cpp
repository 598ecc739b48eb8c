/*
 * Composes labelled rows of pictures into one tall image from a map of named images. A running y
 * is the layout's only cursor: each heading moves it down, the block below draws relative to it,
 * and the block then adds its own fixed height. One block paints a mock of the program window on a
 * copy of the background picture. Every picture is fetched with at(), so a missing name throws
 * std::out_of_range instead of leaving a gap. Text is drawn too, so a QGuiApplication must exist
 * before the call.
 */
#include "ContactSheet.h"

#include "assets/Assets.h"

#include <QPainter>

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1400;
const QColor kSheetBack(22, 25, 32);
const QColor kCaption(200, 204, 214);

// Sized in pixels, not points, so the fixed text positions below do not shift with the screen's
// DPI.
QFont SheetFont(int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Qt::FastTransformation repeats pixels without blending, so each source pixel stays visible as a
// factor x factor block. A factor of 1 gives the actual size.
QImage Enlarged(const QImage& img, int factor) {
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

// Keeps only a reference, so the painter must outlive it. Both methods set pen and font themselves
// and leave them changed.
class Sheet {
public:
    explicit Sheet(QPainter& p) : p_(p) {}

    // Moves y by 48 in all: from 0 the baseline falls at 36 and the block below starts at 48.
    void Heading(int& y, const QString& text) {
        y += 18;
        p_.setPen(QColor(240, 242, 248));
        p_.setFont(SheetFont(18, true));
        p_.drawText(20, y + 18, text);
        y += 30;
    }
    // Here y is the text's baseline, not its top, and the layout cursor is left alone.
    void Caption(int x, int y, const QString& text) {
        p_.setPen(kCaption);
        p_.setFont(SheetFont(11));
        p_.drawText(x, y, text);
    }

private:
    QPainter& p_;
};

// The window as the program lays it out, with its texts in their places and
// colours, to judge the background and the small pictures where they stand.
QImage WindowMock(const std::map<QString, QImage>& a) {
    // The painter works on a separate image, so the background in the map stays clean for its
    // later uses on the sheet.
    QImage w = a.at("ui/background.png").convertToFormat(QImage::Format_RGB32);
    QPainter p(&w);
    p.fillRect(0, 0, 310, 310, Qt::black);
    p.drawImage(5, 5, a.at("phase/13.png"));
    // Takes y as the top of the text and adds the pixel size to get the baseline drawText wants:
    // 320 at 11 px gives 331.
    auto text = [&](int x, int y, const QString& t, QColor c, int px = 11, bool bold = true) {
        QFont f = SheetFont(px, bold);
        p.setFont(f);
        p.setPen(c);
        p.drawText(x, y + px, t);
    };
    const QColor white(255, 255, 255), black(0, 0, 0), silver(192, 192, 192);
    text(8, 292, "+/- 1 dag", white);
    // Moon view: phase dates.
    p.drawImage(8, 311, a.at("phasedate/new.png"));
    p.drawImage(8, 351, a.at("phasedate/first-quarter.png"));
    p.drawImage(8, 391, a.at("phasedate/full.png"));
    p.drawImage(8, 431, a.at("phasedate/last-quarter.png"));
    text(40, 320, "Nymåne:", white);
    text(40, 352, "Växande", white);
    text(40, 368, "halvmåne:", white);
    text(40, 400, "Fullmåne:", white);
    text(40, 432, "Avtagande", white);
    text(40, 448, "halvmåne:", white);
    text(114, 320, "6", white);
    text(114, 360, "13", white);
    text(114, 400, "21", white);
    text(114, 440, "28", white);
    p.drawImage(166, 319, a.at("ui/image31.png"));
    p.drawImage(166, 364, a.at("ui/image32.png"));
    // Lists, calendar and radio group stand as white boxes.
    auto box = [&](int x, int y, int bw, int bh) {
        p.fillRect(x, y, bw, bh, Qt::white);
        p.setPen(QColor(120, 120, 120));
        // A one-pixel outline covers one pixel more than the rectangle's size, hence the -1: the
        // box at 179 with width 73 ends at column 251, inside its own fill.
        p.drawRect(x, y, bw - 1, bh - 1);
    };
    box(179, 310, 73, 52);
    box(179, 362, 73, 52);
    box(253, 310, 56, 52);
    box(253, 362, 56, 52);
    box(176, 415, 133, 59);
    box(310, 24, 360, 61);
    box(311, 104, 50, 129);
    box(363, 104, 41, 129);
    box(406, 104, 265, 129);
    text(313, 7, "Tidzon:", white);
    p.fillRect(388, 8, 110, 14, Qt::black);
    text(404, 8, "+0.5h (+30 min)", white);
    p.fillRect(516, 8, 100, 14, Qt::black);
    text(532, 8, "Sommartid", white);
    p.fillRect(510, 88, 162, 14, Qt::black);
    text(526, 88, "Starta program minimerat", white);
    text(311, 87, "År:", white);
    text(362, 87, "Månad:", white);
    text(409, 87, "Dag:", white);
    // Covers the lower right corner of the last box, columns 518 to 670 and rows 214 to 232,
    // outline included, so it must come after that box.
    p.fillRect(518, 214, 153, 19, Qt::black);
    text(534, 217, "Visa bra fiskedagar", white);
    // Map with the marker and its rays.
    p.drawImage(311, 235, a.at("map/world.png"));
    // The marker sits at an offset from the map's corner (311, 235), giving (507, 264). The rays
    // are placed from mx and my and follow it; moving the map means changing both places.
    const int mx = 311 + 196, my = 235 + 29;
    p.drawImage(mx, my, a.at("ui/marker.png"));
    p.drawImage(mx - 12, my + 1, a.at("ui/ray-horizontal.png"));
    p.drawImage(mx + 11, my + 1, a.at("ui/ray-horizontal.png"));
    p.drawImage(mx + 1, my - 12, a.at("ui/ray-vertical.png"));
    p.drawImage(mx + 1, my + 11, a.at("ui/ray-vertical.png"));
    text(314, 415, "59°N.18  18°Ö.05", white, 13);
    text(314, 432, "Decimalgrader", white);
    text(540, 415, "59°N°11  18°Ö°3", silver, 13);
    text(578, 432, "Grader, minuter", silver);
    // Button column.
    const char* buttons[] = {"Avsluta", "Minimera", "Spara ändringar", "Veckostart mån/sön",
                             "Hjälp visa/göm"};
    // The bound must match the label list. Tops run 12, 41, 70, 99, 128, so the last button ends
    // at 153; a sixth would run into the day panel's text at 169.
    for (int i = 0; i < 5; ++i) {
        const QRect r(686, 12 + 29 * i, 108, 25);
        p.fillRect(r, QColor(225, 225, 225));
        p.setPen(QColor(110, 110, 110));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(SheetFont(11));
        p.setPen(black);
        p.drawText(r, Qt::AlignCenter, buttons[i]);
    }
    // Day panel: the Moon's times in white, the Sun's in black.
    text(695, 169, "Månens uppgång:", white);
    text(695, 182, "21:14:05", white);
    text(695, 201, "Står som högst:", white);
    text(695, 214, "03:02:47", white);
    text(695, 233, "Månens nedgång:", white);
    text(695, 246, "09:51:30", white);
    text(695, 265, "Orbelin:", white);
    text(708, 278, "98%", white);
    text(695, 297, "Avstånd:", white);
    text(708, 310, "384 402 km", white);
    p.drawImage(695, 282, a.at("ui/weekmark.png"));
    p.drawImage(695, 313, a.at("ui/weekmark.png"));
    text(695, 343, "Solens uppgång:", black);
    text(695, 356, "07:12:44", black);
    text(695, 374, "Står som högst:", black);
    text(695, 387, "12:31:09", black);
    text(695, 406, "Solens nedgång:", black);
    text(695, 419, "17:49:51", black);
    // Information line.
    text(314, 448, "Orbelin 3.3", white);
    text(314, 461, "Hemsida: www.example.org   E-post: orbelin@example.org", white, 11, false);
    // Paints the same words again in yellow over the white line. The offset of 47 pixels is fixed,
    // not measured, so another font or prefix would pull the two apart; the credit below works
    // alike with 33.
    text(361, 461, "www.example.org", QColor(255, 255, 0), 11, false);
    text(678, 454, "Credit: example.net", white, 11, false);
    text(711, 454, "example.net", QColor(255, 255, 0), 11, false);
    return w;
}

} // namespace

QImage RenderContactSheet(const std::map<QString, QImage>& a) {
    // Taller than needed, because the final height is known only at the end. The blocks now add up
    // to 2862; if they pass 3390, the canvas must grow too.
    QImage sheet(kSheetWidth, 3400, QImage::Format_RGB32);
    sheet.fill(kSheetBack);
    QPainter p(&sheet);
    // Affects only pictures the painter itself scales into a target rectangle, not those already
    // scaled by Enlarged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Sheet s(p);
    int y = 0;

    s.Heading(y, "Moon phases, slots 1 to 31 (picture number beside the slot)");
    const int thumb = 164, gap = 8;
    // Slots count from 1 and index the table directly, while the grid counts from 0: slot 31 lands
    // in column 6, row 3. The advance after the loop assumes four rows, so more than 32 slots
    // would overlap the next heading.
    for (int slot = 1; slot <= orbelin::assets::kPhaseSlotCount; ++slot) {
        const int col = (slot - 1) % 8, row = (slot - 1) / 8;
        const int x = 20 + col * (thumb + gap), ty = y + row * (thumb + 22);
        const int picture = orbelin::assets::kPictureOfSlot[static_cast<size_t>(slot)];
        // Pads the number to two digits to match the map's keys: 3 becomes "phase/03.png".
        p.drawImage(QRect(x, ty, thumb, thumb), a.at(QStringLiteral("phase/%1.png").arg(picture, 2, 10, QChar('0'))));
        s.Caption(x + 2, ty + thumb + 14, QStringLiteral("slot %1 · Image%2").arg(slot).arg(picture));
    }
    y += 4 * (thumb + 22) + 6;

    s.Heading(y, "Full moon and first quarter at full size");
    p.drawImage(20, y, a.at("phase/13.png"));
    p.drawImage(330, y, a.at("phase/07.png"));
    p.drawImage(640, y, a.at("phase/27.png"));
    p.drawImage(950, y, a.at("phase/03.png"));
    y += 310;

    s.Heading(y, "Tray icons by slot: 4x and actual size, on a dark and on a light panel");
    for (int slot = 1; slot <= orbelin::assets::kPhaseSlotCount; ++slot) {
        const int holder = orbelin::assets::kPictureOfSlot[static_cast<size_t>(slot)];
        const QImage& icon = a.at(QStringLiteral("tray/%1.png").arg(holder, 2, 10, QChar('0')));
        const int col = (slot - 1) % 16, row = (slot - 1) / 16;
        const int x = 20 + col * 84, ty = y + row * 190;
        // Two panels of 86 rows, dark above light. A 16-pixel icon enlarged to 64 fills rows 4 to
        // 67 and the actual size follows at 68; offsets 8 and 32 centre them in the 80 columns.
        p.fillRect(x, ty, 80, 86, QColor(40, 44, 52));
        p.fillRect(x, ty + 86, 80, 86, QColor(236, 236, 232));
        p.drawImage(x + 8, ty + 4, Enlarged(icon, 4));
        p.drawImage(x + 32, ty + 68, icon);
        p.drawImage(x + 8, ty + 90, Enlarged(icon, 4));
        p.drawImage(x + 32, ty + 154, icon);
        s.Caption(x + 2, ty + 184, QStringLiteral("%1 · T%2").arg(slot).arg(holder));
    }
    y += 2 * 190 + 4;

    s.Heading(y, "Program icon, phase-date icons, brackets, marks and pointer (enlarged)");
    const QImage back = a.at("ui/background.png");
    // Real background goes under the icon, so its transparent edges are judged against what they
    // blend with in use.
    p.drawImage(QRect(20, y, 256, 256), back, QRect(0, 320, 256, 256));
    p.drawImage(20, y, a.at("icon/orbelin-256.png"));
    p.fillRect(290, y, 140, 256, QColor(236, 236, 232));
    p.drawImage(296, y + 8, Enlarged(a.at("icon/orbelin-32.png"), 4));
    p.drawImage(296, y + 150, a.at("icon/orbelin-32.png"));
    p.drawImage(340, y + 150, Enlarged(a.at("icon/orbelin-32.png"), 2));
    int x = 450;
    for (const char* name : {"phasedate/new.png", "phasedate/first-quarter.png", "phasedate/full.png",
                             "phasedate/last-quarter.png"}) {
        // A 30 x 30 patch stretched to 120 matches the fourfold enlargement of the 30-pixel icon
        // laid over it.
        p.drawImage(QRect(x, y, 120, 120), back, QRect(8, 320, 30, 30));
        p.drawImage(x, y, Enlarged(a.at(name), 4));
        x += 128;
    }
    p.drawImage(QRect(450, y + 132, 88, 124), back, QRect(150, 330, 22, 31));
    p.drawImage(470, y + 138, Enlarged(a.at("ui/image31.png"), 3));
    p.drawImage(QRect(560, y + 132, 88, 124), back, QRect(150, 364, 22, 31));
    p.drawImage(580, y + 100 + 38, Enlarged(a.at("ui/image32.png"), 2));
    x = 670;
    p.fillRect(x, y + 132, 480, 124, QColor(40, 44, 52));
    p.drawImage(x + 10, y + 140, Enlarged(a.at("ui/marker.png"), 10));
    p.drawImage(x + 70, y + 140, Enlarged(a.at("ui/ray-horizontal.png"), 10));
    p.drawImage(x + 140, y + 140, Enlarged(a.at("ui/ray-vertical.png"), 10));
    p.drawImage(x + 180, y + 140, Enlarged(a.at("ui/weekmark.png"), 10));
    p.drawImage(x + 300, y + 140, Enlarged(a.at("ui/weekmark.png"), 1));
    // Overlays the right 150 columns of the dark panel, so it has to be filled after it and before
    // the pointer is drawn.
    p.fillRect(x + 330, y + 132, 150, 124, QColor(170, 190, 210));
    p.drawImage(x + 340, y + 140, Enlarged(a.at("cursor/hand.png"), 3));
    y += 270;

    s.Heading(y, "World map, twice its size");
    // The room allows 740 x 370 for the doubled map; a source larger than 370 x 185 would reach
    // the plain copy or the next heading.
    p.drawImage(20, y, Enlarged(a.at("map/world.png"), 2));
    p.drawImage(760, y, a.at("map/world.png"));
    y += 370;

    s.Heading(y, "The window: background with the texts and pictures in their places");
    p.drawImage(20, y, WindowMock(a));
    p.drawImage(840, y, a.at("ui/background.png").scaled(400, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    y += 490;
    // Painting is finished before the pixels are read for the crop, which keeps 10 rows below the
    // last block.
    p.end();
    return sheet.copy(0, 0, kSheetWidth, y + 10);
}

} // namespace assetgen
