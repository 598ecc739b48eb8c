#include "Moon.h"

#include <array>

namespace assetgen {

namespace {

constexpr double kMoonRadiusKm = 1737.0;

// Tint of the highlands and of the two kinds of mare: the Moon is a warm grey,
// the iron-rich maria a shade cooler or browner.
constexpr std::array<double, 3> kHighlandTint = {1.0, 0.975, 0.94};
constexpr std::array<std::array<double, 3>, 3> kMareTints = {{
    {0.97, 0.975, 1.0},  // bluish (Tranquillitatis, Fecunditatis)
    {1.0, 0.97, 0.93},   // brownish (Serenitatis, Imbrium's east)
    {0.985, 0.975, 0.965},
}};

// A mare is drawn as the union of a few soft discs on the sphere whose edges
// are roughened by noise; `tone` is its albedo relative to the highlands.
struct MareBlob {
    double lat, lon, radiusDeg;
    double tone;
    int tint;
};

// Selenographic centres in degrees (north and east positive). The big ones
// follow the shapes of the real maria lobe by lobe.
constexpr MareBlob kMaria[] = {
    // Oceanus Procellarum: the great western sea, from Sinus Roris down to
    // Mare Humorum, bordered by Grimaldi and the western limb.
    {50, -52, 8, 0.52, 2}, {43, -58, 9, 0.52, 2}, {35, -60, 11, 0.5, 2},
    {27, -55, 12, 0.5, 2}, {18, -58, 13, 0.5, 2}, {10, -54, 13, 0.5, 2},
    {1, -56, 11, 0.5, 2}, {-6, -50, 10, 0.52, 2}, {-12, -44, 7, 0.54, 2},
    {12, -68, 7, 0.52, 2}, {26, -68, 7, 0.52, 2}, {6, -44, 9, 0.52, 2},
    {32, -46, 6, 0.52, 2},
    // Mare Imbrium with Sinus Iridum, open to the west.
    {31, -17, 14, 0.5, 1}, {34, -27, 9, 0.5, 1}, {43, -31.5, 4.5, 0.52, 1},
    {25, -27, 8, 0.5, 1}, {32, -6, 6.5, 0.5, 1}, {22, -36, 9, 0.5, 2}, {30, -39, 7, 0.5, 2},
    // Mare Frigoris: the long narrow belt across the north.
    {54, -46, 3.5, 0.62, 2}, {58, -33, 4, 0.6, 2}, {58.5, -18, 4, 0.6, 2},
    {57.5, -3, 4, 0.6, 2}, {57, 10, 4.5, 0.6, 2}, {58.5, 24, 4, 0.62, 2},
    {59.5, 38, 3.5, 0.64, 2},
    // Mare Serenitatis and Lacus Somniorum beside it.
    {28, 17.5, 10.5, 0.5, 1}, {37, 30, 4.5, 0.64, 2},
    // Mare Tranquillitatis, irregular, reaching to Nectaris and Fecunditatis.
    {9, 29, 9.5, 0.45, 0}, {14, 35, 6, 0.45, 0}, {3, 36, 7, 0.46, 0},
    {4, 22, 6, 0.47, 0}, {17, 27, 4, 0.47, 0}, {-4, 27, 4, 0.5, 0},
    {7, 42, 4, 0.48, 0},
    // Mare Crisium, isolated near the eastern limb.
    {17, 55.5, 7, 0.44, 0}, {17, 62, 7, 0.44, 0},
    // Mare Fecunditatis, long from north to south.
    {1, 49, 5, 0.52, 0}, {-5, 52, 7, 0.5, 0}, {-11, 51, 7, 0.5, 0},
    {-16, 55, 5, 0.52, 0}, {-4, 58, 4, 0.52, 0},
    // Mare Nectaris.
    {-15, 35, 5.5, 0.52, 1},
    // Mare Nubium with Mare Cognitum, open to Procellarum.
    {-19, -15, 7, 0.66, 2}, {-26, -19, 5.5, 0.66, 2}, {-15, -22, 6.5, 0.64, 2},
    {-21, -8, 4.5, 0.68, 2}, {-10, -24, 5, 0.6, 2}, {-30, -13, 3.5, 0.68, 2},
    // Mare Humorum.
    {-24.4, -38.6, 6.2, 0.5, 1},
    // Mare Insularum and Sinus Aestuum around Copernicus.
    {7, -31, 6, 0.58, 2}, {2, -26, 4.5, 0.6, 2}, {-3, -33, 5, 0.58, 2},
    {11.5, -8.5, 2.4, 0.66, 1}, {13, -11, 1.6, 0.7, 1},
    // Mare Vaporum and Sinus Medii in the middle of the disc.
    {14, 3, 2.6, 0.64, 1}, {11, 6.5, 2.2, 0.64, 1}, {16, 0.5, 1.8, 0.66, 1}, {13, 8.5, 1.6, 0.66, 1},
    {2.5, 1.5, 2.4, 0.84, 2}, {4, -2, 1.6, 0.84, 2}, {0, 4, 1.4, 0.86, 2},
    // Small seas near the eastern limb.
    {7, 69, 2.5, 0.52, 0}, {1, 65, 2.2, 0.55, 0}, {13, 86, 3.5, 0.56, 0},
    {-1.5, 87, 4, 0.55, 0}, {57, 81, 4, 0.56, 0}, {-40, 90, 4, 0.58, 0},
    {-46, 82, 3, 0.6, 0},
    // Dark-floored walled plains.
    {-5.2, -68.6, 2.7, 0.42, 1}, {-3.3, -74.6, 1.8, 0.5, 1}, {51.6, -9.4, 1.5, 0.47, 2},
};

// Craters placed by hand: the landmarks a person recognises along the
// terminator and at full moon.
struct NamedCrater {
    double lat, lon, diameterKm;
    double freshness;  // 0 old and soft .. 1 young, sharp and bright
    bool darkFloor;
};

constexpr NamedCrater kCraters[] = {
    {-43.3, -11.4, 86, 1.0, false},  // Tycho
    {9.6, -20.1, 96, 0.95, false},   // Copernicus
    {8.1, -38.0, 31, 0.9, false},    // Kepler
    {23.7, -47.4, 40, 1.0, false},   // Aristarchus
    {51.6, -9.4, 101, 0.2, true},    // Plato
    {-5.2, -68.6, 173, 0.1, true},   // Grimaldi
    {-58.4, -14.4, 231, 0.15, false}, // Clavius
    {-9.3, -1.9, 153, 0.1, false},   // Ptolemaeus
    {-13.4, -2.8, 108, 0.2, false},  // Alphonsus
    {-18.2, -1.9, 97, 0.35, false},  // Arzachel
    {-11.2, 4.0, 136, 0.15, false},  // Albategnius
    {-5.1, 5.2, 138, 0.05, false},   // Hipparchus
    {-11.4, 26.4, 98, 0.6, false},   // Theophilus
    {-13.2, 24.0, 98, 0.25, false},  // Cyrillus
    {-18.1, 23.4, 99, 0.15, false},  // Catharina
    {-8.9, 61.1, 127, 0.55, false},  // Langrenus
    {-25.1, 60.4, 177, 0.3, false},  // Petavius
    {14.5, -11.3, 58, 0.4, false},   // Eratosthenes
    {29.7, -4.0, 81, 0.2, false},    // Archimedes
    {50.2, 17.4, 87, 0.5, false},    // Aristoteles
    {44.3, 16.3, 67, 0.45, false},   // Eudoxus
    {31.8, 29.9, 95, 0.1, false},    // Posidonius
    {-17.6, -40.1, 110, 0.2, false}, // Gassendi
    {-44.3, -54.6, 206, 0.1, false}, // Schickard
    {-50.5, -6.3, 194, 0.1, false},  // Maginus
    {-49.5, -21.7, 157, 0.2, false}, // Longomontanus
    {-41.1, 6.0, 126, 0.15, false},  // Stöfler
    {-41.8, 14.0, 114, 0.2, false},  // Maurolycus
    {-33.1, 1.0, 134, 0.15, false},  // Walther
    {-25.5, -2.3, 118, 0.1, false},  // Purbach
    {-20.7, -22.2, 61, 0.6, false},  // Bullialdus
    {16.1, 46.8, 28, 1.0, false},    // Proclus
    {16.3, 16.0, 27, 0.9, false},    // Menelaus
    {14.5, 9.1, 39, 0.7, false},     // Manilius
    {26.7, -13.1, 33, 0.6, false},   // Timocharis
    {2.2, -67.6, 115, 0.1, false},   // Hevelius
    {-3.3, -74.6, 139, 0.1, true},   // Riccioli
    {-36.0, 60.6, 135, 0.15, false}, // Furnerius
    {-32.5, 54.2, 74, 0.85, false},  // Stevinus
    {-29.4, -16.8, 62, 0.25, false}, // Pitatus
    {-36.2, -2.0, 88, 0.2, false},   // Regiomontanus-like walled plain
    {-21.6, 45.1, 33, 0.5, false},   // Piccolomini-side crater
};

// Young craters whose bright rays cross the disc at full moon.
struct RaySystem {
    double lat, lon, craterKm;
    double reachKm;
    int rays;
    double rayWidthKm;
    double nimbus;  // brightness of the halo right around the crater
    double intensity;
    uint64_t seed;
};

constexpr RaySystem kRaySystems[] = {
    {-43.3, -11.4, 86, 1800, 26, 32, 0.5, 0.5, 11},  // Tycho
    {9.6, -20.1, 96, 850, 40, 22, 0.6, 0.4, 12},     // Copernicus
    {8.1, -38.0, 31, 400, 20, 14, 0.6, 0.38, 13},    // Kepler
    {23.7, -47.4, 40, 280, 14, 12, 0.9, 0.4, 14},    // Aristarchus
    {16.1, 46.8, 28, 330, 9, 14, 0.6, 0.3, 15},      // Proclus
    {-32.5, 54.2, 74, 420, 10, 16, 0.4, 0.22, 16},   // Stevinus and Furnerius A
    {-24.7, -65.3, 87, 300, 9, 14, 0.3, 0.18, 17},   // Byrgius A
    {73.0, -5.0, 50, 500, 10, 18, 0.3, 0.2, 18},     // Anaxagoras
};

struct MareField {
    double factor;      // albedo relative to the highlands
    double membership;  // 0 highland .. 1 mare
    int tint;
};

// The maria merge like drops: every blob adds a bell of weight 1/2 at its
// radius, and where the sum passes 1/2 the ground is mare. The point is
// shifted by a noise field first, so the shores wind and lobe as real ones do.
class MareMap {
public:
    MareMap() : warpX_(611), warpY_(612), warpZ_(613), shore_(614), tone_(615) {
        for (const MareBlob& b : kMaria) {
            const double r = b.radiusDeg * kDeg;
            blobs_.push_back({FromLatLon(b.lat, b.lon), 1.0 / (r * r), std::cos(std::min(1.8 * r, kPi)),
                              b.tone, b.tint});
        }
    }

