// The embedded pictures: that each exists at its size, that the phase
// pictures follow the Moon through the slots, that the map has land and sea
// where the Earth has them, and that the window background keeps its texts
// readable.
#include "assets/Assets.h"
#include "assets/RawPicture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <map>
#include <set>

namespace {

using orbelin::assets::kPictureOfSlot;

// A failed load is reported but not fatal: the null image is still returned, so the calling test
// runs on and may add failures of its own.
QImage Load(const QString& path) {
    QImage img = orbelin::assets::Picture(path);
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    return img;
}

// The committed PNG that the build makes a picture's fast form from.
QImage Committed(const QString& path) {
    // mid(2) drops the resource prefix ":/", so ":/tray/01.png" is read from assets/tray/01.png in
    // the source tree. The pixels compared against thus do not pass through the embedded
    // resources.
    QImage img(QStringLiteral(ORBELIN_SOURCE_DIR "/assets/") + path.mid(2));
    EXPECT_FALSE(img.isNull()) << path.toStdString();
    return img;
}

// Takes a slot, 1 to 31 in these tests, and not a picture number: the table maps the slots onto 28
// pictures, so some slots share one. at() checks the slot against the table's bounds.
QImage Phase(int slot) { return Load(orbelin::assets::PhasePicture(kPictureOfSlot.at(slot))); }

// WCAG relative luminance of a colour.
double Luminance(QColor c) {
    // Undoes the sRGB curve for one channel of 0 to 255. The linear branch serves only the darkest
    // values: 10 / 255 = 0.039 is under the limit, 11 / 255 = 0.043 already takes the power.
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white 1. Brightest and Darkest take these two
    // ends as their starting values.
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

// What a picture must be when loaded. alpha speaks of the image format, as hasAlphaChannel does,
// and not of whether a pixel is in fact transparent.
struct Expected {
    QString path;
    int width, height;
    bool alpha;
};

// The one list of what is embedded: 28 phase pictures, 28 tray icons and 17 single pictures, 73 in
// all. The tests of size, of embedding and of HasPicture all read it, so a picture added to or
// taken from the resources needs its row changed here.
std::vector<Expected> AllResources() {
    std::vector<Expected> all;
    for (int n = 1; n <= 28; ++n) {
        all.push_back({orbelin::assets::PhasePicture(n), 300, 300, false});
        all.push_back({orbelin::assets::TrayIcon(n), 16, 16, true});
    }
    using namespace orbelin::assets;
    const std::vector<Expected> fixed = {
        {kProgramIcon32, 32, 32, true},          {kProgramIcon256, 256, 256, true},
        {kNewMoonIcon, 30, 30, true},            {kFirstQuarterIcon, 30, 30, true},
        {kFullMoonIcon, 30, 30, true},           {kLastQuarterIcon, 30, 30, true},
        {kImage31, 9, 38, true},                 {kImage32, 11, 50, true},
        {kWorldMap, 360, 180, false},            {kBackground, 800, 480, false},
        {kMarker, 4, 4, true},                   {kRayHorizontal, 5, 2, false},
        {kRayVertical, 2, 5, false},             {kCrossHairHorizontal, 360, 1, false},
        {kCrossHairVertical, 1, 180, false},     {kWeekStartMark, 10, 7, true},
        {kHandCursor, 32, 32, true},
    };
    all.insert(all.end(), fixed.begin(), fixed.end());
    return all;
}

TEST(AssetResources, EveryPictureIsEmbeddedAtItsSize) {
    for (const Expected& e : AllResources()) {
        const QImage img = Load(e.path);
        EXPECT_EQ(img.size(), QSize(e.width, e.height)) << e.path.toStdString();
        EXPECT_EQ(img.hasAlphaChannel(), e.alpha) << e.path.toStdString();
    }
}

// Each picture is embedded once: a fast form under :/raw/ or its PNG, and
// nothing else is.
TEST(AssetResources, EveryPictureEmbeddedOnceAndNoOther) {
    using orbelin::assets::HasFastForm;
    // The iterator below reads the resource tree directly and not through Picture, so this call
    // comes before the first folder is walked.
    orbelin::assets::InitResources();
    // A multiset, because a picture embedded both as PNG and in its fast form gives the same name
    // twice. A plain set would merge the two and the comparison at the end would still hold.
    std::multiset<QString> found;
    // Naming the folders keeps the toolkit's own resources out of the count. A picture in a new
    // top folder is seen only once that folder is added here.
    for (const char* folder : {"phase", "tray", "icon", "phasedate", "map", "ui", "cursor", "raw"}) {
        QDirIterator it(QStringLiteral(":/%1").arg(QLatin1String(folder)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString name = it.next();
            if (name.startsWith(QLatin1String(":/raw/"))) {
                ASSERT_TRUE(name.endsWith(QLatin1String(".rgb32"))) << name.toStdString();
                // Turns a fast form's name back into its picture's: ":/raw/" and ".rgb32" are six
                // characters each, hence 6 and size - 12. ":/raw/ui/background.rgb32" has 25
                // characters, the 13 kept are "ui/background", and the result is
                // ":/ui/background.png".
                name = ":/" + name.mid(6, name.size() - 12) + ".png";
                EXPECT_TRUE(HasFastForm(name)) << name.toStdString();
            } else {
                // The other half of the agreement: a picture embedded as PNG must not be one that
                // HasFastForm claims, or Picture and the resources would disagree about where it
                // lies.
                EXPECT_FALSE(HasFastForm(name)) << name.toStdString();
            }
            found.insert(name);
        }
    }
    std::multiset<QString> expected;
    for (const Expected& e : AllResources()) expected.insert(e.path);
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(HasFastForm(QString::fromLatin1(orbelin::assets::kBackground)));
    // The first four only resemble phase pictures: numbers just outside 1 to 28, one without its
    // leading zero, and one with a sign that a lenient number parser would accept. The last two
    // are real pictures that are embedded as PNG.
    for (const char* name : {":/phase/00.png", ":/phase/29.png", ":/phase/1.png", ":/phase/+1.png",
                             ":/tray/01.png", orbelin::assets::kProgramIcon32})
        EXPECT_FALSE(HasFastForm(QString::fromLatin1(name))) << name;
}

TEST(AssetResources, OutOfRangeNumbersAreRefused) {
    // 0 and 29 are the nearest numbers outside 1 to 28; each function is tried at one end.
    EXPECT_THROW(orbelin::assets::PhasePicture(0), std::out_of_range);
    EXPECT_THROW(orbelin::assets::TrayIcon(29), std::out_of_range);
}

TEST(TrayIcons, TwentyEightHoldersShowTwentyFiveIcons) {
    std::map<QByteArray, std::vector<int>> byContent;
    for (int holder = 1; holder <= 28; ++holder) {
        // One common format makes equal pictures equal byte for byte. At four bytes a pixel a row
        // is 16 * 4 = 64 bytes with no padding, so the hash covers pixels and nothing else.
        const QImage img = Load(orbelin::assets::TrayIcon(holder)).convertToFormat(QImage::Format_ARGB32);
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        byContent[QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)].push_back(holder);
    }
    EXPECT_EQ(byContent.size(), 25u);
    bool sharedFound = false;
    for (const auto& [hash, holders] : byContent)
        if (holders.size() > 1) {
            // Holders were added in rising order, so the vectors compare without sorting. One
            // group of four and 24 icons of their own make the 25 contents for 28 holders; a
            // second shared group fails here.
            EXPECT_EQ(holders, (std::vector<int>{1, 24, 25, 28}));
            sharedFound = true;
        }
    EXPECT_TRUE(sharedFound);
}

TEST(TrayIcons, DiscOnClearCorners) {
    for (int holder = 1; holder <= 28; ++holder) {
        const QImage img = Load(orbelin::assets::TrayIcon(holder));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << holder;
        EXPECT_EQ(qAlpha(img.pixel(15, 15)), 0) << holder;
        EXPECT_EQ(qAlpha(img.pixel(8, 8)), 255) << holder;
    }
}

// Lit share of the disc: pixels brighter than the faint earthshine (which
// stays below 20), over the disc area of the full moon.
constexpr int kLitThreshold = 20;
// Lit pixels on either side of the vertical midline. The sides tell which limb is lit, the total
// how much of the disc is.
struct LitCount {
    int left = 0, right = 0;
    int Total() const { return left + right; }
};

LitCount CountLit(const QImage& img) {
    LitCount n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // The strongest channel decides, not the luminance, so a tinted pixel counts as soon
            // as one channel reaches 20. A value of exactly 20 is lit.
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) < kLitThreshold) continue;
            (x < img.width() / 2 ? n.left : n.right)++;
        }
    return n;
}

