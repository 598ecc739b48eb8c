#include "Icons.h"

namespace assetgen {

QImage RenderIcon(const MoonSurface& surface, const Sunlight& sun, const IconStyle& style) {
    const LinearImage lit = surface.Render(sun, style.lunarLambert);
    const int size = lit.size;
    const double c = size / 2.0, R = surface.View().radius;
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const size_t i = static_cast<size_t>(y) * size + x;
            const double cov = lit.coverage[i];
            if (cov <= 0) continue;
            const double night = Clamp01(1.0 - lit.sunlit[i] / cov);
            // Distance of the pixel centre from the limb, for the rim.
            const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
            const double ring = Clamp01(1.0 - std::abs(r - (R - style.rimWidth / 2)) / style.rimWidth);
            const double rim = ring * night;
            // The lit limb is shaded a little, so a bright disc keeps its edge on a light panel.
            const double dayEdge = 1.0 - 0.25 * ring * (1.0 - night);
            auto channel = [&](float v, int nightValue, int rimValue) {
                const double day = ToneMap(style.brightness * v / cov) * dayEdge;
                const double base = day + nightValue * night * (1.0 - day / 255.0);
                return static_cast<int>(std::lround(std::min(255.0, Mix(base, rimValue, rim))));
            };
            line[x] = qRgba(channel(lit.r[i], style.night.red(), style.rim.red()),
                            channel(lit.g[i], style.night.green(), style.rim.green()),
                            channel(lit.b[i], style.night.blue(), style.rim.blue()),
                            static_cast<int>(std::lround(255.0 * Clamp01(cov))));
        }
    }
    return out;
}

// Small icons take the flatter photometric law so that a crescent a few
// pixels wide is not lost in the dim band along the terminator.
IconStyle TrayIconStyle() { return {QColor(34, 37, 48), QColor(150, 156, 172), 1.0, 1.3, 1.0}; }

IconStyle PhaseDateIconStyle() { return {QColor(30, 33, 44), QColor(128, 134, 150), 1.2, 1.15, 0.85}; }

IconStyle ProgramIconStyle(int size) {
    return {QColor(26, 30, 44), QColor(120, 128, 150), std::max(1.0, size / 40.0), 1.1, size > 64 ? 0.6 : 1.0};
}

double TrayLitFraction(double k) {
    const double q = 1.0 - k;
    return k + 0.18 * q * q * q * q;
}

} // namespace assetgen
