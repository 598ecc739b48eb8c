// Local days of zones whose offset changes with the date: PyEphem's events and
// twilight on the days the clocks change and in 30- and 45-minute zones, the
// wall-clock rules of a zone, and the calendar's kept days across zones.
#include "CalendarFixture.h"

#include "ZoneDayTable.h"
#include "calendar/DayEvents.h"
#include "calendar/IanaZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using NKDayEvents::TFixedZone;
using NKDayEvents::TIanaZone;
using NKUtils::DatePart;
using NKUtils::TimePart;

namespace {

using namespace zonedays;

constexpr double kSecond = 1.0 / 86400;
constexpr double kHour = 1.0 / 24;
// The tolerances of LocalDayTable.h for rises and sets; beyond 65 degrees the
// Moon crosses the horizon at a shallow angle, and a few arcseconds between
// the theories move its rise or set by tens of seconds, and so does the Sun's
// near the midnight sun (the event search's own tests allow 60 s and 30 s there). The twilight is PyEphem's own rising and setting.
constexpr double kMoonTolerance = 15, kFarNorthMoonTolerance = 60;
constexpr double kSunTolerance = 6, kFarNorthSunTolerance = 30;
constexpr double kTwilightTolerance = 30;

std::string What(const ZoneDay& row) {
    return std::string(row.place) + " (" + row.zone + ") " + std::to_string(row.y) + "-" +
           std::to_string(row.m) + "-" + std::to_string(row.d) + ": " + row.shows;
}

// The largest difference of a list of the calendar's instants from the table's.
double Compare(const std::vector<TDateTime>& shown, const Times& expected, TDateTime day,
               double tolerance, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(static_cast<int>(shown.size()), expected.count);
    double largest = 0;
    for (int j = 0; j < std::min(static_cast<int>(shown.size()), expected.count); ++j) {
        const TDateTime t = shown[static_cast<std::size_t>(j)];
        EXPECT_EQ(DatePart(t), day);
        const double error = std::fabs(TimePart(t) - expected.at[j] * kSecond) / kSecond;
        EXPECT_LE(error, tolerance) << "seconds, PyEphem, event " << j;
        largest = std::max(largest, error);
    }
    return largest;
}

} // namespace

TEST_F(CalendarTest, LocalDaysOfTzZonesShowPyEphemsEventsAndTwilightByTheClocks) {
    double largest[5] = {0, 0, 0, 0, 0}; // Moon, Sun, twilight; beyond 65 degrees Moon, Sun
    const char* const kinds[6] = {"moonrises", "moonsets", "Moon transits",
                                  "sunrises",  "sunsets",  "Sun transits"};
    const char* const depths[3] = {"civil", "nautical", "astronomical"};
    for (const ZoneDay& row : kZoneDays) {
        SCOPED_TRACE(What(row));
        const auto zone = std::make_shared<TIanaZone>(row.zone);
        ASSERT_TRUE(zone->IsKnown());
        const TDateTime day = Date(row.y, row.m, row.d);
        const NKDayEvents::TUtInterval ut = zone->DayInUt(day);
        EXPECT_NEAR((ut.End - ut.Start) / kHour, row.hours, 1e-6);
        const long double noon = zone->UtOf(day + 0.5L);
        EXPECT_EQ(zone->OffsetSecondsAt(noon), row.noonOffset);
        EXPECT_EQ(zone->IsSummerTimeAt(noon), row.noonSummer);

        TestCalendar& c = Make(day, 0.5);
        c.SetLatitude(static_cast<float>(row.latitude));
        c.SetLongitude(static_cast<float>(-row.longitude)); // west positive
        c.Recalculate(zone);
        const NKDayEvents::TLocalEvents* bodies[2] = {&c.MoonEvents(), &c.SunEvents()};
        for (int i = 0; i < 6; ++i) {
            const auto kind = static_cast<TimeFunc::TEventKind>(i % 3);
            const bool moon = i < 3;
            const bool farNorth = std::fabs(row.latitude) > 65;
            const double tolerance = moon ? (farNorth ? kFarNorthMoonTolerance : kMoonTolerance)
                                          : (farNorth ? kFarNorthSunTolerance : kSunTolerance);
            const double e =
                Compare(bodies[i / 3]->All(kind), row.events[i], day, tolerance, kinds[i]);
            const int slot = (moon ? 0 : 1) + (farNorth ? 3 : 0);
            largest[slot] = std::max(largest[slot], e);
        }
        for (int k = 0; k < TNKCalendar::kTwilightDepths; ++k) {
            const NKDayEvents::TLocalEvents& t = c.SunTwilight(k);
            const std::string dawn = std::string(depths[k]) + " dawns";
            const std::string dusk = std::string(depths[k]) + " dusks";
            largest[2] = std::max({largest[2],
                                   Compare(t.Rises, row.dawns[k], day, kTwilightTolerance,
                                           dawn.c_str()),
                                   Compare(t.Sets, row.dusks[k], day, kTwilightTolerance,
                                           dusk.c_str())});
        }
        // The illuminated fraction at the day's 00:00 by the clocks.
        EXPECT_NEAR(c.MoonIllumination(), row.illumination, 0.002) << "PyEphem";
        EXPECT_EQ(c.MoonIllumination(), TimeFunc::CalcMoonIllumination(ut.Start));
        // The distances at now, 12:00 UT, as the zone's clocks show it, on the day.
        const long double nowUt = day + 0.5L;
        const long double zoneNow = nowUt + zone->OffsetAt(nowUt);
        const long double at = zone->UtOf(day + (zoneNow - std::floor(zoneNow)));
        EXPECT_EQ(c.MoonDistance(), TimeFunc::CalcMoonDistance(static_cast<TDateTime>(at)));
    }
    std::printf("largest difference from PyEphem: Moon %.1f s, Sun %.1f s, twilight %.1f s; "
                "beyond 65 degrees Moon %.1f s, Sun %.1f s\n",
                largest[0], largest[1], largest[2], largest[3], largest[4]);
}