double LitFraction(int slot) {
    // The full moon of slot 16 is counted once, on the first call, and then kept for all slots. It
    // is held as a double so that the division below is not an integer one.
    static const double disc = CountLit(Phase(16)).Total();
    return CountLit(Phase(slot)).Total() / disc;
}

TEST(PhasePictures, NewMoonIsAllBlack) {
    const QImage img = Phase(1);
    // The mask drops the alpha byte, which is 255 in an opaque pixel. ASSERT stops at the first
    // wrong pixel instead of reporting up to 90,000 of them.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y) & 0xffffff, 0u) << x << "," << y;
}

TEST(PhasePictures, LitPartGrowsToFullMoonAndShrinksAfter) {
    for (int slot = 2; slot <= 16; ++slot) {
        // Neighbouring slots may show one picture, as 14 and 15 do. Their shares are then equal
        // and the strict comparison below could not hold.
        const bool samePicture = kPictureOfSlot[slot] == kPictureOfSlot[slot - 1];
        if (samePicture) continue;
        EXPECT_GT(LitFraction(slot), LitFraction(slot - 1)) << "slot " << slot;
    }
    // Begins at 18, so slot 17 serves only as the value that 18 must fall below. How 17 compares
    // with the full moon of slot 16 is not tested here.
    for (int slot = 18; slot <= 31; ++slot) {
        if (kPictureOfSlot[slot] == kPictureOfSlot[slot - 1]) continue;
        EXPECT_LT(LitFraction(slot), LitFraction(slot - 1)) << "slot " << slot;
    }
    // The last slot must still show a crescent; only slot 1 is wholly dark.
    EXPECT_GT(LitFraction(31), 0.0);
}

