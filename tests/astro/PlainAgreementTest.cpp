// The fast engine against the plain one kept in tests/astro/plain: the same
// formulas with every sine and cosine from the C library at extended precision
// and every table row on its own. Over random instants from 1600 to 2999
// (fixed seed) the positions agree within 1e-9 degree, the distances within
// 1e-6 km, the illuminated fraction within 1e-12, the nutation within 1e-9
// degree; over a year of days at northern and southern places the fractions
// of rise, transit and set agree within 1 ms (or, on a day when the body only
// grazes the horizon, within the plain engine's own spread under a nudge of
// its positions far below 1e-9 degree); the event search's rises, sets and
// transits over the year from the two engines' positions agree within 1 ms
// (grazing days likewise). Each test prints the largest
// differences it saw.

#include "AstroTest.h"

#include "astro/EventSearch.h"
#include "astro/MeeusTables.h"
#include "astro/MyMath.h"
#include "tests/astro/plain/TimeFunc.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#ifndef ORBELIN_AGREEMENT_INSTANTS
#define ORBELIN_AGREEMENT_INSTANTS 100000
#endif

namespace {

namespace Fast = TimeFunc;
namespace Plain = PlainTimeFunc;
using astrotest::DateTime;

constexpr int kInstants = ORBELIN_AGREEMENT_INSTANTS;
constexpr std::uint64_t kSeed = 20250115;

constexpr long double kAngleTolerance = 1e-9L;    // degrees
constexpr long double kDistanceTolerance = 1e-6L; // km
constexpr long double kIlluminationTolerance = 1e-12L;
constexpr long double kMillisecond = 1.0L / 86400000.0L; // day

// Random instants over the years the program offers.
std::vector<Fast::TDateTime> RandomInstants() {
    std::mt19937_64 random(kSeed);
    std::uniform_real_distribution<double> uniform(DateTime(1600, 1, 1), DateTime(2999, 12, 31));
    std::vector<Fast::TDateTime> instants(kInstants);
    for (Fast::TDateTime& dt : instants)
        dt = uniform(random);
    return instants;
}

// The difference of two directions, in (-180, 180].
long double AngleDifference(long double a, long double b) {
    long double d = std::fmod(a - b, 360.0L);
    if (d > 180.0L) d -= 360.0L;
    if (d <= -180.0L) d += 360.0L;
    return d;
}

// The largest difference of one quantity, and where it was.
struct TLargest {
    std::string Name;
    long double Tolerance;
    long double Value = 0.0L;
    double At = 0.0;

