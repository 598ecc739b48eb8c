// A tiny bitmap font for the map's labels: digits, + and -, and the letters
// N, S, V and Ö of the program's hemisphere names, five pixels high. Drawn
// pixel by pixel, so the labels never depend on the fonts of the machine.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace assetgen {

// Width in pixels of `text` with one blank column between glyphs.
int PixelTextWidth(const QString& text);

// Draws `text` with its top-left corner at (x, y); Ö's dots go in row y - 1.
void DrawPixelText(QImage& image, int x, int y, const QString& text, QColor color);

} // namespace assetgen