// Each slot the window picks stands for a range of its phase level (0 new,
// 1 full); the picture's lit share must be that of the Moon in the range:
// (1 + cos i) / 2 with i = 180° (1 - level).
TEST(PhasePictures, LitShareMatchesTheSlotsPhaseRange) {
    struct Range {
        int slot;
        double lo, hi;
    };
    // Slots 1, 13, 15, 17, 18 and 20 have no row and are not checked by this test. The waxing rows
    // join without gaps from 0.035 to 1, and the waning ones from 0.9295 back down to 0.035.
    const Range ranges[] = {
        {2, 0.035, 0.05},       {3, 0.05, 0.0792},      {4, 0.0792, 0.1584},
        {5, 0.1584, 0.2376},    {6, 0.2376, 0.3168},    {7, 0.3168, 0.396},
        {8, 0.396, 0.4752},     {9, 0.4752, 0.5544},    {10, 0.5544, 0.6336},
        {11, 0.6336, 0.7128},   {12, 0.7128, 0.792},    {14, 0.792, 0.9295},  // 14 and 15 share
        {16, 0.9295, 1.0},      {19, 0.8712, 0.9295},   {21, 0.792, 0.8712},
        {22, 0.7128, 0.792},    {23, 0.6336, 0.7128},   {24, 0.5544, 0.6336},
        {25, 0.4752, 0.5544},   {26, 0.396, 0.4752},    {27, 0.3168, 0.396},
        {28, 0.2376, 0.3168},   {29, 0.1584, 0.2376},   {30, 0.0792, 0.1584},
        {31, 0.035, 0.0792},
    };
    // The formula above, simplified: cos(180° - x) = -cos x turns the plus into a minus. Level 0
    // gives 0, 0.5 gives 0.5 and 1 gives 1, rising all the way, so the ends of a level range are
    // also the ends of its lit share.
    auto lit = [](double level) { return (1 - std::cos(M_PI * level)) / 2; };
    const double tolerance = 0.03;  // share of the disc; the terminator is soft
    for (const Range& r : ranges) {
        const double k = LitFraction(r.slot);
        // For slot 9, levels 0.4752 to 0.5544 give shares of about 0.461 to 0.585; with the
        // tolerance the picture may measure from 0.431 to 0.615.
        EXPECT_GE(k, lit(r.lo) - tolerance) << "slot " << r.slot;
        EXPECT_LE(k, lit(r.hi) + tolerance) << "slot " << r.slot;
    }
}

