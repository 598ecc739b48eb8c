#include "app/ClockTime.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace orbelin {

QString OffsetText(int secondsEast) {
    const int a = std::abs(secondsEast);
    QString text = (secondsEast < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(a / 3600);
    // Before standard time the tz database keeps local mean time, to the second.
    if (a % 3600 != 0)
        text += QStringLiteral(":%1").arg(a / 60 % 60, 2, 10, QLatin1Char('0'));
    if (a % 60 != 0)
        text += QStringLiteral(":%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString ClockTimeText(const QString& time, long double wall, TimeFunc::TDateTime ut,
                      const NKDayEvents::TZone& zone) {
    const long double offset = zone.OffsetAt(ut);
    if (!zone.ShowsTwice(wall, offset))
        return time;
    //: A clock time of the hour the clocks repeat when they go back, and the
    //: offset from UTC it stands in: "02:31:56 (+2)".
    return QCoreApplication::translate("ClockTime", "%1 (%2)")
        .arg(time, OffsetText(static_cast<int>(std::lround(offset * 86400))));
}

} // namespace orbelin
