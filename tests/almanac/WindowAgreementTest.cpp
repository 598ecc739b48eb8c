// The almanac's CSV of a year gives the window calendar's values: the same
// day computation, so the same instants, event by event, for places whose
// zones change their clocks, one of them beyond the polar circle.
#include "almanac/AlmanacDays.h"
#include "almanac/AlmanacFormats.h"
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Fakes.h"

#include <QApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using TimeFunc::TDateTime;

class TestCalendar : public TNKCalendar {
public:
    using TNKCalendar::SetSelectedDate;
};

struct TCase {
    const char* Name;
    const char* Lat;
    const char* Lon;
    const char* Zone;
    double Latitude, Longitude; // north, east
};

const TCase kPlaces[] = {
    {"Stockholm", "59.33N", "18.07E", "Europe/Stockholm", 59.33, 18.07},
    {"Tromsø", "69.65N", "18.96E", "Europe/Oslo", 69.65, 18.96},
    {"Sydney", "33.87S", "151.21E", "Australia/Sydney", -33.87, 151.21},
};

struct TRow {
    TDateTime Ut;
    int Order; // the almanac's order of kinds at one instant
    QString Text;
};

// The CSV rows of the calendar's record of one local day, in time order.
QStringList CalendarRows(TNKCalendar& c, const NKDayEvents::TIanaZone& zone, double day) {
    using almanac::TKind;
    std::vector<TRow> rows;
    const QString date = almanac::IsoDate(day);
    const auto row = [&](TKind kind, TDateTime ut, TDateTime local, const QString& value) {
        almanac::TEvent e{kind, ut, local, zone.OffsetSecondsAt(ut), 0};
        rows.push_back({ut, static_cast<int>(kind),
                        date + QLatin1Char(',') + QLatin1String(almanac::KindName(kind)) +
                            QLatin1Char(',') + almanac::IsoTime(e) + QLatin1Char(',') + value});
    };
    const auto events = [&](const NKDayEvents::TLocalEvents& e, TKind rise, TKind set, TKind transit) {
        std::size_t seen[3] = {0, 0, 0};
        for (const TimeFunc::TBodyEvent& ut : e.Ut) {
            if (ut.Kind == TimeFunc::TEventKind::Transit && (transit == TKind::CivilDusk ||
                                                            transit == TKind::NauticalDusk ||
                                                            transit == TKind::AstronomicalDusk))
                continue; // the twilight searches' transit is the Sun's own
            const auto k = static_cast<std::size_t>(ut.Kind);
            const TKind kinds[3] = {rise, set, transit};
            row(kinds[k], ut.Instant, e.All(ut.Kind)[seen[k]++], QString());
        }
    };
    const TDateTime start = zone.DayInUt(day).Start;
    row(TKind::Illumination, start, day,
        QString::number(static_cast<double>(c.MoonIllumination() * 100), 'f', 1));
    events(c.MoonEvents(), TKind::Moonrise, TKind::Moonset, TKind::MoonTransit);
    events(c.SunEvents(), TKind::Sunrise, TKind::Sunset, TKind::SunTransit);
    events(c.SunTwilight(0), TKind::CivilDawn, TKind::CivilDusk, TKind::CivilDusk);
    events(c.SunTwilight(1), TKind::NauticalDawn, TKind::NauticalDusk, TKind::NauticalDusk);
    events(c.SunTwilight(2), TKind::AstronomicalDawn, TKind::AstronomicalDusk,
           TKind::AstronomicalDusk);
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
        return a.Ut < b.Ut || (a.Ut == b.Ut && a.Order < b.Order);
    });
    QStringList lines;
    for (const TRow& r : rows)
        lines << r.Text;
    return lines;
}

} // namespace

TEST(WindowAgreement, CsvOfAYearGivesTheWindowCalendarsValuesEventByEvent) {
    int argc = 1;
    char name[] = "almanac_window_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    platform::ScopedFakes fakes;

    for (const TCase& place : kPlaces) {
        SCOPED_TRACE(place.Name);
        QProcess almanac;
        almanac.start(QStringLiteral(ORBELIN_ALMANAC),
                      {QStringLiteral("--lat"), QLatin1String(place.Lat), QStringLiteral("--lon"),
                       QLatin1String(place.Lon), QStringLiteral("--zone"), QLatin1String(place.Zone),
                       QStringLiteral("--from"), QStringLiteral("2026-01-01"), QStringLiteral("--to"),
                       QStringLiteral("2026-12-31"), QStringLiteral("--format"), QStringLiteral("csv"),
                       QStringLiteral("--events"),
                       QStringLiteral("moon,sun,twilight,illumination")});
        ASSERT_TRUE(almanac.waitForFinished(120000));
        ASSERT_EQ(almanac.exitCode(), 0) << almanac.readAllStandardError().toStdString();
        QStringList csv = QString::fromUtf8(almanac.readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_EQ(csv.front(), QStringLiteral("date,event,time,value"));
        csv.removeFirst();
        if (!csv.isEmpty() && csv.back().isEmpty())
            csv.removeLast();
        // The window shows the distances at the clock time of now; the
        // almanac's are at 00:00, a quantity the window does not show.
        csv.removeIf([](const QString& line) { return line.contains(QStringLiteral(",distance,")); });

        // The window's calendar walks the year as the user would, a day at a
        // time, at 00:00 of each day, in the zone of the tz database.
        const double first = NKUtils::DateOf(2026, 1, 1), last = NKUtils::DateOf(2026, 12, 31);
        fakes.clock->Set(first);
        TestCalendar c;
        c.SetLatitude(static_cast<float>(place.Latitude));
        c.SetLongitude(static_cast<float>(-place.Longitude));
        auto zone = std::make_shared<NKDayEvents::TIanaZone>(QByteArray(place.Zone));
        QStringList expected;
        for (double day = first; day <= last; ++day) {
            c.SetSelectedDate(day);
            c.Recalculate(zone);
            expected += CalendarRows(c, *zone, day);
        }
        EXPECT_EQ(csv.size(), expected.size());
        int differing = 0;
        for (qsizetype i = 0; i < std::min(csv.size(), expected.size()); ++i)
            if (csv[i] != expected[i] && ++differing <= 5)
                ADD_FAILURE() << "row " << i + 1 << ": almanac " << csv[i].toStdString()
                              << ", window " << expected[i].toStdString();
        EXPECT_EQ(differing, 0);
    }
}
