// The Moon's apparent position and distance, its phase angle and illuminated
// fraction. Meeus, "Astronomical Algorithms", chapters 47 and 48.
//
// The 120 rows of Tables 47.A and 47.B and the additive terms come from eight
// sines and cosines (D, M, M', F, A1, A2, A3, L') by angle addition
// (PeriodicTerms.h), summed in double; the mean arguments and their
// reduction, L' plus the sums, and the frames stay in long double.

#include "astro/Constants.h"
#include "astro/MeeusTables.h"
#include "astro/MyMath.h"
#include "astro/PeriodicTerms.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <cstddef>

namespace TimeFunc {

using namespace detail;

namespace {

constexpr long double kInv545868 = 1.0L / 545868.0L;
constexpr long double kInv113065000 = 1.0L / 113065000.0L;
constexpr long double kInv24490000 = 1.0L / 24490000.0L;
constexpr long double kInv69699 = 1.0L / 69699.0L;
constexpr long double kInv14712000 = 1.0L / 14712000.0L;
constexpr long double kInv3526000 = 1.0L / 3526000.0L;
constexpr long double kInv863310000 = 1.0L / 863310000.0L;
constexpr long double kInv538841 = 1.0L / 538841.0L;
constexpr long double kInv65194000 = 1.0L / 65194000.0L;

// The mean arguments of chapter 47 at one instant: L' as it is, D, M, M', F
// with the sines and cosines of their multiples, and the eccentricity factors.
struct TLunarArguments {
    long double Lp; // degrees, unreduced
    TMultiples D, M, Mp, F;
    double E[3]; // the eccentricity factor of a term with |m| = 0, 1, 2: 1, E, E^2

    explicit TLunarArguments(long double t)
        : Lp(218.3164591L +
             t * (481267.88134236L + t * (-0.0013268L + t * (kInv538841 - t * kInv65194000)))),
          D(297.8502042L +
            t * (445267.1115168L + t * (-0.00163L + t * (kInv545868 - t * kInv113065000)))),
          M(357.5291092L + t * (35999.0502909L + t * (-0.0001536L + t * kInv24490000))),
          Mp(134.9634114L +
             t * (477198.8676313L + t * (0.008997L + t * (kInv69699 - t * kInv14712000)))),
          F(93.2720993L +
            t * (483202.0175273L + t * (-0.0034029L + t * (-kInv3526000 + t * kInv863310000)))) {
        const long double e = 1.0L + t * (-0.002516L + t * -0.0000074L);
        E[0] = 1.0;
        E[1] = static_cast<double>(e);
        E[2] = static_cast<double>(e * e);
    }

    // The cosine and sine of a row's argument a.D D + a.M M + a.Mp M' + a.F F.
    void Row(const tables::TLunarArgument& a, double& c, double& s) const {
        c = D.Cos[a.D + 4];
        s = D.Sin[a.D + 4];
        AddMultiple(c, s, M, a.M);
        AddMultiple(c, s, Mp, a.Mp);
        AddMultiple(c, s, F, a.F);
    }