    MareField At(Vec3 p) const {
        const Vec3 w = 0.5 * p + Vec3{1.3, 2.1, 0.7};
        const Vec3 q = Normalized(p + 0.035 * Vec3{warpX_.Fbm(4.0 * w, 4), warpY_.Fbm(4.0 * w, 4),
                                                 warpZ_.Fbm(4.0 * w, 4)});
        double sum = 0, toneSum = 0, outside = 1;
        std::array<double, 3> tintWeight = {0, 0, 0};
        for (const Blob& b : blobs_) {
            const double cosd = Dot(q, b.c);
            if (cosd < b.cosCut) continue;
            const double d = std::acos(std::min(cosd, 1.0));
            const double x2 = d * d * b.invR2;
            const double g = std::exp(-0.6931 * x2 * (0.6 + 0.4 * x2));
            sum += g;
            outside *= 1.0 - g;
            toneSum += g * b.tone;
            tintWeight[static_cast<size_t>(b.tint)] += g;
        }
        const double field = (1.0 - outside) + 0.13 * shore_.Fbm(6.0 * p, 5) + 0.09 * shore_.Fbm(25.0 * p, 4, 0.6);
        MareField f{1.0, SmoothStep(0.34, 0.68, field), 2};
        if (sum > 0) {
            // Deep inside a sea the lava lies darker than near its shores.
            const double depth = SmoothStep(0.6, 1.0, field);
            const double mottle = 0.32 * tone_.Fbm(2.2 * p, 5) + 0.1 * tone_.Fbm(9.0 * p + Vec3{5, 5, 5}, 3);
            const double tone = toneSum / sum * (0.92 + mottle) * (1.05 - 0.12 * depth);
            f.factor = 1.0 - f.membership * (1.0 - tone);
            f.tint = static_cast<int>(std::max_element(tintWeight.begin(), tintWeight.end()) -
                                      tintWeight.begin());
        }
        return f;
    }

private:
    struct Blob {
        Vec3 c;
        double invR2, cosCut, tone;
        int tint;
    };
    std::vector<Blob> blobs_;
    Noise3 warpX_, warpY_, warpZ_, shore_, tone_;
};

const MareMap& Maria() {
    static const MareMap maria;
    return maria;
}

// Height of a crater's profile at u = distance / radius and its derivative,
// in units of the crater's radius.
struct Profile {
    double h, dh;
};

Profile CraterProfile(double u, double depth, double rim, double floorFrac, double peak) {
    if (u < 1.0) {
        double h = -depth, dh = 0;
        if (u > floorFrac) {
            const double t = (u - floorFrac) / (1 - floorFrac);
            h = -depth + (depth + rim) * t * t;
            dh = 2 * (depth + rim) * t / (1 - floorFrac);
        }
        if (peak > 0 && u < 0.18) {
            const double q = 1 - (u / 0.18) * (u / 0.18);
            h += peak * q * q;
            dh += peak * 2 * q * (-2 * u / (0.18 * 0.18));
        }
        return {h, dh};
    }
    const double e = std::exp(-(u - 1.0) / 0.3);
    return {rim * e, -rim * e / 0.3};
}

// Bearing of p seen from c, radians from north through east, and the angular
// distance between them.
void BearingAndDistance(Vec3 c, Vec3 north, Vec3 east, Vec3 p, double& bearing, double& dist) {
    const Vec3 t = p - Dot(p, c) * c;
    bearing = std::atan2(Dot(t, east), Dot(t, north));
    dist = AngleBetween(p, c);
}

void LocalFrame(Vec3 c, Vec3& north, Vec3& east) {
    north = Normalized(Vec3{0, 1, 0} - c.y * c);
    east = Cross(north, c);
}

} // namespace

double LitFraction(double level) { return (1.0 - std::cos(kPi * level)) / 2.0; }

double LevelForLitFraction(double k) { return std::acos(1.0 - 2.0 * Clamp01(k)) / kPi; }

MoonSurface::MoonSurface(const MoonView& view) : view_(view), n_(view.size * view.supersample) {
    samples_.assign(static_cast<size_t>(n_) * n_, Sample{});
    inside_.assign(static_cast<size_t>(n_) * n_, 0);
    BuildBase();
    StampCraters();
    StampRays();
}

MoonSurface::Sample* MoonSurface::At(int sx, int sy) {
    if (sx < 0 || sy < 0 || sx >= n_ || sy >= n_) return nullptr;
    const size_t i = static_cast<size_t>(sy) * n_ + sx;
    return inside_[i] ? &samples_[i] : nullptr;
}

void MoonSurface::BuildBase() {
    const Noise3 albedoNoise(101), detailNoise(202), mareNoise(404), relief(505);
    const double ss = view_.supersample, c = view_.size / 2.0, R = view_.radius;
    ForEachRow(n_, [&](int sy) {
        for (int sx = 0; sx < n_; ++sx) {
            const double x = ((sx + 0.5) / ss - c) / R, y = (c - (sy + 0.5) / ss) / R;
            const double r2 = x * x + y * y;
            if (r2 >= 1.0) continue;
            const size_t i = static_cast<size_t>(sy) * n_ + sx;
            inside_[i] = 1;
            const Vec3 p{x, y, std::sqrt(1.0 - r2)};
            Sample& s = samples_[i];
            s.px = static_cast<float>(p.x);
            s.py = static_cast<float>(p.y);
            s.pz = static_cast<float>(p.z);

            const MareField mare = Maria().At(p);
            // Highlands: bright, mottled, brightest in the cratered south.
            double high = 0.7 + 0.09 * albedoNoise.Fbm(2.5 * p, 6) + 0.05 * detailNoise.Fbm(5.0 * p, 5) +
                          0.03 * detailNoise.Fbm(18.0 * p + Vec3{3, 1, 2}, 3);
            high += 0.06 * SmoothStep(-0.1, -0.7, p.y);
            const double m = mare.membership;
            const double mareDetail = 0.12 * mareNoise.Fbm(7.0 * p, 4) + 0.06 * mareNoise.Fbm(30.0 * p, 3);
            double a = high * std::pow(mare.factor, 1.25) * (1.0 + m * mareDetail);
            a = std::max(a, 0.05);
            const auto& mt = kMareTints[static_cast<size_t>(mare.tint)];
            s.ar = static_cast<float>(a * Mix(kHighlandTint[0], mt[0], m));
            s.ag = static_cast<float>(a * Mix(kHighlandTint[1], mt[1], m));
            s.ab = static_cast<float>(a * Mix(kHighlandTint[2], mt[2], m));

            // Hummocky relief, rougher in the highlands than on the lava plains.
            const double amp = 0.0022 * (1.0 - 0.75 * m), f = 30.0, eps = 0.0004;
            auto h = [&](Vec3 q) { return amp * relief.Fbm(f * q, 4, 0.4); };
            const double h0 = h(p);
            Vec3 g{(h(p + Vec3{eps, 0, 0}) - h0) / eps, (h(p + Vec3{0, eps, 0}) - h0) / eps,
                   (h(p + Vec3{0, 0, eps}) - h0) / eps};
            g = g - Dot(g, p) * p;
            s.gx = static_cast<float>(g.x);
            s.gy = static_cast<float>(g.y);
            s.gz = static_cast<float>(g.z);
        }
    });
}

namespace {

struct Crater {
    Vec3 c;
    double r;  // angular radius
    double freshness;
    bool darkFloor;
};

// The named landmarks and, around them, the rest of the crater population:
// many small, few large (cumulative count falling with the square of the
// size), and far fewer on the young lava of the maria. The same for every
// picture size.
const std::vector<Crater>& Craters() {
    static const std::vector<Crater> craters = [] {
        std::vector<Crater> list;
        for (const NamedCrater& nc : kCraters)
            list.push_back({FromLatLon(nc.lat, nc.lon), nc.diameterKm / 2 / kMoonRadiusKm, nc.freshness,
                            nc.darkFloor});
        Rng rng(20240611);
        const double rMin = 5.0 / kMoonRadiusKm, rMax = 60.0 / kMoonRadiusKm;
        for (int i = 0; i < 14000; ++i) {
            const double z = rng.Uniform(-0.05, 1.0), phi = rng.Uniform(0, 2 * kPi);
            const double rho = std::sqrt(1 - z * z);
            const Vec3 c{rho * std::cos(phi), rho * std::sin(phi), z};
            double r = rMin / std::sqrt(1.0 - rng.Uniform() * (1.0 - (rMin / rMax) * (rMin / rMax)));
            const double keep = rng.Uniform(), fresh = rng.Uniform();
            const MareField mare = Maria().At(c);
            if (keep > 1.0 - 0.9 * mare.membership) continue;
            if (mare.membership > 0.5) r *= 0.6;
            list.push_back({c, r, fresh < 0.12 ? 0.7 + 0.3 * fresh / 0.12 : 0.4 * fresh, false});
        }
        return list;
    }();
    return craters;
}

} // namespace

void MoonSurface::StampCraters() {
    const double ss = view_.supersample, cpix = view_.size / 2.0, R = view_.radius;
    for (const Crater& cr : Craters()) {
        const double uMax = 2.6;
        const double cx = (cpix + cr.c.x * R) * ss, cy = (cpix - cr.c.y * R) * ss;
        const double ext = uMax * cr.r * R * ss + 2;
        const int x0 = static_cast<int>(std::floor(cx - ext)), x1 = static_cast<int>(std::ceil(cx + ext));
        const int y0 = static_cast<int>(std::floor(cy - ext)), y1 = static_cast<int>(std::ceil(cy + ext));
        // Younger craters are deeper and sharper; big ones have flat floors and
        // central peaks.
        const double sizeKm = cr.r * kMoonRadiusKm * 2;
        const double depth = Mix(0.10, 0.24, cr.freshness) * (sizeKm > 60 ? 0.75 : 1.0);
        const double rim = Mix(0.03, 0.07, cr.freshness);
        const double floorFrac = sizeKm > 25 ? std::min(0.55, 0.15 + sizeKm / 400) : 0.0;
        const double peak = sizeKm > 35 ? 0.06 * cr.freshness + 0.02 : 0.0;
        const double cosMax = std::cos(uMax * cr.r);
        for (int sy = std::max(y0, 0); sy <= std::min(y1, n_ - 1); ++sy) {
            for (int sx = std::max(x0, 0); sx <= std::min(x1, n_ - 1); ++sx) {
                Sample* s = At(sx, sy);
                if (!s) continue;
                const Vec3 p{s->px, s->py, s->pz};
                const double cosd = Dot(p, cr.c);
                if (cosd < cosMax) continue;
                const double d = std::acos(std::min(cosd, 1.0)), u = d / cr.r;
                const Profile pr = CraterProfile(u, depth, rim, floorFrac, peak);
                const Vec3 away = Normalized(cosd * p - cr.c);
                const double slope = pr.dh;  // height per radius per radius: dimensionless
                s->gx += static_cast<float>(slope * away.x);
                s->gy += static_cast<float>(slope * away.y);
                s->gz += static_cast<float>(slope * away.z);
                // Albedo: fresh craters are ringed by bright ejecta; dark-floored
                // ones hold mare lava.
                const double f2 = cr.freshness * cr.freshness;
                double k = 1.0 + 0.22 * f2 * std::exp(-std::max(0.0, u - 0.6) / 0.45);
                if (cr.darkFloor) k *= 1.0 - 0.42 * (1.0 - SmoothStep(0.75, 0.95, u));
                s->ar *= static_cast<float>(k);
                s->ag *= static_cast<float>(k);
                s->ab *= static_cast<float>(k);
            }
        }
    }
}

void MoonSurface::StampRays() {
    const double ss = view_.supersample, cpix = view_.size / 2.0, R = view_.radius;
    for (const RaySystem& sys : kRaySystems) {
        const Vec3 c = FromLatLon(sys.lat, sys.lon);
        Vec3 north, east;
        LocalFrame(c, north, east);
        const double rc = sys.craterKm / 2 / kMoonRadiusKm, reach = sys.reachKm / kMoonRadiusKm;
        struct Ray {
            double bearing, length, width, weight;
            uint32_t seed;
        };
        Rng rng(sys.seed);
        std::vector<Ray> rays;
        for (int i = 0; i < sys.rays; ++i) {
            const double len = reach * rng.Uniform(0.35, 1.0);
            rays.push_back({rng.Uniform(-kPi, kPi), len, sys.rayWidthKm / kMoonRadiusKm * rng.Uniform(0.5, 1.2),
                            rng.Uniform(0.3, 1.0), static_cast<uint32_t>(rng.Next())});
        }
        const Noise3 clump(static_cast<uint32_t>(sys.seed * 7919));
        const double cx = (cpix + c.x * R) * ss, cy = (cpix - c.y * R) * ss;
        const double ext = reach * R * ss + 2;
        const double cosReach = std::cos(reach);
        for (int sy = std::max(0, static_cast<int>(cy - ext)); sy <= std::min(n_ - 1, static_cast<int>(cy + ext)); ++sy) {
            for (int sx = std::max(0, static_cast<int>(cx - ext)); sx <= std::min(n_ - 1, static_cast<int>(cx + ext)); ++sx) {
                Sample* s = At(sx, sy);
                if (!s) continue;
                const Vec3 p{s->px, s->py, s->pz};
                if (Dot(p, c) < cosReach) continue;
                double bearing, d;
                BearingAndDistance(c, north, east, p, bearing, d);
                const double u = d / rc;
                // The bright nimbus right around the crater.
                double v = sys.nimbus * std::exp(-std::max(0.0, u - 1.0) / 1.5) * SmoothStep(0.6, 1.1, u);
                for (const Ray& ray : rays) {
                    double db = bearing - ray.bearing;
                    if (db > kPi) db -= 2 * kPi;
                    if (db < -kPi) db += 2 * kPi;
                    if (std::abs(db) > kPi / 2) continue;
                    const double along = d / ray.length;
                    if (along >= 1.0) continue;
                    const double cross = std::sin(d) * std::sin(db);
                    const double w = ray.width * (1.0 + 1.5 * along);
                    const double q = cross / w;
                    if (q * q > 16) continue;
                    const double fade = std::pow(1 - along, 1.5) * SmoothStep(1.0, 2.5, u);
                    const double streak = Clamp01(
                        0.5 + 0.8 * clump(d * 40.0, static_cast<double>(ray.seed % 1000), 0.5 + cross * 80.0));
                    v += ray.weight * std::exp(-q * q) * fade * streak;
                }
                s->ray += static_cast<float>(sys.intensity * std::min(v, 1.6));
            }
        }
    }
}

LinearImage MoonSurface::Render(const Sunlight& sun, double lunarLambert) const {
    const double elong = kPi * Clamp01(sun.level);
    const Vec3 toSun{(sun.waxing ? 1.0 : -1.0) * std::sin(elong), 0.0, -std::cos(elong)};
    const int ss = view_.supersample, size = view_.size;
    const double exposure = 0.94;
    // Near full moon the Sun stands behind us and the shadows hide behind the
    // relief that casts them: the relief fades, only the albedo remains.
    const double phaseAngle = kPi - elong;
    const double bump = 0.1 + 0.9 * SmoothStep(0.05, 1.2, phaseAngle);

    LinearImage out;
    out.size = size;
    const size_t count = static_cast<size_t>(size) * size;
    out.r.assign(count, 0);
    out.g.assign(count, 0);
    out.b.assign(count, 0);
    out.coverage.assign(count, 0);
    out.sunlit.assign(count, 0);
    const double perSample = 1.0 / (ss * ss);

    for (int sy = 0; sy < n_; ++sy) {
        for (int sx = 0; sx < n_; ++sx) {
            const size_t i = static_cast<size_t>(sy) * n_ + sx;
            if (!inside_[i]) continue;
            const Sample& s = samples_[i];
            const Vec3 p{s.px, s.py, s.pz};
            const Vec3 n = Normalized(p - bump * Vec3{s.gx, s.gy, s.gz});
            const double mu0 = Dot(n, toSun), mu0g = Dot(p, toSun);
            const double mu = std::max(p.z, 0.04);
            // Light falls off gently across the terminator: the Sun is a disc,
            // not a point, and the relief catches it a little beyond.
            const double lit = SmoothStep(-0.006, 0.014, mu0) * SmoothStep(-0.06, -0.004, mu0g);
            const double m0 = std::max(mu0, 0.0);
            const double ls = std::min(2.0 * m0 / (m0 + mu), 1.3);
            const double photometric = (1 - lunarLambert) * m0 + lunarLambert * ls;
            const double rayVis = SmoothStep(0.02, 0.5, mu0g);
            const double sunPart = exposure * photometric * lit;
            const double ray = 0.6 * s.ray * rayVis;
            const double earth = sun.earthshine * (0.35 + 0.65 * mu) * (1.0 - lit);
            const double kr = (s.ar + ray) * sunPart + s.ar * earth;
            const double kg = (s.ag + ray * 0.99) * sunPart + s.ag * earth;
            const double kb = (s.ab + ray * 0.97) * sunPart + s.ab * earth;
            const size_t o = static_cast<size_t>(sy / ss) * size + static_cast<size_t>(sx / ss);
            out.r[o] += static_cast<float>(kr * perSample);
            out.g[o] += static_cast<float>(kg * perSample);
            out.b[o] += static_cast<float>(kb * perSample);
            out.coverage[o] += static_cast<float>(perSample);
            out.sunlit[o] += static_cast<float>(lit * perSample);
        }
    }
    return out;
}

uint8_t ToneMap(double linear) {
    // A gentle film-like curve: a little lift in the shadows, soft shoulder.
    const double v = Clamp01(linear);
    const double t = std::pow(v, 1.0 / 1.35);
    return static_cast<uint8_t>(std::lround(255.0 * Clamp01(t)));
}

QImage ToOpaquePicture(const LinearImage& image) {
    QImage out(image.size, image.size, QImage::Format_RGB888);
    for (int y = 0; y < image.size; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.size; ++x) {
            const size_t i = static_cast<size_t>(y) * image.size + x;
            line[3 * x + 0] = ToneMap(image.r[i]);
            line[3 * x + 1] = ToneMap(image.g[i]);
            line[3 * x + 2] = ToneMap(image.b[i]);
        }
    }
    return out;
}

} // namespace assetgen
