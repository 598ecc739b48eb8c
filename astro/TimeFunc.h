// The astronomy engine: time scales, positions of the Sun and the Moon,
// rising, transit and setting, and the seasons, after Meeus, "Astronomical
// Algorithms" (2nd ed.). Pure functions of their arguments, except
// GetTimeZoneBias, which asks the operating system for the zone in force now.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace TimeFunc {

using TDateTime = double; // days since 1899-12-30 00:00, fraction = time of day

struct TBodyPosition {
    long double EclipticLongitude, EclipticLatitude, Distance, RightAscension, Declination,
        Parallax;
};

enum TSeason : std::uint8_t { Winter = 0, Spring = 1, Summer = 2, Autumn = 3 };

class E_OutOfAlgorithRange : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

long double NormalizeDegrees(long double a);
long double SinD(long double a);
long double CosD(long double a);
long double TanD(long double a);
long double ArcTan2D(long double y, long double x);
long double ArcSinD(long double x);
long double ArcCosD(long double x);
long double ArcTanD(long double x);
long double DateTimeToJulian(TDateTime dt);
TDateTime JulianToDateTime(long double jd);
long double GreenwichSiderealTime(TDateTime dt);
int GetTimeZoneBias();
TDateTime UniversalToLocal(TDateTime dt);

void EclipticToEquatorial(TBodyPosition& p, TDateTime dt);
void SunPosition(TBodyPosition& p, TDateTime dt);
long double CalcSunDistance(TDateTime dt);  // astronomical units
void MoonPosition(TBodyPosition& p, TDateTime dt);
long double CalcMoonDistance(TDateTime dt); // km
long double MoonPhaseAngle(TDateTime dt);   // degrees
long double CalcMoonIllumination(TDateTime dt); // 0..1

// latitude north positive, longitude WEST positive, degrees; results in UT
TDateTime CalcRiseSetTransit(bool isSun, int event, TDateTime date, long double latitude,
                             long double longitude);
TDateTime CalcSunRise(TDateTime date, long double latitude, long double longitude);
TDateTime CalcSunSet(TDateTime date, long double latitude, long double longitude);
TDateTime CalcSunTransit(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonRise(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonSet(TDateTime date, long double latitude, long double longitude);
TDateTime CalcMoonTransit(TDateTime date, long double latitude, long double longitude);
void Topocentric(TBodyPosition& p, TDateTime dt, long double latitude, long double longitude,
                 long double height);
long double Interpolate3(long double y1, long double y2, long double y3, long double n);

TDateTime CalcSeasonStart(int year, TSeason season); // local time; throws E_OutOfAlgorithRange

} // namespace TimeFunc
