// One picture of every asset for people to look at: the 31 phase slots in
// order, the icons enlarged on dark and light panels, the map and the
// background with the window's texts in their places.
#pragma once

#include <QImage>
#include <QString>

#include <map>

namespace assetgen {

// `assets` maps each resource's file name (e.g. "phase/01.png") to its image.
QImage RenderContactSheet(const std::map<QString, QImage>& assets);

} // namespace assetgen
