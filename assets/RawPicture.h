// The head of a picture in the program's fast form (see RawPicture.cpp): the
// pixels follow it, width x height 32-bit 0xffRRGGBB words, rows without gaps.
#pragma once

#include <cstdint>

namespace orbelin::assets {

inline constexpr char kRawMagic[8] = {'O', 'R', 'B', 'R', 'G', 'B', '3', '2'};

struct TRawHead {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
};
static_assert(sizeof(TRawHead) == 16);

} // namespace orbelin::assets
