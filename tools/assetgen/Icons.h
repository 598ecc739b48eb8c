// Small Moon pictures with transparent corners: the 16 x 16 tray icons, the
// 30 x 30 phase-date icons and the program icon. The unlit part of the disc
// is a dark grey with a thin lighter rim, so the disc stays readable on light
// and on dark panels alike.
#pragma once

#include "Moon.h"

#include <QColor>
#include <QImage>

namespace assetgen {

struct IconStyle {
    QColor night;       // the unlit disc
    QColor rim;         // thin outline of the unlit limb
    double rimWidth;    // pixels
    double brightness;  // multiplies the sunlit surface before tone mapping
    double lunarLambert; // photometric law, see MoonSurface::Render
};

// The Moon of `surface` lit as `sun`, on a transparent background.
QImage RenderIcon(const MoonSurface& surface, const Sunlight& sun, const IconStyle& style);

IconStyle TrayIconStyle();
IconStyle PhaseDateIconStyle();
IconStyle ProgramIconStyle(int size);

// The lit fraction a tray icon shows for a picture's lit fraction k: thin
// crescents are drawn a little fuller so that they still show at 16 pixels.
double TrayLitFraction(double k);

} // namespace assetgen
