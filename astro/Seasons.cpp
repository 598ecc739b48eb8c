// The instants of the equinoxes and solstices.
// Meeus, "Astronomical Algorithms", chapter 27 (Tables 27.A, 27.B, 27.C).

#include "astro/Constants.h"
#include "astro/MeeusTables.h"
#include "astro/TimeFunc.h"

#include <array>
#include <cstddef>

namespace TimeFunc {

using namespace detail;

namespace {

// The row of Tables 27.A and 27.B (book order: March, June, September,
// December) for each season; -1 for a value outside the enumeration.
int MeanInstantRow(TSeason season) {
    switch (season) {
    case Spring:
        return 0;
    case Summer:
        return 1;
    case Autumn:
        return 2;
    case Winter:
        return 3;
    default:
        return -1;
    }
}

long double MeanInstant(const std::array<long double, 5>& c, long double y) {
    return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
}

} // namespace

long double SeasonJDE(int year, TSeason season) {
    if (year < -1000 || year > 3000) throw E_OutOfAlgorithRange("Out of range of the algorithm");

    const bool early = year <= 999;
    const long double y = early ? static_cast<long double>(year) * 0.001L
                                : static_cast<long double>(year - 2000) * 0.001L;
    const auto& table = early ? tables::kSeasonMeanA : tables::kSeasonMeanB;
    const int row = MeanInstantRow(season);
    if (row < 0) return 0.0L;
    const long double jde0 = MeanInstant(table[static_cast<std::size_t>(row)], y);

    const long double t = (jde0 - kJ2000) * kInv36525;
    const long double w = 35999.373L * t - 2.47L;
    const long double dLambda = 1.0L + 0.0334L * CosD(w) + 0.0007L * CosD(2.0L * w);
    long double s = 0.0L;
    for (std::size_t i = 0; i < tables::kSeasonA.size(); ++i)
        s += tables::kSeasonA[i] * CosD(tables::kSeasonBC[i].B + tables::kSeasonBC[i].C * t);
    return jde0 + 0.00001L * s / dLambda;
}

TDateTime CalcSeasonStartUT(int year, TSeason season) {
    const long double jde = SeasonJDE(year, season);
    const TDateTime td = JulianToDateTime(jde);
    return td == 0.0 ? 0.0 : UniversalTime(TDynamicalTime{td});
}

TDateTime CalcSeasonStart(int year, TSeason season) {
    return UniversalToLocal(CalcSeasonStartUT(year, season));
}

} // namespace TimeFunc
