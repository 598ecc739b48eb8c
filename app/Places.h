// Places and time zones as the window's lists and texts show them.
//
// Latitude is in degrees, north positive; longitude in degrees, WEST positive
// and east negative, as the calendar and the engine take it. Zone offsets are
// hours EAST of Greenwich (local time = UT + offset).
#pragma once

#include <QString>
#include <QStringList>

namespace orbelin {

// The coordinate lists' entries, each made from its index when it is shown.
// ListLat1: 180 entries, index i < 90 is 89 - i degrees north ("89°N" ... "00°N"),
// i >= 90 is i - 90 degrees south ("00°S" ... "89°S").
inline constexpr int kLatitudeEntryCount = 180;
QString LatitudeEntry(int index);
// ListLong1: 362 entries, index i <= 180 is 180 - i degrees west ("180°V" ... "00°V"),
// i >= 181 is i - 181 degrees east ("00°Ö" ... "180°Ö").
inline constexpr int kLongitudeEntryCount = 362;
QString LongitudeEntry(int index);
// Two-digit entries "00", "01", ...: the hundredths (100) and minute (60) lists.
QString TwoDigitEntry(int index);

// Whole degrees of a ListLat1 / ListLong1 index (north / west positive).
int LatitudeDegreesOf(int lat1Index);
int LongitudeDegreesOf(int long1Index);
// The list index a map pointer's whole degrees select. Zero degrees select
// "00°S" and "00°Ö"; latitudes above 89 select "89°N".
int Lat1IndexOfPointer(int latDegrees);
int Long1IndexOfPointer(int longDegrees);

// The position handed to the calendar: whole degrees plus 0.001 plus the
// hundredths, away from the equator and the prime meridian on the side the
// selected entry names. Computed in extended precision, passed as single.
float CalendarLatitude(int lat1Index, int latDegrees, int lat2Index);
float CalendarLongitude(int long1Index, int longDegrees, int long2Index);

// Minutes of arc for a hundredths index: round(h x 0.6).
int MinutesOfHundredths(int hundredths);
// Hundredths for a minutes index: round(m x 1.67), the factor a double just below 1.67.
int HundredthsOfMinutes(int minutes);

// The map's pointer text: "59°N  18°Ö", "0°  0°", "89°S  180°V".
QString PointerText(int latDegrees, int longDegrees);

// ListBox3: the 25 zones, entry i standing for zone hours i - 12.
QStringList ZoneEntries();
// The entry after the 25 that follows the system's zone, with its rules of
// each day: "Systemets tidszon (Europe/Stockholm)"; an empty name, for a zone
// that cannot be found, gives "Systemets tidszon (okänd, UTC)".
inline constexpr int kSystemZoneIndex = 25;
QString SystemZoneEntry(const QString& ianaId);

// The zone offset in hours east of Greenwich: the summer hour (the whole
// number in line 4), the zone's hours and a half hour whenever line 6 is not "0".
double ZoneOffset(int zoneIndex, const QString& summerLine, const QString& halfHourLine);
// The offset truncated toward zero to whole hours, as line 2 stores it.
int WholeZoneHours(double zoneOffset);

} // namespace orbelin
