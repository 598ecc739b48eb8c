#include "app/PhaseTimes.h"

#include "app/ClockTime.h"
#include "calendar/DayEvents.h"
#include "calendar/NKUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orbelin {

namespace {

using TimeFunc::TDateTime;
using TimeFunc::TPrincipalPhase;

constexpr double kMinutesPerDay = 1440.0;

// The zone's offset in force at a UT instant, hours east.
double HoursAt(const NKDayEvents::TZone& zone, TDateTime ut) {
    return static_cast<double>(zone.OffsetAt(ut) * 24);
}

// A UT instant as the whole local minute nearest to it in the zone, counted
// from 1899-12-30 00:00 local time (continuous, also before that day).
double LocalMinute(TDateTime ut, const NKDayEvents::TZone& zone) {
    return std::floor((ut + HoursAt(zone, ut) / 24.0) * kMinutesPerDay + 0.5);
}

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

bool Decode(double localMinute, LocalTime& t) {
    const double dayNumber = std::floor(localMinute / kMinutesPerDay);
    const int minuteOfDay = static_cast<int>(localMinute - dayNumber * kMinutesPerDay);
    if (!NKUtils::DecodeDate(dayNumber, t.year, t.month, t.day))
        return false;
    t.hour = minuteOfDay / 60;
    t.minute = minuteOfDay % 60;
    return true;
}

// The month's short name as the program writes it (without the locale's dots).
QString MonthAbbreviation(int month) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PhaseTimes", "jan"), QT_TRANSLATE_NOOP("PhaseTimes", "feb"),
        QT_TRANSLATE_NOOP("PhaseTimes", "mar"), QT_TRANSLATE_NOOP("PhaseTimes", "apr"),
        QT_TRANSLATE_NOOP("PhaseTimes", "maj"), QT_TRANSLATE_NOOP("PhaseTimes", "jun"),
        QT_TRANSLATE_NOOP("PhaseTimes", "jul"), QT_TRANSLATE_NOOP("PhaseTimes", "aug"),
        QT_TRANSLATE_NOOP("PhaseTimes", "sep"), QT_TRANSLATE_NOOP("PhaseTimes", "okt"),
        QT_TRANSLATE_NOOP("PhaseTimes", "nov"), QT_TRANSLATE_NOOP("PhaseTimes", "dec")};
    return QCoreApplication::translate("PhaseTimes", names[(month - 1) % 12]);
}

} // namespace

QString PhaseName(TPrincipalPhase phase) {
    switch (phase) {
    case TimeFunc::mpNewMoon:
        return QCoreApplication::translate("PhaseTimes", "Nymåne");
    case TimeFunc::mpFirstQuarter:
        return QCoreApplication::translate("PhaseTimes", "Första kvarteret");
    case TimeFunc::mpFullMoon:
        return QCoreApplication::translate("PhaseTimes", "Fullmåne");
    case TimeFunc::mpLastQuarter:
        return QCoreApplication::translate("PhaseTimes", "Sista kvarteret");
    }
    return {};
}

QString LocalPhaseTime(TDateTime ut, const NKDayEvents::TZone& zone, bool withYear) {
    LocalTime t;
    const double minute = LocalMinute(ut, zone);
    if (!Decode(minute, t))
        return {};
    QString text = QString::number(t.day) + QLatin1Char(' ') + MonthAbbreviation(t.month);
    if (withYear)
        text += QLatin1Char(' ') + QString::number(t.year);
    text += QStringLiteral(" %1:%2")
                .arg(t.hour, 2, 10, QLatin1Char('0'))
                .arg(t.minute, 2, 10, QLatin1Char('0'));
    // Whether the minute shown is one the clocks show twice.
    return ClockTimeText(text, static_cast<long double>(minute) / kMinutesPerDay, ut, zone);
}