    double Eccentricity(int m) const { return E[m < 0 ? -m : m]; }
};

long double CenturiesOf(TDateTime dt) {
    return (DateTimeToJulian(dt) - kJ2000) * kInv36525;
}

long double DistanceOf(double sumR) {
    return 385000.56L + static_cast<long double>(sumR) * 0.001L;
}

thread_local TRecentPositions recentMoon;

void ComputeMoonPosition(TBodyPosition& p, TDynamicalTime td) {
    const long double t = CenturiesOf(td.Value);
    const TLunarArguments x(t);

    double sumL = 0.0;
    double sumR = 0.0;
    // Longitude and distance from the rows of Table 47.A, each sum in table
    // order; the distance term as CalcMoonDistance computes it.
    for (std::size_t i = 0; i < tables::kMoonLongitudeArgs.size(); ++i) {
        const tables::TLunarArgument& a = tables::kMoonLongitudeArgs[i];
        double c;
        double s;
        x.Row(a, c, s);
        const double factor = x.Eccentricity(a.M);
        sumR += tables::kMoonSigmaR[i] * c * factor;
        sumL += tables::kMoonSigmaL[i] * s * factor;
    }

    // The additive terms: A1, A2, A3 and L' on their own, with F and M' added.
    const TMultiples a1(119.75L + 131.849L * t);
    const TMultiples a2(53.09L + 479264.29L * t);
    const TMultiples a3(313.45L + 481266.484L * t);
    const TMultiples lp(x.Lp);
    // The sine of a + k b from their multiples.
    const auto sinOfSum = [](const TMultiples& a, const TMultiples& b, int k) {
        double c = a.Cos[5];
        double s = a.Sin[5];
        AddMultiple(c, s, b, k);
        return s;
    };
    const double sinLpMinusF = sinOfSum(lp, x.F, -1);
    const double sinA1MinusF = sinOfSum(a1, x.F, -1);
    const double sinA1PlusF = sinOfSum(a1, x.F, 1);
    const double sinLpMinusMp = sinOfSum(lp, x.Mp, -1);
    const double sinLpPlusMp = sinOfSum(lp, x.Mp, 1);

    sumL += 3958.0 * a1.Sin[5] + 1962.0 * sinLpMinusF + 318.0 * a2.Sin[5];

    double sumB = 0.0;
    for (std::size_t i = 0; i < tables::kMoonLatitudeArgs.size(); ++i) {
        const tables::TLunarArgument& a = tables::kMoonLatitudeArgs[i];
        double c;
        double s;
        x.Row(a, c, s);
        sumB += tables::kMoonSigmaB[i] * s * x.Eccentricity(a.M);
    }
    sumB += -2235.0 * lp.Sin[5] + 382.0 * a3.Sin[5] + 175.0 * sinA1MinusF + 175.0 * sinA1PlusF +
            127.0 * sinLpMinusMp - 115.0 * sinLpPlusMp;

    p.EclipticLongitude = x.Lp + static_cast<long double>(sumL) * 0.000001L;
    p.EclipticLatitude = static_cast<long double>(sumB) * 0.000001L;
    p.Distance = DistanceOf(sumR);
    EclipticToEquatorial(p, td);
}

} // namespace

void MoonPosition(TBodyPosition& p, TDynamicalTime td) {
    KeptPosition(recentMoon, p, td, ComputeMoonPosition);
}

void MoonPosition(TBodyPosition& p, TDateTime dt) {
    MoonPosition(p, DynamicalTime(dt));
}

long double CalcMoonDistance(TDateTime dt) {
    return CalcMoonDistance(DynamicalTime(dt));
}

long double CalcMoonDistance(TDynamicalTime td) {
    if (const TBodyPosition* known = recentMoon.Find(td.Value))
        return known->Distance;
    // The distance terms of MoonPosition alone, in the same order.
    const TLunarArguments x(CenturiesOf(td.Value));
    double sumR = 0.0;
    for (std::size_t i = 0; i < tables::kMoonLongitudeArgs.size(); ++i) {
        const tables::TLunarArgument& a = tables::kMoonLongitudeArgs[i];
        double c;
        double s;
        x.Row(a, c, s);
        sumR += tables::kMoonSigmaR[i] * c * x.Eccentricity(a.M);
    }
    return DistanceOf(sumR);
}

long double MoonPhaseAngle(TDateTime dt) {
    return MoonPhaseAngle(DynamicalTime(dt));
}

long double MoonPhaseAngle(TDynamicalTime td) {
    TBodyPosition sun{};
    TBodyPosition moon{};
    SunPosition(sun, td);
    MoonPosition(moon, td);
    // Geocentric elongation psi (eq. 48.2, ecliptic form), by its cosine and
    // sine (psi lies in [0, 180]).
    long double cosPsi =
        CosD(moon.EclipticLatitude) * CosD(moon.EclipticLongitude - sun.EclipticLongitude);
    if (cosPsi > 1.0L) cosPsi = 1.0L;
    if (cosPsi < -1.0L) cosPsi = -1.0L;
    const long double sinPsi = std::sqrt((1.0L - cosPsi) * (1.0L + cosPsi));
    const long double r = sun.Distance;
    const long double delta = moon.Distance;
    // Phase angle (eq. 48.3), principal value, then into [0, 180).
    long double i = MyMath::ArcTan(r * sinPsi / (delta - r * cosPsi));
    i = i * 180.0L * kInvPi;
    if (i < 0.0L) i += 180.0L;
    return i;
}

long double CalcMoonIllumination(TDateTime dt) {
    return CalcMoonIllumination(DynamicalTime(dt));
}

long double CalcMoonIllumination(TDynamicalTime td) {
    return (1.0L + CosD(MoonPhaseAngle(td))) * 0.5L;
}

} // namespace TimeFunc
