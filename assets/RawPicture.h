// The head of a picture in the program's fast form (see RawPicture.cpp): the
// pixels follow it, width x height 32-bit words, rows without gaps: 0xffRRGGBB
// for an opaque picture (kRawMagic), premultiplied 0xAARRGGBB for one with
// transparency (kRawAlphaMagic).
#pragma once

#include <cstdint>

namespace orbelin::assets {

inline constexpr char kRawMagic[8] = {'O', 'R', 'B', 'R', 'G', 'B', '3', '2'};
inline constexpr char kRawAlphaMagic[8] = {'O', 'R', 'B', 'A', 'R', 'G', 'B', 'P'};

struct TRawHead {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
};
static_assert(sizeof(TRawHead) == 16);

} // namespace orbelin::assets