std::array<QStringList, 4> MonthPhaseLines(int year, int month, const NKDayEvents::TZone& zone,
                                           const std::array<std::vector<int>, 4>& rowDays) {
    std::array<QStringList, 4> lines;
    TDateTime first = 0, next = 0;
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    if (!NKUtils::TryEncodeDate(year, month, 1, first) ||
        !NKUtils::TryEncodeDate(nextYear, nextMonth, 1, next))
        return lines;
    try {
        // Half a lunation more on either side than the local month: a row's
        // day at the month's edge may stand for a phase of the month beside.
        struct Local {
            TimeFunc::TPrincipalPhaseInstant phase;
            double day; // the local day number of its rounded minute
            bool inMonth;
        };
        std::array<std::vector<Local>, 4> ofKind;
        for (const TimeFunc::TPrincipalPhaseInstant& p : TimeFunc::CalcMoonPhases(first - 16, next + 16)) {
            const double minute = LocalMinute(p.Instant, zone);
            LocalTime t;
            if (!Decode(minute, t))
                continue;
            ofKind.at(p.Phase).push_back(
                {p, std::floor(minute / kMinutesPerDay), t.year == year && t.month == month});
        }
        for (std::size_t kind = 0; kind < ofKind.size(); ++kind) {
            std::vector<const Local*> named;
            for (const Local& l : ofKind[kind])
                if (l.inMonth)
                    named.push_back(&l);
            // A day whose nearest phase of the kind lies in another month
            // stands for that one.
            for (const int day : rowDays[kind]) {
                const double local = first + (day - 1);
                const Local* nearest = nullptr;
                for (const Local& l : ofKind[kind])
                    if (!nearest || std::fabs(l.day - local) < std::fabs(nearest->day - local))
                        nearest = &l;
                if (nearest && !nearest->inMonth &&
                    std::find(named.begin(), named.end(), nearest) == named.end())
                    named.push_back(nearest);
            }
            std::sort(named.begin(), named.end(), [](const Local* a, const Local* b) {
                return a->phase.Instant < b->phase.Instant;
            });
            for (const Local* l : named)
                lines.at(kind) << PhaseName(l->phase.Phase) + QLatin1Char(' ') +
                                      LocalPhaseTime(l->phase.Instant, zone, true);
        }
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        lines = {};
    }
    return lines;
}

TimeFunc::TPrincipalPhaseInstant NextPhases::After(TimeFunc::TDateTime after,
                                                   TimeFunc::TPrincipalPhase phase) {
    Kept& k = kept_.at(static_cast<std::size_t>(phase));
    if (!k.known || after < k.from || !(after < k.next.Instant)) {
        k.next = TimeFunc::CalcNextMoonPhase(after, phase); // throws outside the range, keeping nothing new
        k.from = after;
        k.known = true;
    }
    return k.next;
}

QString TrayTip(int year, int month, int day, int percent, const NKDayEvents::TZone& zone) {
    NextPhases once;
    return TrayTip(year, month, day, percent, zone, once);
}

QString TrayTip(int year, int month, int day, int percent, const NKDayEvents::TZone& zone,
                NextPhases& kept) {
    const QString title = QStringLiteral("Orbelin");
    TDateTime date = 0;
    if (!NKUtils::TryEncodeDate(year, month, day, date))
        return title;
    try {
        // UT of the local day's start, in the offset in force about then.
        const TDateTime dayStart = date - HoursAt(zone, date) / 24.0;
        const TimeFunc::TPrincipalPhaseInstant newMoon = kept.After(dayStart, TimeFunc::mpNewMoon);
        const TimeFunc::TPrincipalPhaseInstant fullMoon = kept.After(dayStart, TimeFunc::mpFullMoon);
        const TimeFunc::TPrincipalPhaseInstant& next =
            newMoon.Instant < fullMoon.Instant ? newMoon : fullMoon;
        const QString when = LocalPhaseTime(next.Instant, zone, false);
        if (when.isEmpty())
            return title;
        //: The tip's second line: the illuminated percentage, then the next new
        //: or full moon ("full moon 24 Dec 02:29").
        return title + QLatin1Char('\n') +
               QCoreApplication::translate("PhaseTimes", "%1% · %2")
                   .arg(percent)
                   .arg(PhaseName(next.Phase).toLower() + QLatin1Char(' ') + when);
    } catch (const TimeFunc::E_OutOfAlgorithRange&) {
        return title;
    }
}

} // namespace orbelin
