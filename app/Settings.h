// The settings lines of obpref.ini: their built-in values and how start-up
// reads them.
//
// Lines are numbered from 0. Lines 0, 1, 3, 7 and 8 hold list indices, line 2
// whole hours of the zone offset, the others flags compared by exact text.
// The file is outside input: a line that is missing, not a whole number where
// one is needed, or outside its list takes its built-in value, so that any
// file starts the program with sound values.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orbelin {

namespace settings {
// The line numbers.
inline constexpr int kLat1 = 0;      // ListLat1 index
inline constexpr int kLong1 = 1;     // ListLong1 index
inline constexpr int kZoneHours = 2; // zone offset truncated to whole hours, east positive
inline constexpr int kZoneIndex = 3; // ListBox3 index (25: the system's zone)
inline constexpr int kSummer = 4;    // "1" summer time on, "0" off
inline constexpr int kFishing = 5;   // "1" show good fishing days
inline constexpr int kHalfHour = 6;  // "0.5" half-hour zone, "0" off
inline constexpr int kLat2 = 7;      // ListLat2 index (hundredths)
inline constexpr int kLong2 = 8;     // ListLong2 index (hundredths)
inline constexpr int kWeekStart = 9; // "0" Sunday, anything else Monday
inline constexpr int kStartMinimized = 10; // "1" start minimised
inline constexpr int kCoordFormat = 11;    // "1" degrees and minutes, else decimal degrees
inline constexpr int kCount = 12;
} // namespace settings

// The twelve built-in lines, in force whenever no file is read.
const QStringList& BuiltInSettings();

// A whole decimal number, blanks around it allowed; nothing for any other text.
std::optional<int> ParseWholeNumber(const QString& text);

// What start-up takes from the settings lines.
struct StartupValues {
    int lat1Index;   // 0..179
    int long1Index;  // 0..361
    int lat2Index;   // 0..99
    int long2Index;  // 0..99
    int zoneHours;   // -12..13
    int zoneIndex;   // 0..24 the fixed zones, 25 the system's zone
    int summerHour;  // 0 or 1
    bool summerTime;     // line 4 = "1"
    bool fishing;        // line 5 = "1"
    bool halfHour;       // line 6 = "0.5"
    bool weekStartsSunday; // line 9 = "0"
    bool startMinimized;   // line 10 = "1"
    bool minutesFormat;    // line 11 = "1"
};

// Brings the lines into a sound state in place (missing lines appended, damaged
// lines replaced by their built-in texts; lines after 11 kept as they are) and
// returns the values start-up applies. A fixed zone entry (line 3) and the
// offset of line 2 are made to agree where both boxes are off: the entry
// follows the offset, or the offset the entry where no entry has its hours.
StartupValues RepairSettings(QStringList& lines);

// The place and zone that the window shows after starting with these lines:
// the calendar's latitude (degrees north) and longitude (degrees WEST, as the
// calendar holds them, single precision), and either the system's zone or a
// fixed offset in hours east of Greenwich.
struct WindowPlace {
    float latitude = 0;
    float longitude = 0;
    bool systemZone = false;
    double zoneOffset = 0;
};
WindowPlace WindowPlaceOf(QStringList lines);

} // namespace orbelin