TEST(PhasePictures, WaxingLitFromTheRightWaningFromTheLeft) {
    // Samples a single pixel on the middle row, by the same threshold as CountLit.
    auto bright = [](const QImage& img, int x) {
        const QRgb c = img.pixel(x, img.height() / 2);
        return std::max({qRed(c), qGreen(c), qBlue(c)}) >= kLitThreshold;
    };
    for (int slot = 2; slot <= 31; ++slot) {
        // Around full moon neither side has to be the brighter, so these two slots are left out.
        if (slot == 16 || slot == 17) continue;
        const QImage img = Phase(slot);
        const LitCount n = CountLit(img);
        const bool waxing = slot < 16;
        EXPECT_GT(waxing ? n.right : n.left, waxing ? n.left : n.right) << "slot " << slot;
        // On the equator, just inside the limb: lit limb on one side, dark on the other.
        const int nearLeft = 9, nearRight = img.width() - 10;
        if (slot == 2 || slot == 3 || slot == 31) continue;  // crescents thinner than the margin
        // The columns are 9 and 290, each nine pixels in from its edge of the 300-pixel picture. A
        // waxing moon must be lit at the right one and dark at the left one, a waning moon the
        // reverse.
        EXPECT_EQ(bright(img, nearRight), waxing) << "slot " << slot;
        EXPECT_EQ(bright(img, nearLeft), !waxing) << "slot " << slot;
    }
}

TEST(PhasePictures, NightSideIsBlackWithFaintEarthshineOnCrescents) {
    // The strongest channel value found in the rectangle. QRect's bottom() and right() are the
    // last row and column inside it, hence <= in both loops.
    auto brightest = [](const QImage& img, QRect r) {
        int m = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                m = std::max({m, qRed(c), qGreen(c), qBlue(c)});
            }
        return m;
    };
    // Mirror images of each other: columns 20 to 119 and 180 to 279, both over rows 60 to 239.
    // They stay clear of the midline, where the terminator lies at the quarters.
    const QRect leftMiddle(20, 60, 100, 180), rightMiddle(180, 60, 100, 180);
    for (int slot : {2, 3, 4, 5}) {
        EXPECT_LT(brightest(Phase(slot), leftMiddle), kLitThreshold) << "slot " << slot;
        // Together with the line above this confines the brightest night pixel to 3 to 19: visible
        // earthshine, yet too faint for CountLit to take as lit.
        EXPECT_GT(brightest(Phase(slot), leftMiddle), 2) << "slot " << slot;  // earthshine
    }
    for (int slot : {31, 30, 29}) EXPECT_LT(brightest(Phase(slot), rightMiddle), kLitThreshold) << slot;
    EXPECT_LE(brightest(Phase(9), leftMiddle), 1);    // first quarter: black night
    EXPECT_LE(brightest(Phase(25), rightMiddle), 1);  // last quarter
}

