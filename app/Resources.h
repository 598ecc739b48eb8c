// How the window loads its pictures. The pictures are named in assets/Assets.h
// (orbelin::assets::kBackground, PhasePicture(n), ...). A picture that is not
// among the embedded resources comes back null, and the widget that shows it
// stays empty.
#pragma once

#include "assets/Assets.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace orbelin::resources {

// The phase picture (ImageN) that shows slot 1 .. 31; three pictures serve two slots.
int PictureOfSlot(int slot);

// The picture under a name, decoded now, or a null pixmap when there is none.
// Each call decodes anew: a holder keeps the one copy it was given.
QPixmap Load(const QString& name);

// An icon of the picture under a name that decodes it only when the icon is
// first drawn or asked for its pixels, and then once for all its copies: of the
// 28 phase icons one at a time is shown. Null when there is no such picture.
QIcon IconOf(const QString& name);

// How many times the picture under a name has been decoded since the start.
int TimesDecoded(const QString& name);

} // namespace orbelin::resources
