#include "WorldMap.h"

#include "Math.h"
#include "PixelFont.h"

#include <QFile>

#include <array>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int kW = 360, kH = 180;

struct Rgb {
    double r, g, b;
};
Rgb MixRgb(Rgb a, Rgb b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }

// Colours of a physical atlas.
constexpr Rgb kSeaCoast{126, 176, 216};
constexpr Rgb kSeaDeep{36, 84, 152};
constexpr Rgb kLowland{122, 166, 96};
constexpr Rgb kForest{72, 128, 70};
constexpr Rgb kSteppe{186, 182, 122};
constexpr Rgb kDesert{220, 198, 146};
constexpr Rgb kTundra{158, 164, 134};
constexpr Rgb kIce{240, 243, 247};

// Regions painted in another colour than the lowland green: centre and
// half-extents in degrees (north and east positive).
struct Region {
    double lat, lon, halfLat, halfLon;
    int kind;  // 0 desert, 1 steppe, 2 forest
};

constexpr Region kRegions[] = {
    {23, 10, 9, 24, 0},      // Sahara
    {22, 46, 8, 10, 0},      // Arabia
    {29, 60, 5, 10, 0},      // Iran and the Thar
    {40, 88, 5, 14, 0},      // Taklamakan
    {43, 105, 4, 11, 0},     // Gobi
    {-25, 130, 8, 13, 0},    // Australian interior
    {-24, 19, 6, 6, 0},      // Kalahari and Namib
    {31, -112, 5, 6, 0},     // the south-west of North America
    {-23, -69.5, 6, 1.8, 0}, // Atacama
    {46, 62, 6, 16, 1},      // Kazakh steppe
    {47, 105, 4, 12, 1},     // Mongolian steppe
    {42, -102, 8, 5, 1},     // Great Plains
    {-44, -68, 7, 3, 1},     // Patagonia
    {13, 18, 3, 22, 1},      // Sahel
    {-20, 138, 10, 16, 1},   // Australian grassland
    {-4, -62, 9, 14, 2},     // Amazon
    {0, 22, 5, 8, 2},        // Congo
    {3, 108, 8, 14, 2},      // South-east Asia
    {58, 95, 6, 45, 2},      // taiga
    {55, -100, 5, 30, 2},    // boreal Canada
};

double RegionWeight(const Region& rg, double lat, double lon, double wobble) {
    double dlon = std::abs(lon - rg.lon);
    if (dlon > 180) dlon = 360 - dlon;
    const double q = std::hypot((lat - rg.lat) / rg.halfLat, dlon / rg.halfLon) + 0.45 * wobble;
    return 1.0 - SmoothStep(0.7, 1.15, q);
}