TEST(PhasePictures, CentredDiscOnBlack) {
    const QImage full = Phase(16);
    // The bounds start inside out, so the first pixel that is not black sets all four. If there
    // were none, right - left would be -301 and the width check below would fail.
    int left = full.width(), right = -1, top = full.height(), bottom = -1;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if ((full.pixel(x, y) & 0xffffff) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Compares the empty margins on both sides: a disc from column 10 to 289 leaves 10 and 299 -
    // 289 = 10. One pixel of difference is allowed.
    EXPECT_NEAR(left, full.width() - 1 - right, 1);
    EXPECT_NEAR(top, full.height() - 1 - bottom, 1);
    EXPECT_GT(right - left, 270);
    for (int slot = 1; slot <= 31; ++slot) EXPECT_EQ(Phase(slot).pixel(0, 0) & 0xffffff, 0u) << slot;
}

// Column x is longitude 180 - x degrees west, row y latitude 90 - y north.
QColor MapAt(const QImage& map, double latNorth, double lonEast) {
    // The Sahara at 24° N 13° E falls on column 193, row 66. Longitude 180° east would be column
    // 360 and the south pole row 180, both one past the picture, so callers stay short of them.
    return map.pixelColor(static_cast<int>(std::lround(180 + lonEast)), static_cast<int>(std::lround(90 - latNorth)));
}

// Blue must lead red by more than 40 and green by more than 10. Grey and white have equal
// channels, fail both, and so count as land in the test below.
bool LooksLikeSea(QColor c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 10; }

TEST(WorldMap, LandAndSeaWhereTheEarthHasThem) {
    const QImage map = Load(orbelin::assets::kWorldMap);
    struct Place {
        const char* name;
        double lat, lon;
        bool land;
    };
    // Well inside land or sea (atlas), off the 10-degree graticule.
    const Place places[] = {
        {"Sahara", 24, 13, true},        {"mid-Pacific", -4, -146, false},
        {"Australia", -24, 133, true},   {"North Atlantic", 33, -43, false},
        {"Indian Ocean", -24, 77, false}, {"Siberia", 62, 96, true},
        {"Amazon", -4, -62, true},        {"Hudson Bay", 58, -86, false},
        {"Antarctica", -78, 45, true},    {"Greenland", 73, -38, true},
        {"Caspian Sea", 42, 51, false},   {"Mediterranean", 35, 18, false},
    };
    for (const Place& p : places)
        EXPECT_EQ(!LooksLikeSea(MapAt(map, p.lat, p.lon)), p.land) << p.name;
}

TEST(WorldMap, GreenwichAndEquatorAreTheBrightLines) {
    const QImage map = Load(orbelin::assets::kWorldMap);
    auto sum = [&](int x, int y) {
        const QColor c = map.pixelColor(x, y);
        return c.red() + c.green() + c.blue();
    };
    for (int y = 10; y < 170; ++y) {
        // Every tenth row is itself a line of the graticule, where the neighbours of column 180
        // belong to that line too and need not be darker.
        if (y % 10 == 0) continue;
        EXPECT_GT(sum(180, y), sum(179, y)) << "row " << y;
        EXPECT_GT(sum(180, y), sum(181, y)) << "row " << y;
    }
    for (int x = 20; x < 350; ++x) {
        // The same for every tenth column, where a meridian crosses the equator.
        if (x % 10 == 0) continue;
        EXPECT_GT(sum(x, 90), sum(x, 89)) << "column " << x;
        EXPECT_GT(sum(x, 90), sum(x, 91)) << "column " << x;
    }
}

TEST(WorldMap, TimeZoneCellsAreFifteenPixelsCentredOnTheirMeridians) {
    const QImage map = Load(orbelin::assets::kWorldMap);
    const int row = 179;  // below the numbers, all Antarctica
    // The sum of the three channel differences between column x and the one before it, so x must
    // be at least 1.
    auto differs = [&](int x) {
        const QColor a = map.pixelColor(x - 1, row), b = map.pixelColor(x, row);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    std::set<int> edges;
    // Each entry is the first column of a cell: zone 0 begins at 173 and ends at 187, 15 columns
    // with 180 in the middle. The 24 edges run from 8 for zone -11 to 353 for zone 12.
    for (int zone = -11; zone <= 12; ++zone) edges.insert(180 + 15 * zone - 7);  // zone n spans 180+15n-7 ... +7
    for (int x = 1; x < 360; ++x) {
        // An edge must exceed 20 and any other step stay below 6. The gap between the limits
        // leaves room for slight shading inside a cell without letting a faint edge pass.
        if (edges.count(x)) EXPECT_GT(differs(x), 20) << "column " << x;
        else EXPECT_LT(differs(x), 6) << "column " << x;
    }
}

TEST(SmallPictures, MarkerIsABlackCentreInAWhiteRingWithClearCorners) {
    const QImage m = Load(orbelin::assets::kMarker);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb c = m.pixel(x, y);
            const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
            const bool centre = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            // The 16 pixels divide into 4 clear corners, 4 black centre pixels and 8 white ring
            // pixels. A corner's colour is not checked, only that it is fully transparent.
            if (corner) EXPECT_EQ(qAlpha(c), 0);
            else EXPECT_EQ(c, centre ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255)) << x << "," << y;
        }
}

