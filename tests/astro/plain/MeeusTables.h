// The periodic-term tables of Meeus, "Astronomical Algorithms" (2nd ed.) that
// the engine sums, in the book's row order. Internal to the engine; the tests
// compare them with the reference transcriptions.
#pragma once

#include <array>
#include <cstdint>

namespace PlainTimeFunc::tables {

struct TNutationRow {
    std::int8_t D, M, Mp, F, Omega; // multiples of the fundamental arguments
    std::int32_t S0, S1, C0, C1;    // 0.0001"; S1 and C1 are the book's T coefficients x 10
};

struct TLunarArgument {
    std::int8_t D, M, Mp, F; // multiples of D, M, M', F
};

struct TSeasonArgument {
    long double B; // degrees
    long double C; // degrees per Julian century
};

extern const std::array<TNutationRow, 31> kNutation; // Table 22.A, rows 1-31

extern const std::array<TLunarArgument, 60> kMoonLongitudeArgs; // Table 47.A
extern const std::array<std::int32_t, 60> kMoonSigmaL;          // 47.A, 0.000001 degree
extern const std::array<std::int32_t, 60> kMoonSigmaR;          // 47.A, 0.001 km
extern const std::array<TLunarArgument, 60> kMoonLatitudeArgs;  // Table 47.B
extern const std::array<std::int32_t, 60> kMoonSigmaB;          // 47.B, 0.000001 degree

// Rows in the book's order: March equinox, June solstice, September equinox,
// December solstice; c0..c4.
extern const std::array<std::array<long double, 5>, 4> kSeasonMeanA; // Table 27.A
extern const std::array<std::array<long double, 5>, 4> kSeasonMeanB; // Table 27.B
extern const std::array<std::int32_t, 24> kSeasonA;                  // Table 27.C, A
extern const std::array<TSeasonArgument, 24> kSeasonBC;              // Table 27.C, B and C

} // namespace PlainTimeFunc::tables
