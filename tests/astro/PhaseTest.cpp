// The true instants of new moon, the quarters and full moon, against Meeus's
// worked examples and PyEphem.

#include "AstroTest.h"

#include "astro/Phases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TimeFunc;
using astrotest::DateTime;

constexpr long double kJdOfDateTimeZero = 2415018.5L;
constexpr double kSecond = 1.0 / 86400.0;

struct ReferencePhase {
    TPrincipalPhase phase;
    int lunation;
    long double jd; // the table's scale: TT (PyEphem) or UT (astronomy-engine)
};

// A table of phases as "phase,lunation,Julian Day" under a header line.
std::vector<ReferencePhase> readPhases(const std::string& file) {
    std::ifstream in(std::string(ORBELIN_REFERENCE_DIR) + "/" + file);
    std::vector<ReferencePhase> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int phase = 0, lunation = 0;
        long double jde = 0;
        char comma1 = 0, comma2 = 0;
        fields >> phase >> comma1 >> lunation >> comma2 >> jde;
        if (fields.fail() || comma1 != ',' || comma2 != ',' || phase < 0 || phase > 3)
            ADD_FAILURE() << "bad reference line: " << line;
        else
            rows.push_back({static_cast<TPrincipalPhase>(phase), lunation, jde});
    }
    return rows;
}

// phases_reference.py: every phase 1900-2100 from PyEphem, in dynamical time.
std::vector<ReferencePhase> pyephemPhases() {
    return readPhases("pyephem/moon-phases-1900-2100.csv");
}

// phases_ut_reference.mjs: every phase 1900-2100 from astronomy-engine, in UT.
std::vector<ReferencePhase> universalPhases() {
    return readPhases("astronomy-engine/moon-phases-ut-1900-2100.csv");
}

TEST(MoonPhases, ReproduceTheWorkedExamples) {
    const struct {
        int lunation;
        TPrincipalPhase phase;
        long double jde;
        const char* source;
    } cases[] = {
        {-283, mpNewMoon, 2443192.65118L, "Meeus 49.a, new moon 1977 Feb 18"},
        {544, mpLastQuarter, 2467636.49186L, "Meeus 49.b, last quarter 2044 Jan 21"},
    };
    for (const auto& c : cases) {
        EXPECT_REF(MoonPhaseJDE(c.lunation, c.phase), c.jde, 1e-5, c.source);
        // The date-time is UT: Delta T before the JDE.
        const TDateTime ut = CalcMoonPhase(c.lunation, c.phase);
        EXPECT_REF(ut + DeltaT(ut) * kSecond, c.jde - kJdOfDateTimeZero, 1e-5, c.source);
    }
}

TEST(MoonPhases, AgreeWithPyEphemWithinAMinuteFrom1900To2100) {
    const std::vector<ReferencePhase> rows = pyephemPhases();
    // 200 years of four phases a lunation; a truncated file would pass unseen.
    ASSERT_EQ(rows.size(), 9895u);
    double largest[4] = {};
    for (const ReferencePhase& r : rows) {
        const double difference =
            static_cast<double>(std::fabs(MoonPhaseJDE(r.lunation, r.phase) - r.jd)) / kSecond;
        EXPECT_LT(difference, 60.0) << "PyEphem, phase " << int(r.phase) << " lunation " << r.lunation;
        largest[r.phase] = std::max(largest[r.phase], difference);
    }
    std::printf("largest difference from PyEphem 1900-2100 (TD), s: new %.1f, first %.1f, full %.1f, "
                "last %.1f\n",
                largest[0], largest[1], largest[2], largest[3]);
    // The accuracy the engine states for these years.
    for (int phase = 0; phase < 4; ++phase)
        EXPECT_LT(largest[phase], 20.0) << "PyEphem, phase " << phase;
}

// The instants the window shows: UT, the JDE less Delta T, against a
// reference that takes UT to dynamical time with the same model.
TEST(MoonPhases, UniversalTimesAgreeWithAstronomyEngineWithin20SecondsFrom1900To2100) {
    const std::vector<ReferencePhase> rows = universalPhases();
    ASSERT_EQ(rows.size(), 9895u);
    double largest = 0;
    for (const ReferencePhase& r : rows) {
        const double difference = std::fabs(static_cast<double>(
            (CalcMoonPhase(r.lunation, r.phase) - (r.jd - kJdOfDateTimeZero)) / kSecond));
        EXPECT_LT(difference, 20.0) << "astronomy-engine, phase " << int(r.phase) << " lunation "
                                    << r.lunation;
        largest = std::max(largest, difference);
    }
    std::printf("largest difference from astronomy-engine 1900-2100 (UT), s: %.1f\n", largest);
}