TEST(SmallPictures, RaysAndCrossHairAreWhite) {
    using namespace orbelin::assets;
    for (const char* path : {kRayHorizontal, kRayVertical, kCrossHairHorizontal, kCrossHairVertical}) {
        const QImage img = Load(path);
        // qRgb sets alpha to 255, so this demands opaque white and not merely white.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << path;
    }
}

TEST(SmallPictures, WeekStartMarkIsWhiteOnClear) {
    // The conversion undoes premultiplication. pixel() returns the stored value, and white at half
    // cover is stored premultiplied as mid-grey, which would fail the test for white below.
    const QImage m = Load(orbelin::assets::kWeekStartMark).convertToFormat(QImage::Format_ARGB32);
    int ink = 0, clear = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            const QRgb c = m.pixel(x, y);
            if (qAlpha(c) == 0) ++clear;
            else EXPECT_EQ(c & 0xffffff, 0xffffffu) << x << "," << y;  // only white, partly covered
            // Only pixels more than about five eighths covered count as ink (160 of 255), so a
            // mark made of nothing but faint edges fails.
            if (qAlpha(c) > 160) ++ink;
        }
    EXPECT_GT(ink, 10);
    EXPECT_GT(clear, 20);
    EXPECT_EQ(qAlpha(m.pixel(0, 3)), 0);  // the gap between the two strokes
    EXPECT_EQ(qAlpha(m.pixel(5, 3)), 0);
}

TEST(SmallPictures, HandCursorIsTwoColoursWithItsTipAtTheHotSpot) {
    const QImage hand = Load(orbelin::assets::kHandCursor);
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = hand.pixel(x, y);
            // A fully clear pixel may hold any colour underneath, so all of them are entered as
            // the single value 0.
            colours.insert(qAlpha(c) == 0 ? 0u : c);
        }
    EXPECT_EQ(colours, (std::set<QRgb>{0u, qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)}));
    EXPECT_EQ(hand.pixel(orbelin::assets::kHandCursorHotX, orbelin::assets::kHandCursorHotY), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(hand.pixel(orbelin::assets::kHandCursorHotX - 1, 0)), 0);
    for (int x = 0; x < 32; ++x) {
        // Only columns 5 and 6 may have ink in the top row, which keeps the tip at most two pixels
        // wide.
        if (x != 5 && x != 6) {
            EXPECT_EQ(qAlpha(hand.pixel(x, 0)), 0) << x;  // the fingertip is the top
        }
    }
}

// Worst-case luminance inside a rectangle of the background.
double Brightest(const QImage& img, QRect r) {
    // Starts from the lowest luminance there is. An empty rectangle would return it unchanged and
    // satisfy any upper limit, so the rectangles must cover real pixels.
    double worst = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) worst = std::max(worst, Luminance(img.pixelColor(x, y)));
    return worst;
}
double Darkest(const QImage& img, QRect r) {
    double worst = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) worst = std::min(worst, Luminance(img.pixelColor(x, y)));
    return worst;
}

TEST(Background, WhiteAndBlackTextsStayReadableWhereTheyStand) {
    const QImage bg = Load(orbelin::assets::kBackground);
    // Contrast at least 4.5 : 1 (WCAG AA) against every pixel behind the text.
    const double maxForWhite = 1.05 / 4.5 - 0.05, minForBlack = 4.5 * 0.05 - 0.05;
    struct Area {
        const char* what;
        QRect rect;
    };
    const Area whiteText[] = {
        {"phase-date captions and days", QRect(40, 320, 130, 142)},
        {"Tidzon", QRect(313, 7, 60, 13)},
        {"year, month, day captions", QRect(311, 87, 120, 13)},
        {"the Moon's times", QRect(695, 169, 100, 90)},
        {"illumination and distance", QRect(695, 265, 100, 58)},
        {"name and addresses", QRect(314, 448, 340, 26)},
        {"credit", QRect(678, 454, 118, 13)},
    };
    // The limits come from the contrast ratio (lighter + 0.05) / (darker + 0.05). Under white text
    // the luminance may reach 1.05 / 4.5 - 0.05 = 0.183; under black text it must be at least 4.5
    // * 0.05 - 0.05 = 0.175.
    for (const Area& a : whiteText) EXPECT_LE(Brightest(bg, a.rect), maxForWhite) << a.what;
    EXPECT_GE(Darkest(bg, QRect(695, 343, 100, 89)), minForBlack) << "the Sun's times";
}

