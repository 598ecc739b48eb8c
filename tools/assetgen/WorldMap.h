// The world map of the location panel: 360 x 180 pixels, one per degree.
// Column x shows longitude 180 - x degrees west (column 180 is Greenwich),
// row y latitude 90 - y degrees north.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

// Land share of each 1° x 1° cell, 0 sea .. 255 land, from an 8-bit binary
// PGM of 360 x 180 whose cell x covers longitudes -180 + x to -179 + x east
// and row y latitudes 89 - y to 90 - y north. Throws on a malformed file.
std::vector<uint8_t> ReadLandRaster(const QString& path);

// The map picture. Every pixel is centred on its whole degree (pixel x shows
// longitude x - 180 east exactly), so the raster is sampled half a cell over.
QImage RenderWorldMap(const std::vector<uint8_t>& land);

} // namespace assetgen
