#include "Pictures.h"

#include "Math.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace assetgen {

namespace {

struct Rgb {
    double r, g, b;
};
Rgb MixRgb(Rgb a, Rgb b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }

// Where the right-hand column changes from one part to the next: the gaps
// between the button column and the Moon's times (y 153 ... 169), between the
// distance and the Sun's times (323 ... 343) and between the sunset time and
// the credit line (432 ... 454).
constexpr double kButtonsEnd = 161, kMoonEnd = 333, kSunEnd = 443;
constexpr double kColumnLeft = 680;

Rgb MainArea(double x, double y) {
    const double t = Clamp01(0.55 * x / 800.0 + 0.45 * y / 480.0);
    const Rgb night{5, 9, 24}, dusk{38, 58, 100};
    Rgb c = MixRgb(night, dusk, SmoothStep(0.0, 1.0, t));
    // A faint glow low over the map, like the last light after sunset.
    const double glow = std::exp(-std::pow((y - 480) / 150.0, 2) - std::pow((x - 520) / 320.0, 2));
    return MixRgb(c, Rgb{62, 76, 112}, 0.35 * glow);
}

Rgb Column(double y) {
    const Rgb buttonsTop{120, 138, 168}, buttonsBottom{96, 116, 150};
    const Rgb moonTop{34, 52, 92}, moonBottom{44, 64, 108};
    const Rgb sunTop{196, 214, 232}, sunBottom{236, 226, 198};
    const Rgb credit{48, 66, 104};
    const Rgb buttons = MixRgb(buttonsTop, buttonsBottom, Clamp01(y / kButtonsEnd));
    const Rgb moon = MixRgb(moonTop, moonBottom, Clamp01((y - kButtonsEnd) / (kMoonEnd - kButtonsEnd)));
    const Rgb sun = MixRgb(sunTop, sunBottom, Clamp01((y - kMoonEnd) / (kSunEnd - kMoonEnd)));
    Rgb c = MixRgb(buttons, moon, SmoothStep(kButtonsEnd - 5, kButtonsEnd + 5, y));
    c = MixRgb(c, sun, SmoothStep(kMoonEnd - 5, kMoonEnd + 5, y));
    return MixRgb(c, credit, SmoothStep(kSunEnd - 5, kSunEnd + 5, y));
}

} // namespace

QImage RenderBackground() {
    QImage img(800, 480, QImage::Format_RGB888);
    for (int y = 0; y < 480; ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < 800; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            Rgb c = MixRgb(MainArea(cx, cy), Column(cy), SmoothStep(kColumnLeft - 1.5, kColumnLeft + 1.5, cx));
            // A thin highlight along the column's left edge.
            const double edge = std::exp(-std::pow((cx - kColumnLeft - 1.0) / 0.8, 2));
            c = MixRgb(c, Rgb{200, 210, 228}, 0.25 * edge);
            // Dither by less than one step, so the gradients show no bands.
            const double d = (Hash32(static_cast<uint32_t>(y * 800 + x) ^ 0x5bd1e995U) / 4294967296.0 - 0.5) * 0.9;
            line[3 * x + 0] = static_cast<uchar>(std::lround(std::clamp(c.r + d, 0.0, 255.0)));
            line[3 * x + 1] = static_cast<uchar>(std::lround(std::clamp(c.g + d, 0.0, 255.0)));
            line[3 * x + 2] = static_cast<uchar>(std::lround(std::clamp(c.b + d, 0.0, 255.0)));
        }
    }
    return img;
}

QImage RenderMarker() {
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
            const bool centre = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            if (corner) continue;
            img.setPixel(x, y, centre ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255));
        }
    return img;
}

QImage RenderRay(bool horizontal) {
    QImage img(horizontal ? 5 : 2, horizontal ? 2 : 5, QImage::Format_RGB888);
    img.fill(Qt::white);
    return img;
}

QImage RenderCrossHair(bool horizontal) {
    QImage img(horizontal ? 360 : 1, horizontal ? 1 : 180, QImage::Format_RGB888);
    img.fill(Qt::white);
    return img;
}

QImage RenderWeekStartMark() {
    // Two tildes, drawn pixel by pixel so that the ≈ stays crisp at its size.
    static const std::array<const char*, 7> kMark = {
        "..##......", "##..##..##", "......##..", "..........",
        "..##......", "##..##..##", "......##..",
    };
    QImage img(10, 7, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
            if (kMark[static_cast<size_t>(y)][x] == '#') img.setPixel(x, y, qRgba(255, 255, 255, 255));
    return img;
}

QImage RenderBracket(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(236, 238, 246, 230), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A right-hand curly brace: two arms from the top and the bottom that meet
    // in a point at mid-height, facing right.
    const double w = width, h = height, l = 1.0, m = w / 2.0 - 0.3, r = w - 1.0, mid = h / 2.0;
    const double arc = std::min(3.5, w / 2.2);
    QPainterPath brace;
    brace.moveTo(l, 0.8);
    brace.quadTo(m, 0.8, m, 0.8 + arc);
    brace.lineTo(m, mid - arc);
    brace.quadTo(m, mid, r, mid);
    brace.quadTo(m, mid, m, mid + arc);
    brace.lineTo(m, h - 0.8 - arc);
    brace.quadTo(m, h - 0.8, l, h - 0.8);
    p.drawPath(brace);
    return img;
}

QImage RenderHandCursor() {
    // A hand pointing up with the index finger; the hot spot is the top of
    // the fingertip at column 5, row 0. '#' black, 'o' white, '.' clear.
    static const std::array<const char*, 22> kHand = {
        ".....##..........",
        "....#oo#.........",
        "....#oo#.........",
        "....#oo#.........",
        "....#oo#.........",
        "....#oo###.......",
        "....#oo#oo###....",
        "....#oo#oo#oo##..",
        "....#oo#oo#oo#o#.",
        ".##.#oo#oo#oo#oo#",
        "#oo##ooooooooooo#",
        "#ooo#ooooooooooo#",
        ".#oo#ooooooooooo#",
        "..#oooooooooooo#.",
        "..#oooooooooooo#.",
        "...#ooooooooooo#.",
        "...#oooooooooo#..",
        "....#ooooooooo#..",
        "....#ooooooooo#..",
        ".....#ooooooo#...",
        ".....#ooooooo#...",
        ".....#########...",
    };
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(kHand.size()); ++y)
        for (int x = 0; kHand[static_cast<size_t>(y)][x]; ++x) {
            const char c = kHand[static_cast<size_t>(y)][x];
            if (c == '#') img.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (c == 'o') img.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    return img;
}

} // namespace assetgen
