// Which phase each of the 28 phase pictures shows.
#pragma once

namespace assetgen {

struct PicturePhase {
    double level;  // phase level the picture shows, 0 new .. 1 full
    bool waxing;   // lit from the right
};

// The phase shown by picture 1 ... 28 (index picture - 1). Each picture shows
// the middle of the range of phase levels for which the window picks its
// slot, quarters and full moon exactly; pictures that only the animation
// passes through lie between their neighbours.
PicturePhase PhaseOfPicture(int picture);

// The phase level the window shows in a slot (1 ... 31).
double LevelOfSlot(int slot);
bool SlotIsWaxing(int slot);

} // namespace assetgen
