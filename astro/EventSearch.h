// The events of the Sun or the Moon over any stretch of Universal Time at a
// place: every rising, every setting and every transit (upper culmination), in
// time order.
//
// The search works on the body's altitude above the horizon, from geocentric
// apparent right ascension, declination and distance and the apparent sidereal
// time (GreenwichSiderealTime plus the nutation in right ascension). It finds
// the culminations first, where the hour angle is 0 or 180 degrees, and the
// altitude's true extremes next to them (the declination's own motion moves an
// extreme off the meridian by up to some minutes at high latitudes). Between
// neighbouring extremes, and between an extreme and an end of the interval, the
// altitude runs one way only: a rising or a setting lies in such a piece exactly
// where the altitude minus the threshold changes sign there, and is refined to
// 0.1 s. A body that only grazes the threshold without crossing it gives no
// event; two risings (or settings, or transits) in one interval give both.
//
// Conventions are the engine's (TimeFunc.h): date-times as continuous days since
// 1899-12-30 00:00 in UT (the positions taken at TD = UT + Delta T), latitude
// north positive, longitude WEST positive, degrees.
//
// The threshold is the altitude of the body's centre that counts as the
// horizon, ParallaxFactor * parallax + Altitude, the parallax coming from the
// body's distance at each instant: the Moon's standard 0.7275 pi - 34' (the
// geocentric centre when the topocentric upper limb stands at -34'), the Sun's
// centre at -50', or the Sun's centre at -6, -12, -18 degrees for twilight.
//
// Positions come from a position source. The search object samples it at 0, 6,
// 12, 18 and 24 h UT of every UT day it meets (the Sun, whose motion bends far
// less, at 0, 12 and 24 h) and interpolates between (or, asked for, only the
// days an interval touches, the first and last day's curves carried a little
// beyond it for the culminations just outside; the
// samples of a day are kept, so neighbouring days share them; the nutation in
// right ascension, which moves by under 0.1" a day, is taken at noon); an
// exact search asks the source at every instant it needs (for tests: the
// interpolation moves no event by more than 0.1 s).
#pragma once

#include "astro/TimeFunc.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace TimeFunc {

// A body's geocentric apparent place at an instant.
struct TApparentPlace {
    long double RightAscension; // degrees, any turn
    long double Declination;    // degrees
    long double Distance;       // km, centre of the Earth to centre of the body
};

// Gives the apparent place of one body at a UT date-time.
using TPositionSource = std::function<TApparentPlace(TDateTime)>;

enum class TBody : std::uint8_t { Sun, Moon };

// The engine's own positions: MoonPosition or SunPosition (Distance in km).
TPositionSource EnginePositions(TBody body);

// The altitude of the body's centre that counts as the horizon, degrees:
// ParallaxFactor * (horizontal parallax from the distance) + Altitude.
struct THorizon {
    long double Altitude = 0;
    long double ParallaxFactor = 0;
};

// The Moon's standard altitude, 0.7275 pi - 0 deg 34'.
THorizon MoonHorizon();
// The Sun's centre at -0 deg 50' (-0.8333 degree).
THorizon SunHorizon();
// The Sun's centre at a fixed altitude (degrees): -6, -12, -18 for twilight.
THorizon SunCentreAt(long double altitude);
// The standard horizon of a body (MoonHorizon or SunHorizon).
THorizon StandardHorizon(TBody body);

enum class TEventKind : std::uint8_t { Rise = 0, Set = 1, Transit = 2 };

struct TBodyEvent {
    TEventKind Kind;
    TDateTime Instant; // UT, continuous days
};

// The search for one body with one horizon. Keeps the sampled positions of
// the UT days it has met (their count is DaysSampled); they do not depend on
// the place, so one object serves any place. Not safe to share between
// threads; give each thread its own.
class TEventSearch {
public:
    enum class TPositions : std::uint8_t {
        Sampled, // five samples per UT day (the Sun's three), interpolated
        Exact,   // the source at every instant
    };

    // Which UT days a search of an interval samples.
    enum class TDays : std::uint8_t {
        Around,  // the days the interval and the culminations just outside it touch
        Touched, // the days the interval touches; their curves carried a little beyond
    };