    void Add(long double difference, double at) {
        const long double d = std::fabs(difference);
        if (!(d <= Value)) { // a NaN is the largest of all
            Value = d;
            At = at;
        }
    }
    void Check() const {
        std::cout << "  largest |" << Name << "| = " << static_cast<double>(Value) << " at " << At
                  << "\n";
        EXPECT_LE(Value, Tolerance) << Name << " at " << At;
    }
};

// distanceAlone: the engine's distance without the position, km, or null.
void CheckPositions(void (*fast)(Fast::TBodyPosition&, Fast::TDateTime),
                    void (*plain)(Plain::TBodyPosition&, Plain::TDateTime), const char* body,
                    long double (*distanceAlone)(Fast::TDateTime)) {
    TLargest longitude{std::string(body) + " ecliptic longitude, degrees", kAngleTolerance};
    TLargest latitude{std::string(body) + " ecliptic latitude, degrees", kAngleTolerance};
    TLargest ra{std::string(body) + " right ascension, degrees", kAngleTolerance};
    TLargest dec{std::string(body) + " declination, degrees", kAngleTolerance};
    TLargest distance{std::string(body) + " distance, km", kDistanceTolerance};
    for (const Fast::TDateTime dt : RandomInstants()) {
        Fast::TBodyPosition f{};
        Plain::TBodyPosition p{};
        fast(f, dt);
        plain(p, dt);
        longitude.Add(AngleDifference(f.EclipticLongitude, p.EclipticLongitude), dt);
        latitude.Add(f.EclipticLatitude - p.EclipticLatitude, dt);
        ra.Add(AngleDifference(f.RightAscension, p.RightAscension), dt);
        dec.Add(f.Declination - p.Declination, dt);
        distance.Add(f.Distance - p.Distance, dt);
        // The distance alone is the very distance of the whole position.
        if (distanceAlone) {
            ASSERT_EQ(distanceAlone(dt), f.Distance) << dt;
        }
        // The frames' conventions hold as they did: longitude in [0, 360), the
        // right ascension as ArcTan2D gives it.
        ASSERT_TRUE(f.EclipticLongitude >= 0.0L && f.EclipticLongitude < 360.0L) << dt;
        ASSERT_TRUE(f.RightAscension > -90.0L && f.RightAscension < 270.0L) << dt;
    }
    std::cout << body << ", " << kInstants << " instants:\n";
    for (const TLargest* l : {&longitude, &latitude, &ra, &dec, &distance})
        l->Check();
}

TEST(PlainAgreement, MoonPositionsAgreeAtRandomInstants) {
    CheckPositions(Fast::MoonPosition, Plain::MoonPosition, "Moon", Fast::CalcMoonDistance);
}

TEST(PlainAgreement, SunPositionsAgreeAtRandomInstants) {
    CheckPositions(Fast::SunPosition, Plain::SunPosition, "Sun", nullptr);
}

TEST(PlainAgreement, NutationAndSiderealTimeAgreeAtRandomInstants) {
    TLargest dpsi{"nutation in longitude, degrees", kAngleTolerance};
    TLargest deps{"nutation in obliquity, degrees", kAngleTolerance};
    TLargest eps{"true obliquity, degrees", kAngleTolerance};
    TLargest sun{"Sun distance alone, AU", kDistanceTolerance / 1.5e8L};
    TLargest sidereal{"sidereal time, degrees", kAngleTolerance};
    for (const Fast::TDateTime dt : RandomInstants()) {
        const Fast::TNutation f = Fast::Nutation(dt);
        const Plain::TNutation p = Plain::Nutation(dt);
        dpsi.Add(f.Longitude - p.Longitude, dt);
        deps.Add(f.Obliquity - p.Obliquity, dt);
        eps.Add(f.TrueObliquity - p.TrueObliquity, dt);
        sun.Add(Fast::CalcSunDistance(dt) - Plain::CalcSunDistance(dt), dt);
        sidereal.Add(
            AngleDifference(Fast::GreenwichSiderealTime(dt), Plain::GreenwichSiderealTime(dt)), dt);
    }
    std::cout << kInstants << " instants:\n";
    for (const TLargest* l : {&dpsi, &deps, &eps, &sun, &sidereal})
        l->Check();
}

TEST(PlainAgreement, IlluminationAgreesAtRandomInstants) {
    TLargest fraction{"illuminated fraction", kIlluminationTolerance};
    TLargest phase{"phase angle, degrees", kAngleTolerance};
    for (const Fast::TDateTime dt : RandomInstants()) {
        // The plain fraction from its phase angle as CalcMoonIllumination takes
        // it, so that the plain Moon and Sun are computed once.
        const long double plainPhase = Plain::MoonPhaseAngle(dt);
        const long double plainFraction = (1.0L + Plain::CosD(plainPhase)) * 0.5L;
        fraction.Add(Fast::CalcMoonIllumination(dt) - plainFraction, dt);
        phase.Add(Fast::MoonPhaseAngle(dt) - plainPhase, dt);
    }
    std::cout << kInstants << " instants:\n";
    fraction.Check();
    phase.Check();
}

// The trigonometry in degrees against the C library's, over angles of every
// size the engine meets (the Moon's D reaches 4.5e6 degrees by 2999).
TEST(PlainAgreement, SinesAndCosinesAgreeWithTheCLibrary) {
    std::mt19937_64 random(kSeed);
    std::uniform_real_distribution<long double> small(-720.0L, 720.0L);
    std::uniform_real_distribution<long double> large(-5e6L, 5e6L);
    // The C library's own argument, r pi / 180 rounded, moves its sine by up
    // to some 4e-19 (4e-16 in double); a wrong term moves it by far more.
    TLargest sine{"SinD - C library, small angles", 1e-18L};
    TLargest cosine{"CosD - C library, small angles", 1e-18L};
    TLargest sineLarge{"SinD - C library, large angles", 1e-18L};
    TLargest tangent{"TanD - C library, relative above 1", 1e-15L};
    TLargest sineDouble{"double sine - C library", 1e-15L};
    TLargest cosineDouble{"double cosine - C library", 1e-15L};
    for (int i = 0; i < 200000; ++i) {
        const long double a = small(random);
        const long double b = large(random);
        sine.Add(Fast::SinD(a) - Plain::SinD(a), static_cast<double>(a));
        cosine.Add(Fast::CosD(a) - Plain::CosD(a), static_cast<double>(a));
        sineLarge.Add(Fast::SinD(b) - Plain::SinD(b), static_cast<double>(b));
        const long double t = Plain::TanD(a);
        if (std::fabs(t) < 1e3L)
            tangent.Add((Fast::TanD(a) - t) / std::fmax(1.0L, std::fabs(t)),
                        static_cast<double>(a));
        // The double polynomial of the table rows, on [0, 360).
        const double r = static_cast<double>(Fast::NormalizeDegrees(a));
        const MyMath::TSinCos<double> d = MyMath::SinCosDegrees(r);
        const double radians = r * (3.14159265358979323846 / 180.0);
        sineDouble.Add(d.Sin - std::sin(radians), r);
        cosineDouble.Add(d.Cos - std::cos(radians), r);
    }
    for (const TLargest* l : {&sine, &cosine, &sineLarge, &tangent, &sineDouble, &cosineDouble})
        l->Check();
}

// The arc tangent and arc sine against the C library's, over the whole line.
TEST(PlainAgreement, ArcTangentsAgreeWithTheCLibrary) {
    std::mt19937_64 random(kSeed);
    std::uniform_real_distribution<long double> unit(-1.0L, 1.0L);
    std::uniform_real_distribution<long double> exponent(-20.0L, 20.0L);
    TLargest arcTan{"ArcTan - C library, relative", 1e-18L};
    TLargest arcSin{"ArcSinD - C library, degrees", 1e-16L};
    TLargest arcTan2{"ArcTan2D - C library, degrees", 1e-16L};
    for (int i = 0; i < 200000; ++i) {
        const long double u = unit(random);
        const long double x = std::copysign(std::pow(10.0L, exponent(random)), u);
        const long double reference = std::atan(x);
        arcTan.Add((MyMath::ArcTan(x) - reference) / reference, static_cast<double>(x));
        arcSin.Add(Fast::ArcSinD(u) - Plain::ArcSinD(u), static_cast<double>(u));
        arcTan2.Add(Fast::ArcTan2D(u, x) - Plain::ArcTan2D(u, x), static_cast<double>(x));
    }
    for (const TLargest* l : {&arcTan, &arcSin, &arcTan2})
        l->Check();
    EXPECT_EQ(MyMath::ArcTan(0.0L), 0.0L);
    EXPECT_NEAR(static_cast<double>(MyMath::ArcTan(std::numeric_limits<long double>::infinity())),
                1.5707963267948966, 1e-16);
    EXPECT_TRUE(std::isnan(MyMath::ArcTan(std::numeric_limits<long double>::quiet_NaN())));
}

// At whole quadrants the sine and cosine are exact, zeros positive.
TEST(PlainAgreement, QuadrantsAreExact) {
    struct Case {
        long double Angle, Sin, Cos;
    };
    const Case cases[] = {
        {0.0L, 0.0L, 1.0L},    {90.0L, 1.0L, 0.0L},    {180.0L, 0.0L, -1.0L},
        {270.0L, -1.0L, 0.0L}, {360.0L, 0.0L, 1.0L},   {-90.0L, -1.0L, 0.0L},
        {450.0L, 1.0L, 0.0L},  {-180.0L, 0.0L, -1.0L}, {3600090.0L, 1.0L, 0.0L},
    };
    for (const Case& c : cases) {
        const long double s = Fast::SinD(c.Angle);
        const long double co = Fast::CosD(c.Angle);
        EXPECT_EQ(s, c.Sin) << c.Angle;
        EXPECT_EQ(co, c.Cos) << c.Angle;
        EXPECT_FALSE(std::signbit(s) && s == 0.0L) << c.Angle;
        EXPECT_FALSE(std::signbit(co) && co == 0.0L) << c.Angle;
    }
    EXPECT_TRUE(std::isnan(Fast::SinD(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(Fast::CosD(std::numeric_limits<long double>::infinity())));
}

// The angle addition takes multiples of the fundamental arguments up to 4.
TEST(PlainAgreement, TableMultiplesStayWithinFour) {
    const auto within = [](int k) { return k >= -4 && k <= 4; };
    for (const auto& row : TimeFunc::tables::kNutation)
        EXPECT_TRUE(within(row.D) && within(row.M) && within(row.Mp) && within(row.F) &&
                    within(row.Omega));
    for (const auto* table :
         {&TimeFunc::tables::kMoonLongitudeArgs, &TimeFunc::tables::kMoonLatitudeArgs})
        for (const auto& a : *table)
            EXPECT_TRUE(within(a.D) && within(a.M) && within(a.Mp) && within(a.F));
}

// ---------------------------------------------------------------------------
// Rise, transit and set: the day's record built from each engine's positions,
// sidereal time and (for the Moon) parallax, and corrected by each engine.

struct Place {
    const char* Name;
    long double Latitude, Longitude; // west positive
};

const Place kPlaces[] = {
    {"Stockholm", 59.3293L, -18.0686L}, {"Kiruna", 67.85L, -20.22L},
    {"Lulea", 65.58L, -22.15L},         {"Tromso", 69.6492L, -18.9553L},
    {"Quito", -0.1807L, 78.4678L},      {"Sydney", -33.8688L, -151.2093L},
    {"New York", 40.7128L, 74.0060L},
};

template <typename Day, typename Position>
Day MakeDay(bool isSun, Fast::TDateTime d0, const Place& place,
            void (*position)(Position&, Fast::TDateTime),
            void (*topocentric)(Position&, Fast::TDateTime, long double, long double, long double),
            long double (*sidereal)(Fast::TDateTime)) {
    Day day{};
    day.Latitude = place.Latitude;
    day.Longitude = place.Longitude;
    day.Theta0 = sidereal(d0);
    position(day.P1, d0 - 1.0);
    position(day.P2, d0);
    position(day.P3, d0 + 1.0);
    if (isSun) {
        day.H0 = -0.8333L;
    } else {
        Position now = day.P2;
        topocentric(now, d0 + 0.5, place.Latitude, place.Longitude, 0.0L);
        day.H0 = 0.7275L * now.Parallax - 0.5666666666666667L;
    }
    return day;
}

void PrintTo(const Place& place, std::ostream* os) {
    *os << place.Name;
}

class RiseSetAgreement : public ::testing::TestWithParam<Place> {};

TEST_P(RiseSetAgreement, FractionsAgreeOverAYear) {
    const Place& place = GetParam();
    for (const bool isSun : {true, false}) {
        const std::string body = isSun ? "Sun" : "Moon";
        TLargest transit{body + " transit, days", kMillisecond};
        TLargest rise{body + " rise, days", kMillisecond};
        TLargest set{body + " set, days", kMillisecond};
        TLargest rawRise{body + " rise or set, grazing days included, days",
                         std::numeric_limits<long double>::infinity()};
        int crossings = 0;
        int illConditioned = 0;
        for (int i = 0; i < 365; ++i) {
            const Fast::TDateTime d0 = DateTime(2025, 1, 1) + i;
            using FastPosition = void (*)(Fast::TBodyPosition&, Fast::TDateTime);
            const auto fastDay = MakeDay<Fast::TRiseSetDay, Fast::TBodyPosition>(
                isSun, d0, place,
                isSun ? FastPosition{Fast::SunPosition} : FastPosition{Fast::MoonPosition},
                Fast::Topocentric, Fast::GreenwichSiderealTime);
            const auto plainDay = MakeDay<Plain::TRiseSetDay, Plain::TBodyPosition>(
                isSun, d0, place, isSun ? Plain::SunPosition : Plain::MoonPosition,
                Plain::Topocentric, Plain::GreenwichSiderealTime);
            const Fast::TRiseSetFractions f = Fast::RiseSetFractions(fastDay);
            const Plain::TRiseSetFractions p = Plain::RiseSetFractions(plainDay);
            // Where the body only grazes h0 the crossing is a near double root:
            // a change of 1e-13 degree in the positions moves it by some
            // sqrt(1e-13 / curvature), milliseconds. There the plain engine's
            // own spread under a nudge of 1e-12 degree (twice the largest
            // difference of the positions) is the measure.
            Plain::TRiseSetDay nudged = plainDay;
            for (Plain::TBodyPosition* q : {&nudged.P1, &nudged.P2, &nudged.P3})
                q->Declination += 1e-12L;
            const Plain::TRiseSetFractions n = Plain::RiseSetFractions(nudged);
            const auto excess = [](long double difference, long double spread) {
                return std::fabs(difference) <= std::fabs(spread) ? 0.0L : difference;
            };
            if (std::fabs(n.Rise - p.Rise) > kMillisecond ||
                std::fabs(n.Set - p.Set) > kMillisecond)
                ++illConditioned;
            transit.Add(excess(f.Transit - p.Transit, n.Transit - p.Transit), d0);
            rise.Add(excess(f.Rise - p.Rise, n.Rise - p.Rise), d0);
            set.Add(excess(f.Set - p.Set, n.Set - p.Set), d0);
            rawRise.Add(std::fmax(std::fabs(f.Rise - p.Rise), std::fabs(f.Set - p.Set)), d0);
            if (p.Rise != p.Set) ++crossings;
            // One correction on its own, as the events search may ask for it. A
            // large correction comes from dividing by the sine of a tiny hour
            // angle, whose relative rounding grows as the correction does: the
            // bound grows with its square there.
            for (int kind = 0; kind < 3; ++kind) {
                const long double c = Plain::RiseSetCorrection(kind, 0.3L, plainDay);
                EXPECT_LE(std::fabs(Fast::RiseSetCorrection(kind, 0.3L, fastDay) - c),
                          1e-12L * std::fmax(1.0L, c * c))
                    << place.Name << " " << d0 << " kind " << kind;
            }
        }
        std::cout << place.Name << ", " << body << ", 365 days from 2025-01-01 (" << crossings
                  << " with rise and set, " << illConditioned << " grazing):\n";
        for (const TLargest* l : {&transit, &rise, &set, &rawRise})
            l->Check();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RiseSetAgreement, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

// The event search over a year fed with the fast and with the plain
// positions. Where the body only grazes the horizon a crossing is a near
// double root and moves by far more than the positions differ; there the
// plain positions nudged by 1e-12 degree in declination give the measure, as
// for the fractions above, and such events are counted.
Fast::TPositionSource PlainSource(Fast::TBody body, long double nudge) {
    return [body, nudge](Fast::TDateTime t) {
        Plain::TBodyPosition p{};
        if (body == Fast::TBody::Sun)
            Plain::SunPosition(p, t);
        else
            Plain::MoonPosition(p, t);
        return Fast::TApparentPlace{p.RightAscension, p.Declination + nudge, p.Distance};
    };
}

class EventAgreement : public ::testing::TestWithParam<Place> {};

TEST_P(EventAgreement, EventsFromFastAndPlainPositionsAgreeOverAYear) {
    const Place& place = GetParam();
    const Fast::TDateTime start = DateTime(2025, 1, 1);
    for (const Fast::TBody body : {Fast::TBody::Sun, Fast::TBody::Moon}) {
        const std::string name = body == Fast::TBody::Sun ? "Sun" : "Moon";
        const Fast::THorizon horizon = Fast::StandardHorizon(body);
        Fast::TEventSearch fast(body);
        Fast::TEventSearch plain(body, horizon, PlainSource(body, 0));
        Fast::TEventSearch nudged(body, horizon, PlainSource(body, 1e-12L));
        const auto f = fast.Events(start, start + 365, place.Latitude, place.Longitude);
        const auto p = plain.Events(start, start + 365, place.Latitude, place.Longitude);
        const auto n = nudged.Events(start, start + 365, place.Latitude, place.Longitude);
        TLargest largest{name + " event, days", kMillisecond};
        int grazing = 0;
        if (f.size() != p.size()) {
            // Only a grazing day may gain or lose a pair of crossings, and then
            // the plain positions' own nudge must do the same.
            EXPECT_NE(n.size(), p.size()) << place.Name << " " << name;
            std::cout << place.Name << ", " << name << ": " << f.size() << " events against "
                      << p.size() << " (grazing)\n";
            continue;
        }
        for (std::size_t i = 0; i < p.size(); ++i) {
            ASSERT_EQ(f[i].Kind, p[i].Kind) << place.Name << " " << name << " at " << p[i].Instant;
            const long double difference = f[i].Instant - p[i].Instant;
            const long double spread =
                n.size() == p.size() && n[i].Kind == p[i].Kind ? n[i].Instant - p[i].Instant : 0;
            if (std::fabs(spread) > kMillisecond) ++grazing;
            largest.Add(std::fabs(difference) <= std::fabs(spread) ? 0.0L : difference,
                        p[i].Instant);
        }
        std::cout << place.Name << ", " << name << ", 365 days from 2025-01-01: " << p.size()
                  << " events, " << grazing << " grazing:\n";
        largest.Check();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, EventAgreement, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

// The topocentric place of the Moon at random instants and places.
TEST(PlainAgreement, TopocentricPlacesAgree) {
    std::mt19937_64 random(kSeed + 1);
    std::uniform_real_distribution<long double> latitude(-89.9L, 89.9L);
    std::uniform_real_distribution<long double> longitude(-180.0L, 180.0L);
    std::uniform_real_distribution<long double> height(0.0L, 3000.0L);
    TLargest ra{"topocentric right ascension, degrees", kAngleTolerance};
    TLargest dec{"topocentric declination, degrees", kAngleTolerance};
    TLargest parallax{"parallax, degrees", kAngleTolerance};
    const std::vector<Fast::TDateTime> instants = RandomInstants();
    for (std::size_t i = 0; i < instants.size(); i += 20) {
        const Fast::TDateTime dt = instants[i];
        const long double phi = latitude(random);
        const long double lon = longitude(random);
        const long double h = height(random);
        Fast::TBodyPosition f{};
        Plain::TBodyPosition p{};
        Fast::MoonPosition(f, dt);
        Plain::MoonPosition(p, dt);
        Fast::Topocentric(f, dt, phi, lon, h);
        Plain::Topocentric(p, dt, phi, lon, h);
        ra.Add(AngleDifference(f.RightAscension, p.RightAscension), dt);
        dec.Add(f.Declination - p.Declination, dt);
        parallax.Add(f.Parallax - p.Parallax, dt);
    }
    for (const TLargest* l : {&ra, &dec, &parallax})
        l->Check();
}

} // namespace
