#include "app/Places.h"

#include "app/Settings.h"

#include <QCoreApplication>

#include <cmath>

namespace orbelin {

namespace {
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

QString LatitudeEntry(int index) {
    return index < 90 ? twoDigits(89 - index) + QStringLiteral("°N")
                      : twoDigits(index - 90) + QStringLiteral("°S");
}

QString LongitudeEntry(int index) {
    return index <= 180 ? twoDigits(180 - index) + QStringLiteral("°V")
                        : twoDigits(index - 181) + QStringLiteral("°Ö");
}

QString TwoDigitEntry(int index) { return twoDigits(index); }

int LatitudeDegreesOf(int lat1Index) { return lat1Index < 90 ? 89 - lat1Index : 90 - lat1Index; }

int LongitudeDegreesOf(int long1Index) {
    return long1Index < 181 ? 180 - long1Index : 181 - long1Index;
}

int Lat1IndexOfPointer(int latDegrees) {
    if (latDegrees > 89)
        return 0;
    return latDegrees > 0 ? 89 - latDegrees : 90 - latDegrees;
}

int Long1IndexOfPointer(int longDegrees) {
    return longDegrees > 0 ? 180 - longDegrees : 181 - longDegrees;
}

float CalendarLatitude(int lat1Index, int latDegrees, int lat2Index) {
    const long double fraction = 0.001L + 0.01L * lat2Index;
    const long double value = lat1Index > 89 ? latDegrees - fraction : latDegrees + fraction;
    return static_cast<float>(value);
}

float CalendarLongitude(int long1Index, int longDegrees, int long2Index) {
    const long double fraction = 0.001L + 0.01L * long2Index;
    const long double value = long1Index < 181 ? longDegrees + fraction : longDegrees - fraction;
    return static_cast<float>(value);
}

int MinutesOfHundredths(int hundredths) {
    return static_cast<int>(std::nearbyint(hundredths * static_cast<long double>(0.6)));
}

int HundredthsOfMinutes(int minutes) {
    // 1.67 as a double is a little below 1.67, so 50 minutes give 83, not 84.
    return static_cast<int>(std::nearbyint(minutes * static_cast<long double>(1.67)));
}

QString PointerText(int latDegrees, int longDegrees) {
    QString text;
    if (latDegrees < 0)
        text = QString::number(-latDegrees) + QStringLiteral("°S  ");
    else if (latDegrees > 0)
        text = QString::number(latDegrees) + QStringLiteral("°N  ");
    else
        text = QStringLiteral("0°  ");
    if (longDegrees < 0)
        text += QString::number(-longDegrees) + QStringLiteral("°Ö");
    else if (longDegrees > 0)
        text += QString::number(longDegrees) + QStringLiteral("°V");
    else
        text += QStringLiteral("0°");
    return text;
}

const QStringList& ZoneEntries() {
    static const QStringList entries = {
        QStringLiteral("-12 Pacific Ocean nations "),
        QStringLiteral("-11 Pacific Ocean nations "),
        QStringLiteral("-10 Hawaii "),
        QStringLiteral("-9  Alaska, Yukon "),
        QStringLiteral("-8  PST, Pacific USA, British Columbia "),
        QStringLiteral("-7  MST, Mountain USA, Alberta "),
        QStringLiteral("-6  CST, Central USA, Saskat., Manitoba, Central America "),
        QStringLiteral("-5  EST, Eastern USA, Ontario, Quebec "),
        QStringLiteral("-4  Labrador, New Brunswick, Nova Scotia "),
        QStringLiteral("-3  Greenland "),
        QStringLiteral("-2  Cape Verde "),
        QStringLiteral("-1  Atlantic Ocean "),
        QStringLiteral("0   UTC, Britain, Ireland, Portugal, Western Africa "),
        QStringLiteral("+1  Sverige, Norge, Danmark, CET, Western Europe, Algeria, Nigeria, Angola "),
        QStringLiteral("+2  Finland, Eastern Europe, Balkans, Libya, Egypt, South Africa "),
        QStringLiteral("+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania "),
        QStringLiteral("+4  Samara (Russia) "),
        QStringLiteral("+5  Yekaterinburg (Russia) "),
        QStringLiteral("+6  Omsk (Russia), Bangladesh "),
        QStringLiteral("+7  Krasnoyarsk (Russia), Western Indonesia "),
        QStringLiteral("+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, "
                       "Western Australia "),
        QStringLiteral("+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"),
        QStringLiteral("+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "),
        QStringLiteral("+11 Magadan (Russia) "),
        QStringLiteral("+12 Kamchatka (Russia), Fiji, New Zealand "),
    };
    return entries;
}

QString SystemZoneEntry(const QString& ianaId) {
    // Without a zone of its own the day runs in Universal Time: said as such,
    // not as though UTC were the zone the system is set to.
    if (ianaId.isEmpty())
        return QCoreApplication::translate("TForm1", "Systemets tidszon (okänd, UTC)");
    return QStringLiteral("Systemets tidszon (%1)").arg(ianaId);
}

double ZoneOffset(int zoneIndex, const QString& summerLine, const QString& halfHourLine) {
    const double halfHour = halfHourLine == QLatin1String("0") ? 0.0 : 0.5;
    const int summerHour = ParseWholeNumber(summerLine).value_or(0);
    return summerHour + (zoneIndex - 12) + halfHour;
}

int WholeZoneHours(double zoneOffset) { return static_cast<int>(std::trunc(zoneOffset)); }

} // namespace orbelin