TEST(Background, DarkUpperLeftLightLowerRightLighterButtonColumn) {
    const QImage bg = Load(orbelin::assets::kBackground);
    // Comparing the brightest pixel of one area with the darkest of the other is stricter than
    // comparing averages: the two ranges may not overlap at all.
    EXPECT_LT(Brightest(bg, QRect(0, 0, 100, 100)), Darkest(bg, QRect(600, 380, 60, 60)));
    EXPECT_LT(Brightest(bg, QRect(0, 0, 100, 100)), Darkest(bg, QRect(690, 340, 100, 90)));
    EXPECT_LT(Brightest(bg, QRect(560, 0, 110, 150)), Darkest(bg, QRect(690, 0, 110, 150)));
}

} // namespace

// The fast forms the build makes hold exactly the committed PNGs' pixels, in
// the form the toolkit paints from (premultiplied where a picture has
// transparency); they are shown from the resource data itself, without a copy.
TEST(Assets, FastFormsHoldThePicturesPixels) {
    using namespace orbelin::assets;
    std::vector<QString> names = {kBackground, kWorldMap};
    for (int n = 1; n <= kPhasePictureCount; ++n)
        names.push_back(PhasePicture(n));
    for (const char* small : {kNewMoonIcon, kFirstQuarterIcon, kFullMoonIcon, kLastQuarterIcon, kImage31,
                              kImage32, kMarker, kRayHorizontal, kRayVertical, kCrossHairHorizontal,
                              kCrossHairVertical, kWeekStartMark, kHandCursor})
        names.push_back(QString::fromLatin1(small));
    int transparent = 0;
    for (const QString& name : names) {
        ASSERT_TRUE(HasFastForm(name)) << name.toStdString();
        const QImage png = Committed(name);
        const QImage::Format format =
            png.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        // The bool adds 1 for each picture with transparency. The nine expected are the four
        // phase-date icons, kImage31, kImage32, the marker, the week-start mark and the hand
        // cursor.
        transparent += png.hasAlphaChannel();
        const QImage fast = Picture(name);
        ASSERT_EQ(fast.format(), format) << name.toStdString();
        // QImage equality is false for differing formats, so the PNG is first brought to the form
        // the fast picture has.
        EXPECT_EQ(fast, png.convertToFormat(format)) << name.toStdString();
    }
    EXPECT_EQ(transparent, 9);
    for (const char* name : {kBackground, kWorldMap, kMarker, kHandCursor}) {
        // The reverse of the renaming in the embedding test: ":/ui/background.png" becomes
        // ":/raw/ui/background.rgb32".
        const QString raw = QString::fromLatin1(name).replace(":/", ":/raw/").replace(".png", ".rgb32");
        const QResource resource(raw);
        ASSERT_TRUE(resource.isValid()) << raw.toStdString();
        // Compares addresses, not contents: the image's first pixel must lie in the resource data
        // right behind the head. constBits() is needed for this, as bits() could detach the image
        // into a copy of its own.
        EXPECT_EQ(Picture(QString::fromLatin1(name)).constBits(), resource.data() + sizeof(orbelin::assets::TRawHead)) << name;
    }
    // A picture without a fast form is decoded from its PNG.
    EXPECT_EQ(Picture(TrayIcon(1)).size(), QSize(16, 16));
    // A name that is not embedded gives a null image, which is the case Load reports.
    EXPECT_TRUE(Picture(QStringLiteral(":/ui/none.png")).isNull());
}

// A picture is found whether it has a fast form or only its PNG; a name the
// resources lack, or one that is no picture's, finds nothing.
TEST(Assets, HasPictureFindsEveryEmbeddedPictureAndNoOther) {
    using namespace orbelin::assets;
    for (const Expected& e : AllResources())
        EXPECT_TRUE(HasPicture(e.path)) << e.path.toStdString();
    // Near misses: a picture that does not exist, a number past the last, a fast form's name with
    // a letter too many, a missing extension and a missing ":/".
    for (const char* name : {":/ui/none.png", ":/phase/29.png", ":/raw/ui/background.rgb32x",
                             ":/ui/background", "ui/background.png", ""})
        EXPECT_FALSE(HasPicture(QString::fromLatin1(name))) << name;
}