// Distance in pixels from each sea pixel to the nearest land (chamfer 3-4),
// wrapping round in longitude.
std::vector<double> CoastDistance(const std::vector<double>& land) {
    const double inf = 1e9;
    std::vector<double> d(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < d.size(); ++i) d[i] = land[i] >= 0.5 ? 0 : inf;
    auto at = [&](int x, int y) -> double& { return d[static_cast<size_t>(y) * kW + ((x % kW + kW) % kW)]; };
    for (int pass = 0; pass < 2; ++pass) {  // twice, so distances wrap across the antimeridian
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                double& v = at(x, y);
                v = std::min(v, at(x - 1, y) + 3);
                if (y > 0) v = std::min({v, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
            }
        for (int y = kH - 1; y >= 0; --y)
            for (int x = kW - 1; x >= 0; --x) {
                double& v = at(x, y);
                v = std::min(v, at(x + 1, y) + 3);
                if (y < kH - 1)
                    v = std::min({v, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
            }
    }
    for (double& v : d) v /= 3.0;
    return d;
}

QRgb ToRgb(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

void Blend(QImage& img, int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    const QColor o = img.pixelColor(x, y);
    img.setPixel(x, y, ToRgb(MixRgb({static_cast<double>(o.red()), static_cast<double>(o.green()),
                                      static_cast<double>(o.blue())},
                                     c, alpha)));
}

// A label on a soft dark plate, so it reads over sea, land and ice.
void Label(QImage& img, int x, int y, const QString& text) {
    const int w = PixelTextWidth(text);
    const bool umlaut = text.contains(QChar(0x00D6));
    for (int py = y - (umlaut ? 2 : 1); py <= y + 5; ++py)
        for (int px = x - 1; px <= x + w; ++px) Blend(img, px, py, {14, 30, 58}, 0.45);
    DrawPixelText(img, x, y, text, QColor(250, 250, 244));
}

QString LongitudeText(int lonEast) {
    if (lonEast == 0 || std::abs(lonEast) == 180) return QString::number(std::abs(lonEast));
    return QString::number(std::abs(lonEast)) + (lonEast < 0 ? QStringLiteral("V") : QStringLiteral("Ö"));
}

QString LatitudeText(int lat) {
    if (lat == 0) return QStringLiteral("0");
    return QString::number(std::abs(lat)) + (lat > 0 ? QStringLiteral("N") : QStringLiteral("S"));
}

} // namespace

std::vector<uint8_t> ReadLandRaster(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray data = f.readAll();
    const QByteArray header("P5\n360 180\n255\n");
    if (!data.startsWith(header) || data.size() != header.size() + kW * kH)
        throw std::runtime_error("not a 360 x 180 8-bit PGM: " + path.toStdString());
    return {data.begin() + header.size(), data.end()};
}

QImage RenderWorldMap(const std::vector<uint8_t>& raster) {
    // Land share at each pixel centre (whole degrees): the mean of the four
    // raster cells that meet there.
    std::vector<double> land(static_cast<size_t>(kW) * kH);
    auto cell = [&](int x, int y) {
        x = (x % kW + kW) % kW;
        y = std::clamp(y, 0, kH - 1);
        return raster[static_cast<size_t>(y) * kW + x] / 255.0;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            land[static_cast<size_t>(y) * kW + x] =
                (cell(x - 1, y - 1) + cell(x, y - 1) + cell(x - 1, y) + cell(x, y)) / 4.0;
    const std::vector<double> coast = CoastDistance(land);

    const Noise3 wobble(71), texture(72);
    QImage img(kW, kH, QImage::Format_RGB888);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const size_t i = static_cast<size_t>(y) * kW + x;
            const double lat = 90.0 - y, lon = x - 180.0;
            const Vec3 p = FromLatLon(lat, lon);

            const Rgb sea = MixRgb(kSeaCoast, kSeaDeep, std::sqrt(SmoothStep(0.0, 10.0, coast[i] - 0.5)));

            Rgb ground = kLowland;
            const double wob = wobble.Fbm(5.0 * p, 5, 0.55);
            for (const Region& rg : kRegions) {
                const Rgb c = rg.kind == 0 ? kDesert : rg.kind == 1 ? kSteppe : kForest;
                ground = MixRgb(ground, c, RegionWeight(rg, lat, lon, wob));
            }
            ground = MixRgb(ground, kTundra, SmoothStep(60, 70, lat + 4 * wob));
            // Ice: Antarctica, the Greenland ice sheet and the high Arctic islands.
            double ice = SmoothStep(-58, -64, lat);
            if (lon > -74 && lon < -10 && lat > 59) ice = std::max(ice, SmoothStep(0.4, 0.8, land[i]) * SmoothStep(59, 63, lat));
            ice = std::max(ice, SmoothStep(76, 81, lat + 2 * wob));
            ground = MixRgb(ground, kIce, ice);
            const double shade = 1.0 + 0.05 * texture.Fbm(14.0 * p, 4) * (1.0 - ice);
            ground = {ground.r * shade, ground.g * shade, ground.b * shade};

            img.setPixel(x, y, ToRgb(MixRgb(sea, ground, land[i])));
        }
    }

    // Graticule every 10 degrees; the equator and Greenwich a little stronger.
    const Rgb line{255, 255, 255};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool meridian = x % 10 == 0, parallel = y % 10 == 0 && y > 0;
            if (!meridian && !parallel) continue;
            const bool main = (meridian && x == 180) || (parallel && y == 90);
            Blend(img, x, y, line, main ? 0.5 : 0.24);
        }

    // Degree labels every 30 degrees along the top and the left edge.
    for (int x = 0; x < kW; x += 30) {
        const QString t = LongitudeText(x - 180);
        const int w = PixelTextWidth(t);
        Label(img, x == 0 ? 2 : x - w / 2, 2, t);
    }
    for (int y = 30; y < kH; y += 30) Label(img, 2, y - 2, LatitudeText(90 - y));

    // Time-zone numbers -11 ... +11 along the bottom, one 15-pixel cell per
    // zone centred under its meridian (zone n at column 180 + 15 n).
    const int stripTop = kH - 7;
    for (int y = stripTop; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int zone = static_cast<int>(std::floor((x - 180 + 7.5) / 15.0));
            Blend(img, x, y, zone % 2 == 0 ? Rgb{16, 34, 66} : Rgb{30, 54, 92}, 0.82);
        }
    for (int zone = -11; zone <= 11; ++zone) {
        const QString t = zone > 0 ? QStringLiteral("+%1").arg(zone) : QString::number(zone);
        const int centre = 180 + 15 * zone;
        DrawPixelText(img, centre - PixelTextWidth(t) / 2, stripTop + 1, t, QColor(255, 238, 170));
    }
    return img;
}

} // namespace assetgen
