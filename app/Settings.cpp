#include "app/Settings.h"

#include "app/Places.h"

namespace orbelin {

const QStringList& BuiltInSettings() {
    static const QStringList lines = {
        QStringLiteral("59"), QStringLiteral("-18"), QStringLiteral("1"),  QStringLiteral("13"),
        QStringLiteral("0"),  QStringLiteral("0"),   QStringLiteral("0"),  QStringLiteral("00"),
        QStringLiteral("00"), QStringLiteral("0"),   QStringLiteral("0"),  QStringLiteral("0"),
    };
    return lines;
}

std::optional<int> ParseWholeNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12)
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return std::nullopt;
    }
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

namespace {

// The index in line `line` when it is a whole number in [low, high]; otherwise
// the line takes its built-in text and the built-in index.
int repairedIndex(QStringList& lines, int line, int low, int high, int builtIn) {
    if (const auto v = ParseWholeNumber(lines[line]); v && *v >= low && *v <= high)
        return *v;
    lines[line] = BuiltInSettings()[line];
    return builtIn;
}

} // namespace

StartupValues RepairSettings(QStringList& lines) {
    using namespace settings;
    const QStringList& builtIn = BuiltInSettings();
    while (lines.size() < kCount)
        lines.append(builtIn[lines.size()]);

    StartupValues v{};
    v.lat1Index = repairedIndex(lines, kLat1, 0, 179, 59);
    // The built-in "-18" is no list index but the degrees it names: 18° east, "18°Ö".
    v.long1Index = repairedIndex(lines, kLong1, 0, 361, 199);
    v.lat2Index = repairedIndex(lines, kLat2, 0, 99, 0);
    v.long2Index = repairedIndex(lines, kLong2, 0, 99, 0);
    // Whole hours of an offset from -12 to +13.5, truncated toward zero.
    v.zoneHours = repairedIndex(lines, kZoneHours, -12, 13, 1);
    // The 25 fixed zones and, after them, the system's zone; the built-in line
    // names the zone of the offset line: +1, "Sverige ...".
    v.zoneIndex = repairedIndex(lines, kZoneIndex, 0, 25, 13);
    // The summer hour is added as a number, so only the two flag texts are sound.
    if (lines[kSummer] != QLatin1String("1") && lines[kSummer] != QLatin1String("0"))
        lines[kSummer] = builtIn[kSummer];
    v.summerHour = lines[kSummer] == QLatin1String("1") ? 1 : 0;
    // The list and the offset agree. With both boxes off the offset in force
    // is line 2's, and a fixed zone entry of other hours would show a zone
    // that no time is in: the entry follows the offset (a file saved before
    // the zone was ever chosen keeps its times), or, for hours no entry
    // holds, the offset follows the entry. A box that is on recomputes the
    // offset from the entry anyway; the system's zone writes its own lines.
    const bool boxesOff = lines[kSummer] != QLatin1String("1") && lines[kHalfHour] != QLatin1String("0.5");
    if (boxesOff && v.zoneIndex != kSystemZoneIndex && v.zoneHours != v.zoneIndex - 12) {
        if (v.zoneHours + 12 >= 0 && v.zoneHours + 12 < kSystemZoneIndex) {
            v.zoneIndex = v.zoneHours + 12;
            lines[kZoneIndex] = QString::number(v.zoneIndex);
        } else {
            v.zoneHours = v.zoneIndex - 12;
            lines[kZoneHours] = QString::number(v.zoneHours);
        }
    }
    v.summerTime = lines[kSummer] == QLatin1String("1");
    v.fishing = lines[kFishing] == QLatin1String("1");
    v.halfHour = lines[kHalfHour] == QLatin1String("0.5");
    v.weekStartsSunday = lines[kWeekStart] == QLatin1String("0");
    v.startMinimized = lines[kStartMinimized] == QLatin1String("1");
    v.minutesFormat = lines[kCoordFormat] == QLatin1String("1");
    return v;
}

// As start-up applies them: the offset line and the summer hour, unless a
// summer-time or half-hour box switched on recomputes the offset from the
// zone list, or the list names the system's zone.
WindowPlace WindowPlaceOf(QStringList lines) {
    const StartupValues v = RepairSettings(lines);
    WindowPlace p;
    p.latitude = CalendarLatitude(v.lat1Index, LatitudeDegreesOf(v.lat1Index), v.lat2Index);
    p.longitude = CalendarLongitude(v.long1Index, LongitudeDegreesOf(v.long1Index), v.long2Index);
    p.systemZone = v.zoneIndex == kSystemZoneIndex;
    if (v.summerTime || v.halfHour)
        p.zoneOffset = ZoneOffset(v.zoneIndex, lines[settings::kSummer], lines[settings::kHalfHour]);
    else
        p.zoneOffset = v.zoneHours + v.summerHour;
    return p;
}

} // namespace orbelin