TEST(MoonPhases, IntervalHoldsEveryPhaseOnceInTheOrderOfTime) {
    const std::vector<ReferencePhase> rows = universalPhases();
    ASSERT_FALSE(rows.empty());
    const TDateTime from = static_cast<TDateTime>(rows.front().jd - kJdOfDateTimeZero) - 0.5;
    const TDateTime to = static_cast<TDateTime>(rows.back().jd - kJdOfDateTimeZero) + 0.5;
    const std::vector<TPrincipalPhaseInstant> found = CalcMoonPhases(from, to);
    ASSERT_EQ(found.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(found[i].Phase, rows[i].phase) << i;
        ASSERT_EQ(found[i].Lunation, rows[i].lunation) << i;
        ASSERT_EQ(found[i].Instant, CalcMoonPhase(rows[i].lunation, rows[i].phase)) << i;
        if (i > 0) {
            ASSERT_LT(found[i - 1].Instant, found[i].Instant) << i;
        }
    }
}

TEST(MoonPhases, IntervalIncludesItsStartAndExcludesItsEnd) {
    const TDateTime full = CalcMoonPhase(324, mpFullMoon);
    const struct {
        TDateTime from, to;
        std::size_t count;
    } cases[] = {
        {full, full + 1, 1},
        {full - 1, full, 0},
        {full, full, 0},     // empty interval
        {full + 1, full, 0}, // reversed interval
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcMoonPhases(c.from, c.to).size(), c.count) << c.from << " .. " << c.to;
}

TEST(MoonPhases, NextPhaseLiesStrictlyAfterTheInstant) {
    const std::vector<ReferencePhase> rows = universalPhases();
    ASSERT_FALSE(rows.empty());
    for (const ReferencePhase& r : rows) {
        // Two minutes before the reference's instant lies before ours too.
        const TDateTime before = static_cast<TDateTime>(r.jd - kJdOfDateTimeZero) - 120 * kSecond;
        const TPrincipalPhaseInstant next = CalcNextMoonPhase(before, r.phase);
        ASSERT_EQ(next.Phase, r.phase);
        ASSERT_EQ(next.Lunation, r.lunation) << "phase " << int(r.phase);
        // At the instant itself the search goes on to the next lunation.
        ASSERT_EQ(CalcNextMoonPhase(next.Instant, r.phase).Lunation, r.lunation + 1);
    }
}

TEST(MoonPhases, RefuseWhatLiesOutsideTheirRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(MoonPhaseJDE(kMaxLunation + 1, mpNewMoon), E_OutOfAlgorithRange);
    EXPECT_THROW(MoonPhaseJDE(kMinLunation - 1, mpNewMoon), E_OutOfAlgorithRange);
    EXPECT_NO_THROW(MoonPhaseJDE(kMaxLunation, mpLastQuarter));
    EXPECT_NO_THROW(MoonPhaseJDE(kMinLunation, mpNewMoon));
    EXPECT_THROW(MoonPhaseJDE(0, static_cast<TPrincipalPhase>(4)), std::invalid_argument);
    EXPECT_THROW(CalcNextMoonPhase(nan, mpNewMoon), E_OutOfAlgorithRange);
    EXPECT_THROW(CalcNextMoonPhase(inf, mpNewMoon), E_OutOfAlgorithRange);
    // Either end no finite number or outside the range, the interval empty or not.
    const struct {
        double from, to;
    } refused[] = {
        {nan, 0.0}, {0.0, nan}, {nan, nan}, {-inf, 0.0}, {0.0, inf}, {inf, 0.0},
        {0.0, DateTime(3100, 1, 1)}, {DateTime(3100, 1, 1), 0.0},
    };
    for (const auto& c : refused)
        EXPECT_THROW(CalcMoonPhases(c.from, c.to), E_OutOfAlgorithRange) << c.from << " .. " << c.to;
}

} // namespace
