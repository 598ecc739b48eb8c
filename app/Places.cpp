/*
 * Converts between list indexes, signed whole degrees and the texts shown for them, and builds the
 * calendar's position and the zone offset from the choices made. Each hemisphere has its own zero
 * entry, so an index tells more than the degrees it yields, and the calendar functions take both.
 * Entry texts, degrees and pointer indexes all rest on the same split points, 90 for latitude and
 * 181 for longitude, which must change together. Texts are translated at each call, so a list
 * filled earlier keeps the language of that moment.
 */
#include "app/Places.h"

#include "app/Settings.h"

#include <QCoreApplication>

#include <cmath>

namespace orbelin {

namespace {
// Two is the least width, not a limit: 180 keeps its three digits.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

namespace {
// The hemispheres' letters after a degree sign.
QString north() { return QCoreApplication::translate("Places", "°N"); }
QString south() { return QCoreApplication::translate("Places", "°S"); }
QString west() { return QCoreApplication::translate("Places", "°V"); }
QString east() { return QCoreApplication::translate("Places", "°Ö"); }
} // namespace

QString LatitudeEntry(int index) {
    return index < 90 ? twoDigits(89 - index) + north() : twoDigits(index - 90) + south();
}

QString LongitudeEntry(int index) {
    return index <= 180 ? twoDigits(180 - index) + west() : twoDigits(index - 181) + east();
}

QString TwoDigitEntry(int index) { return twoDigits(index); }

// Indexes 89 and 90 both give 0, so the side is lost here; index 100 gives -10.
int LatitudeDegreesOf(int lat1Index) { return lat1Index < 90 ? 89 - lat1Index : 90 - lat1Index; }

int LongitudeDegreesOf(int long1Index) {
    return long1Index < 181 ? 180 - long1Index : 181 - long1Index;
}

int Lat1IndexOfPointer(int latDegrees) {
    // Without this clamp 90 degrees would give index -1.
    if (latDegrees > 89)
        return 0;
    return latDegrees > 0 ? 89 - latDegrees : 90 - latDegrees;
}

// Zero takes the eastern branch, index 181; 18 west gives 162 and 18 east (-18) gives 199.
int Long1IndexOfPointer(int longDegrees) {
    return longDegrees > 0 ? 180 - longDegrees : 181 - longDegrees;
}

float CalendarLatitude(int lat1Index, int latDegrees, int lat2Index) {
    // The 0.001 keeps the result off zero even when the hundredths are 0, so its sign still tells
    // the side.
    const long double fraction = 0.001L + 0.01L * lat2Index;
    // The side comes from the index because zero degrees have no sign: with hundredths 25, index
    // 89 gives 0.251 and index 90 gives -0.251.
    const long double value = lat1Index > 89 ? latDegrees - fraction : latDegrees + fraction;
    return static_cast<float>(value);
}

float CalendarLongitude(int long1Index, int longDegrees, int long2Index) {
    const long double fraction = 0.001L + 0.01L * long2Index;
    const long double value = long1Index < 181 ? longDegrees + fraction : longDegrees - fraction;
    return static_cast<float>(value);
}

int MinutesOfHundredths(int hundredths) {
    // 99 hundredths make 59.4 and so 59, which keeps the result within the 60 minute entries.
    return static_cast<int>(std::nearbyint(hundredths * static_cast<long double>(0.6)));
}

// Minutes 0 to 59 come back unchanged through MinutesOfHundredths: 50 gives 83, then 49.8, then
// 50. The other way loses detail, as 1 hundredth gives 1 minute and then 2 hundredths.
int HundredthsOfMinutes(int minutes) {
    // 1.67 as a double is a little below 1.67, so 50 minutes give 83, not 84.
    return static_cast<int>(std::nearbyint(minutes * static_cast<long double>(1.67)));
}

QString PointerText(int latDegrees, int longDegrees) {
    QString text;
    if (latDegrees < 0)
        text = QString::number(-latDegrees) + south() + QStringLiteral("  ");
    else if (latDegrees > 0)
        text = QString::number(latDegrees) + north() + QStringLiteral("  ");
    else
        text = QStringLiteral("0°  ");
    if (longDegrees < 0)
        text += QString::number(-longDegrees) + east();
    else if (longDegrees > 0)
        text += QString::number(longDegrees) + west();
    else
        text += QStringLiteral("0°");
    return text;
}

// The order of the rows is their meaning, since ZoneOffset subtracts 12 from the index. Each
// literal is also the translation key, trailing space included, so an edit here needs the same
// edit in the translations.
QStringList ZoneEntries() {
    // In the language in force.
    static const char* const rows[] = {
        QT_TRANSLATE_NOOP("Places", "-12 Pacific Ocean nations "),
        QT_TRANSLATE_NOOP("Places", "-11 Pacific Ocean nations "),
        QT_TRANSLATE_NOOP("Places", "-10 Hawaii "),
        QT_TRANSLATE_NOOP("Places", "-9  Alaska, Yukon "),
        QT_TRANSLATE_NOOP("Places", "-8  PST, Pacific USA, British Columbia "),
        QT_TRANSLATE_NOOP("Places", "-7  MST, Mountain USA, Alberta "),
        QT_TRANSLATE_NOOP("Places", "-6  CST, Central USA, Saskat., Manitoba, Central America "),
        QT_TRANSLATE_NOOP("Places", "-5  EST, Eastern USA, Ontario, Quebec "),
        QT_TRANSLATE_NOOP("Places", "-4  Labrador, New Brunswick, Nova Scotia "),
        QT_TRANSLATE_NOOP("Places", "-3  Greenland "),
        QT_TRANSLATE_NOOP("Places", "-2  Cape Verde "),
        QT_TRANSLATE_NOOP("Places", "-1  Atlantic Ocean "),
        QT_TRANSLATE_NOOP("Places", "0   UTC, Britain, Ireland, Portugal, Western Africa "),
        QT_TRANSLATE_NOOP("Places", "+1  Sverige, Norge, Danmark, CET, Western Europe, Algeria, Nigeria, Angola "),
        QT_TRANSLATE_NOOP("Places", "+2  Finland, Eastern Europe, Balkans, Libya, Egypt, South Africa "),
        QT_TRANSLATE_NOOP("Places", "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania "),
        QT_TRANSLATE_NOOP("Places", "+4  Samara (Russia) "),
        QT_TRANSLATE_NOOP("Places", "+5  Yekaterinburg (Russia) "),
        QT_TRANSLATE_NOOP("Places", "+6  Omsk (Russia), Bangladesh "),
        QT_TRANSLATE_NOOP("Places", "+7  Krasnoyarsk (Russia), Western Indonesia "),
        QT_TRANSLATE_NOOP("Places", "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, "
                                      "Western Australia "),
        QT_TRANSLATE_NOOP("Places", "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"),
        QT_TRANSLATE_NOOP("Places", "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "),
        QT_TRANSLATE_NOOP("Places", "+11 Magadan (Russia) "),
        QT_TRANSLATE_NOOP("Places", "+12 Kamchatka (Russia), Fiji, New Zealand "),
    };
    QStringList entries;
    for (const char* row : rows)
        entries << QCoreApplication::translate("Places", row);
    return entries;
}

QString SystemZoneEntry(const QString& ianaId) {
    // Without a zone of its own the day runs in Universal Time: said as such,
    // not as though UTC were the zone the system is set to.
    if (ianaId.isEmpty())
        return QCoreApplication::translate("Places", "Systemets tidszon (okänd, UTC)");
    return QCoreApplication::translate("Places", "Systemets tidszon (%1)").arg(ianaId);
}

// A summer line that does not parse counts as 0, while a half-hour line other than "0", even an
// empty one, adds the half. It is added eastward in western zones too: index 8 with no summer hour
// gives -3.5, not -4.5.
double ZoneOffset(int zoneIndex, const QString& summerLine, const QString& halfHourLine) {
    const double halfHour = halfHourLine == QLatin1String("0") ? 0.0 : 0.5;
    const int summerHour = ParseWholeNumber(summerLine).value_or(0);
    return summerHour + (zoneIndex - 12) + halfHour;
}

// Truncation drops the half toward zero on both sides: 5.5 gives 5 and -3.5 gives -3.
int WholeZoneHours(double zoneOffset) { return static_cast<int>(std::trunc(zoneOffset)); }

} // namespace orbelin
