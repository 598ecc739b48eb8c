// Small numeric helpers shared by the asset generators: 3-vectors, a seeded
// random source and gradient noise. Everything here is deterministic: the same
// seed gives the same numbers on every run, which keeps the PNGs byte-identical.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180.0;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(Vec3 a) {
    const double l = Length(a);
    return l > 0 ? (1.0 / l) * a : a;
}

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
inline double SmoothStep(double e0, double e1, double v) {
    const double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A point on the unit sphere from selenographic (or geographic) latitude and
// longitude in degrees: x toward east (right on the disc), y toward north (up),
// z toward the viewer at latitude 0, longitude 0.
inline Vec3 FromLatLon(double latDeg, double lonDeg) {
    const double la = latDeg * kDeg, lo = lonDeg * kDeg;
    return {std::cos(la) * std::sin(lo), std::sin(la), std::cos(la) * std::cos(lo)};
}

// Angle in radians between two unit vectors.
inline double AngleBetween(Vec3 a, Vec3 b) { return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)); }

// 32-bit integer hash with good avalanche (lowbias32).
inline uint32_t Hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// SplitMix64: a small, fast, well-mixed sequence; our own uniform conversion so
// no library distribution (whose algorithm the standard leaves open) is involved.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint64_t state_;
};

// Gradient noise in three dimensions (Perlin's improved noise with a hashed
// lattice), roughly in [-1, 1], smooth, zero at lattice points.
class Noise3 {
public:
    explicit Noise3(uint32_t seed) : seed_(seed) {}

    double operator()(double x, double y, double z) const {
        const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
        const double dx = x - fx, dy = y - fy, dz = z - fz;
        const double u = Fade(dx), v = Fade(dy), w = Fade(dz);
        auto g = [&](int cx, int cy, int cz, double px, double py, double pz) {
            return Grad(Corner(ix + cx, iy + cy, iz + cz), px, py, pz);
        };
        const double x00 = Mix(g(0, 0, 0, dx, dy, dz), g(1, 0, 0, dx - 1, dy, dz), u);
        const double x10 = Mix(g(0, 1, 0, dx, dy - 1, dz), g(1, 1, 0, dx - 1, dy - 1, dz), u);
        const double x01 = Mix(g(0, 0, 1, dx, dy, dz - 1), g(1, 0, 1, dx - 1, dy, dz - 1), u);
        const double x11 =
            Mix(g(0, 1, 1, dx, dy - 1, dz - 1), g(1, 1, 1, dx - 1, dy - 1, dz - 1), u);
        return Mix(Mix(x00, x10, v), Mix(x01, x11, v), w);
    }
    double operator()(Vec3 p) const { return (*this)(p.x, p.y, p.z); }

    // Fractal sum of octaves, each twice the frequency and `gain` the weight of
    // the one before; normalised so the result stays roughly in [-1, 1].
    double Fbm(Vec3 p, int octaves, double gain = 0.5) const {
        double sum = 0, weight = 1, norm = 0, f = 1;
        for (int i = 0; i < octaves; ++i) {
            sum += weight * (*this)(f * p.x + 17.1 * i, f * p.y - 3.7 * i, f * p.z + 9.3 * i);
            norm += weight;
            weight *= gain;
            f *= 2.0;
        }
        return sum / norm * 1.6;
    }

private:
    static double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    uint32_t Corner(int x, int y, int z) const {
        return Hash32(static_cast<uint32_t>(x) * 0x8da6b343U ^ static_cast<uint32_t>(y) * 0xd8163841U ^
                      static_cast<uint32_t>(z) * 0xcb1ab31fU ^ seed_);
    }
    static double Grad(uint32_t h, double x, double y, double z) {
        switch (h % 12) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x + z;
        case 5: return -x + z;
        case 6: return x - z;
        case 7: return -x - z;
        case 8: return y + z;
        case 9: return -y + z;
        case 10: return y - z;
        default: return -y - z;
        }
    }
    uint32_t seed_;
};

} // namespace assetgen

#include <thread>
#include <vector>

namespace assetgen {

// Runs body(row) for every row in [0, rows) on up to four threads. Each row is
// computed by exactly one thread and rows do not share results, so the
// outcome is the same as a plain loop, bit for bit.
template <typename Body>
void ForEachRow(int rows, const Body& body) {
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int row = t; row < rows; row += threads) body(row);
        });
    for (std::thread& th : pool) th.join();
}

} // namespace assetgen