    explicit TEventSearch(TBody body);
    TEventSearch(TBody body, THorizon horizon, TPositionSource source = {},
                 TPositions positions = TPositions::Sampled, TDays days = TDays::Around);

    // Every rise, set and transit with start <= instant < end, in time order
    // (an empty list when end <= start, or for a place that is no number).
    // A long interval is searched in pieces of kPieceDays, each sampling its
    // days once, so that the cost per day does not grow with the interval.
    // Valid for |latitude| up to about 85 degrees. With the standard horizons
    // and the engine's positions, validated against PyEphem over local days
    // of 1900-2100 from 78 S to 78 N: 99% of the events within 9 s (Moon) and
    // 8 s (Sun); by latitude band 0-50 deg 2 s and 4 s, 50-65 deg 17 s and
    // 6 s, 65-78 deg 32 s and 32 s (the rise-and-set block of TimeFunc.h says
    // where the largest come from). Instants are UT.
    std::vector<TBodyEvent> Events(TDateTime start, TDateTime end, long double latitude,
                                   long double longitude);

    // The body's geocentric altitude minus the threshold at an instant, degrees
    // (positive: above the horizon), from the positions the search uses.
    long double AltitudeAboveHorizon(TDateTime t, long double latitude, long double longitude);

    // How many UT days' samples have been taken since creation or Clear.
    int DaysSampled() const { return daysSampled_; }
    // How many UT days' samples are kept now: never more than kMaxKeptDays,
    // however many days a long-running program walks through (past the
    // bound, the days more than a week from the one asked are dropped).
    std::size_t DaysKept() const { return days_.size(); }
    static constexpr std::size_t kMaxKeptDays = 64;
    static constexpr double kPieceDays = 32;
    // Drops the kept samples (and restarts DaysSampled).
    void Clear();

    // The place at an instant as the search uses it.
    struct TState {
        long double HourAngleBase; // apparent sidereal time minus right ascension, degrees
        long double Declination;   // degrees
        long double Threshold;     // degrees
    };
    TState StateAt(TDateTime t);

private:
    // The UT days whose samples may serve an instant: outside them the
    // nearest one's curves are carried on.
    struct TDayRange {
        double First, Last;
    };
    static constexpr TDayRange kAllDays{-std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::infinity()};
    static constexpr TDayRange kNoDays{std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity()};
    struct TMotion; // the state in double with its rates (EventSearch.cpp)
    class TPass;    // one search of an interval at one place (EventSearch.cpp)
    // The state at t from the samples of the UT day nearest t within `days`;
    // a day sampled anew may thin the store, but never of the days in `keep`.
    TMotion MotionAt(double t, const TDayRange& days, const TDayRange& keep, bool withRates);

    // A day's curves, and its samples at its two midnights as computed, which
    // the neighbouring days share; the samples in between served the curves
    // alone and are not kept.
    struct TMidnightSample {
        long double Sidereal; // sidereal time less right ascension
        long double Delta;
        long double Threshold;
    };
    struct TDaySamples {
        TMidnightSample First, Last;
        // The curves through the day's samples: hour angle base (with the
        // day's nutation, unwrapped from the first), declination, threshold.
        double Coefficients[3][5];
    };
    const TDaySamples& Samples(double day, const TDayRange& keep);
    TState Exact(TDateTime t) const;

    TBody body_;
    THorizon horizon_;
    TPositionSource source_;
    TPositions positions_;
    int intervals_; // samples per UT day, less one
    TDays reach_;
    std::map<long double, TDaySamples> days_;
    double lastDay_ = 0;
    const TDaySamples* last_ = nullptr;
    int daysSampled_ = 0;
    // One piece of Events: the search of an interval the store holds.
    std::vector<TBodyEvent> PieceEvents(TDateTime start, TDateTime end, long double latitude,
                                        long double longitude);
};

// The events of a body over [start, end) with its standard horizon and the
// engine's positions, through a search object kept per thread and body that
// samples only the UT days the interval touches.
std::vector<TBodyEvent> FindEvents(TBody body, TDateTime start, TDateTime end,
                                   long double latitude, long double longitude);

} // namespace TimeFunc
