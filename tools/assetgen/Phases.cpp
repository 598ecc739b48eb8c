#include "Phases.h"

#include "assets/Assets.h"

#include <array>
#include <stdexcept>

namespace assetgen {

namespace {

// Phase level per slot, index = slot. The window picks slot 2 ... 12 and
// 22 ... 31 from steps of 0.0792 in the phase level (slot 2 and 31 share the
// thin crescents below 0.0792), 14 and 15 up to 0.9295, 16 and 17 beyond; the
// levels here are the middles of those steps.
constexpr std::array<double, 32> kSlotLevel = {
    0.0,                                                  // (no slot 0)
    0.0,    0.045,  0.0646, 0.1188, 0.198, 0.2772, 0.3564, 0.4356,  // slots 1 ... 8
    0.5,    0.594,  0.6732, 0.7524, 0.81,  0.87,   0.87,   1.0,     // slots 9 ... 16
    1.0,    0.90,   0.90,   0.865,  0.83,  0.7524, 0.6732, 0.594,   // slots 17 ... 24
    0.5,    0.4356, 0.3564, 0.2772, 0.198, 0.1188, 0.057,           // slots 25 ... 31
};

} // namespace

double LevelOfSlot(int slot) { return kSlotLevel.at(static_cast<size_t>(slot)); }

bool SlotIsWaxing(int slot) { return slot >= 2 && slot <= 16; }

PicturePhase PhaseOfPicture(int picture) {
    for (int slot = 1; slot <= orbelin::assets::kPhaseSlotCount; ++slot)
        if (orbelin::assets::kPictureOfSlot[static_cast<size_t>(slot)] == picture)
            return {LevelOfSlot(slot), SlotIsWaxing(slot)};
    throw std::out_of_range("no slot shows this picture");
}

} // namespace assetgen
