// The Moon as seen from the Earth's northern hemisphere: north up, the maria
// and craters where they lie on the near side, lit by the Sun from the right
// while the Moon waxes and from the left while it wanes.
//
// A MoonSurface is built once per picture geometry (size, disc radius,
// supersampling): it holds, for every sample of the disc, the point on the
// sphere, the albedo, the slope of the relief and the brightness of the ray
// systems. Rendering a phase then only shades those samples, so the 28 phase
// pictures cost little more than one.
#pragma once

#include "Math.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace assetgen {

struct MoonView {
    int size = 300;         // picture width and height in pixels
    double radius = 144;    // disc radius in pixels; the disc is centred
    int supersample = 3;    // samples per pixel along each axis
};

// Where the Sun stands, as the program's phase level: 0 is new moon, 1 full
// moon, linear in the Moon's elongation (level 0.5 is a quarter).
struct Sunlight {
    double level = 1.0;
    bool waxing = true;       // lit from the right
    double earthshine = 0.0;  // brightness of the night side relative to the day side
};

// Lit fraction of the disc for a phase level: (1 + cos i) / 2 with the phase
// angle i = 180° - 180° x level.
double LitFraction(double level);
// The phase level whose lit fraction is k (inverse of LitFraction).
double LevelForLitFraction(double k);

// A rendered picture in linear light, premultiplied by the disc's coverage.
struct LinearImage {
    int size = 0;
    std::vector<float> r, g, b;
    std::vector<float> coverage;  // 0 outside the disc, 1 inside, fractional at the limb
    std::vector<float> sunlit;    // share of the pixel's disc area that the Sun lights
};

class MoonSurface {
public:
    explicit MoonSurface(const MoonView& view);

    // lunarLambert mixes Lambert's law (0) with Lommel-Seeliger's (1), which
    // keeps the lit surface bright up to the terminator; the real Moon is
    // between the two.
    LinearImage Render(const Sunlight& sun, double lunarLambert = 0.55) const;
    const MoonView& View() const { return view_; }

private:
    struct Sample {
        float px, py, pz;  // point on the unit sphere (x east, y north, z toward us)
        float gx, gy, gz;  // slope of the relief, a tangent vector
        float ar, ag, ab;  // albedo
        float ray;         // brightness of the ray systems
    };

    void BuildBase();
    void StampCraters();
    void StampRays();
    Sample* At(int sx, int sy);

    MoonView view_;
    int n_ = 0;  // samples per side
    std::vector<Sample> samples_;
    std::vector<uint8_t> inside_;
};

// Display value 0..255 of a linear brightness.
uint8_t ToneMap(double linear);

// A 24-bit picture of the rendered Moon on black.
QImage ToOpaquePicture(const LinearImage& image);

} // namespace assetgen
