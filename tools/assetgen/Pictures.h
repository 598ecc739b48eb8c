// The window's background and its small fixed pictures.
#pragma once

#include <QImage>

namespace assetgen {

// 800 x 480, 24-bit: a night sky, dark at the upper left and lighter toward
// the lower right; along the right edge (x >= 680) a lighter column whose
// parts follow the texts standing on them: light behind the command buttons,
// night blue behind the Moon's white times and values, daylight behind the
// Sun's black times, and dark again under the credit line.
QImage RenderBackground();

QImage RenderMarker();             // 4 x 4: black 2 x 2 centre, white ring, clear corners
QImage RenderRay(bool horizontal); // 5 x 2 or 2 x 5, white
QImage RenderCrossHair(bool horizontal); // 360 x 1 or 1 x 180, white
QImage RenderWeekStartMark();      // 10 x 7, a white ≈ on clear ground
QImage RenderBracket(int width, int height);  // a slim white brace, opening left
QImage RenderHandCursor();         // 32 x 32, black outline, white fill, clear ground

} // namespace assetgen