TEST(Zone, WallClockTimesMapToUtAsTheClocksShowThem) {
    struct Case {
        const char* what;
        const char* zone;
        int y, m, d;
        double localHours;
        double utHours; // after 00:00 UT of the same date
    };
    const Case cases[] = {
        {"an ordinary winter noon", "Europe/Stockholm", 2025, 1, 15, 12, 11},
        {"a summer noon", "Europe/Stockholm", 2025, 7, 1, 12, 10},
        {"skipped by the clocks: read in the offset before", "Europe/Stockholm", 2025, 3, 30,
         2.5, 1.5},
        {"just after the clocks went forward", "Europe/Stockholm", 2025, 3, 30, 3, 1},
        {"shown twice: the first showing", "Europe/Stockholm", 2025, 10, 26, 2.5, 0.5},
        {"after the hour shown twice", "Europe/Stockholm", 2025, 10, 26, 3, 2},
        {"midnight before the clocks go back", "Europe/Stockholm", 2025, 10, 26, 0, -2},
        {"a zone west of Greenwich", "America/New_York", 2025, 3, 9, 12, 16},
        {"half an hour", "Asia/Kolkata", 2025, 4, 1, 0, -5.5},
        {"three quarters", "Australia/Eucla", 2025, 6, 15, 12, 3.25},
        {"the southern summer", "Australia/Sydney", 2025, 1, 10, 12, 1},
        {"a midnight the clocks skip: the day starts at 01:00", "America/Sao_Paulo", 2018, 11, 4,
         0, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TIanaZone zone(k.zone);
        ASSERT_TRUE(zone.IsKnown());
        const double date = Date(k.y, k.m, k.d);
        const long double ut = zone.UtOf(date + k.localHours / 24.0L);
        EXPECT_NEAR(static_cast<double>(ut - date) * 24, k.utHours, 1e-6);
    }
}

TEST(Zone, LocalDaysLastFromMidnightToMidnightByTheClocks) {
    struct Case {
        const char* zone;
        int y, m, d;
        double hours;
    };
    const Case cases[] = {
        {"Europe/Stockholm", 2025, 3, 30, 23}, {"Europe/Stockholm", 2025, 10, 26, 25},
        {"Europe/Stockholm", 2025, 3, 29, 24}, {"Australia/Sydney", 2025, 4, 6, 25},
        {"Australia/Sydney", 2025, 10, 5, 23}, {"America/Sao_Paulo", 2018, 11, 4, 23},
        {"Asia/Kolkata", 2025, 3, 30, 24},
    };
    for (const Case& k : cases) {
        const TIanaZone zone(k.zone);
        const NKDayEvents::TUtInterval ut = zone.DayInUt(Date(k.y, k.m, k.d));
        EXPECT_NEAR((ut.End - ut.Start) * 24, k.hours, 1e-6) << k.zone << " " << k.m << "-" << k.d;
    }
    // A fixed zone of hours has the day of its offset.
    const TFixedZone fixed = TFixedZone::OfHours(5.5);
    const NKDayEvents::TUtInterval a = fixed.DayInUt(45000);
    const NKDayEvents::TUtInterval b = NKDayEvents::LocalDayInUt(45000, 5.5L / 24);
    EXPECT_EQ(a.Start, b.Start);
    EXPECT_EQ(a.End, b.End);
}

TEST(Zone, OffsetsStayWithinThoseOfTheWorldsZones) {
    struct Case {
        const char* zone;
        int hours; // at 2025-01-15 12:00 UT
    };
    const Case cases[] = {
        {"Pacific/Kiritimati", 14}, {"Etc/GMT+12", -12}, // the ends, as they are
        {"XXX-25", 14}, {"XXX+25", -12}, {"XXX-24:30", 14}, // rules beyond them
    };
    for (const Case& c : cases) {
        const TIanaZone zone(c.zone);
        ASSERT_TRUE(zone.IsKnown()) << c.zone;
        const long double noon = Date(2025, 1, 15) + 0.5L;
        EXPECT_EQ(zone.OffsetSecondsAt(noon), c.hours * 3600) << c.zone;
        EXPECT_EQ(zone.OffsetAt(noon), c.hours / 24.0L) << c.zone;
    }
}

TEST(Zone, UnknownNamesReadAsUniversalTime) {
    for (const char* id : {"", "Nowhere/Else"}) {
        const TIanaZone zone(id);
        EXPECT_FALSE(zone.IsKnown()) << id;
        EXPECT_EQ(zone.OffsetSecondsAt(45000.5L), 0) << id;
        EXPECT_EQ(zone.UtOf(45000.5L), 45000.5L) << id;
    }
}

TEST_F(CalendarTest, SwitchingBetweenAFixedAndAVaryingZoneShowsEachOnesDay) {
    // Stockholm on the day the clocks go forward: the sunset (18:26 UT) shows
    // at 19:26 by the zone's clocks but at 18:26 in a fixed +1 that ignores
    // summer time; the kept stretches of UT must not mix the two.
    const auto stockholm = std::make_shared<TIanaZone>("Europe/Stockholm");
    TestCalendar& c = Make(Date(2025, 3, 30), 0.5);
    c.SetLatitude(59.33f);
    c.SetLongitude(-18.07f);
    c.Recalculate(stockholm);
    const TDateTime inZone = c.SunSet();
    const TDateTime duskInZone = c.SunTwilight(0).Sets.at(0);
    c.Recalculate(NKDayEvents::FixedZoneOfHours(1));
    EXPECT_NEAR(inZone - c.SunSet(), kHour, 1e-9);
    EXPECT_NEAR(duskInZone - c.SunTwilight(0).Sets.at(0), kHour, 1e-9);
    const int twilightDays = c.TwilightDaysComputed();
    c.Recalculate(stockholm);
    EXPECT_EQ(c.SunSet(), inZone);
    EXPECT_EQ(c.SunTwilight(0).Sets.at(0), duskInZone);
    // Asking again for a day the calendar has met takes no new positions.
    EXPECT_EQ(c.TwilightDaysComputed(), twilightDays);
    // The morning before the change reads in +1 in both.
    EXPECT_NEAR(TimePart(c.SunTwilight(2).Rises.at(0)), 13692.7 * kSecond, 30 * kSecond);

    // Another place needs no new positions of the Sun for the same day's twilight.
    c.SetLatitude(40.71f);
    c.SetLongitude(74.01f);
    c.Recalculate(std::make_shared<TIanaZone>("America/New_York"));
    EXPECT_EQ(c.SunTwilight(0).Rises.size(), 1u);
    EXPECT_EQ(c.TwilightDaysComputed(), twilightDays); // the UT days around it are known
}
