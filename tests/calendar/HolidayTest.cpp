// Holidays of the regions, Easter, and the season of a day.
#include "CalendarFixture.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

TEST(Easter, SundaysByGausssRule) {
    struct Case {
        int year;
        const char* easter;
    } cases[] = {
        {2008, "2008-03-23"}, {2009, "2009-04-12"}, {2011, "2011-04-24"},
        {1981, "1981-04-19"}, // the rule's 26 April becomes 19 April
        {1954, "1954-04-18"}, // and its 25 April 18 April
        {2000, "2000-04-23"}, {2019, "2019-04-21"}, {2038, "2038-04-25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ymd(TNKCalendar::EasterSunday(c.year)), c.easter) << c.year;
    EXPECT_EQ(TNKCalendar::EasterSunday(0), 0); // no date to encode
}

class HolidayTest : public CalendarTest {
protected:
    int Code(TGermanState region, int y, int m, int d) {
        return cal->HolidayOf(region, Date(y, m, d) + 0.5);
    }
};

TEST_F(HolidayTest, LegalHolidaysWinOverSpecialDays) {
    Make(Date(2008, 5, 10));
    EXPECT_EQ(Code(gsBayern, 2008, 5, 1), 10);  // Christi Himmelfahrt on Maifeiertag
    EXPECT_EQ(Code(gsBayern, 2008, 5, 22), 13); // Fronleichnam
    EXPECT_EQ(Code(gsBayern, 2008, 3, 21), 7);  // Karfreitag
    EXPECT_EQ(Code(gsBayern, 2008, 3, 24), 9);  // Ostermontag
    EXPECT_EQ(Code(gsBayern, 2008, 5, 12), 12); // Pfingstmontag
    EXPECT_EQ(Code(gsBayern, 2008, 1, 1), 1);
    EXPECT_EQ(Code(gsBayern, 2008, 8, 15), 15);
    EXPECT_EQ(Code(gsBayern, 2008, 2, 4), -4); // Rosenmontag, E - 48
    EXPECT_EQ(Code(gsBayern, 2008, 1, 31), -3);
    EXPECT_EQ(Code(gsBayern, 2008, 2, 6), -6);
    EXPECT_EQ(Code(gsBayern, 2008, 10, 5), -13); // first Sunday on or after 29 September
    EXPECT_EQ(Code(gsBayern, 2008, 5, 2), 0);
}

TEST_F(HolidayTest, MothersDayYieldsToWhitSunday) {
    Make(Date(2008, 5, 10));
    EXPECT_EQ(Code(gsNone, 2008, 5, 4), -10);
    EXPECT_EQ(Code(gsNone, 2008, 5, 11), 11);
    EXPECT_EQ(Code(gsNone, 2009, 5, 10), -10); // an ordinary year: the second Sunday
}

TEST_F(HolidayTest, RegionalHolidaysOnlyInTheirRegions) {
    Make(Date(2008, 5, 10));
    struct Case {
        int m, d;
        int code;
    } regional[] = {{11, 1, 4}, {1, 6, 14}, {8, 15, 15}, {5, 22, 13}, {10, 31, 16}};
    for (const Case& c : regional)
        EXPECT_LE(Code(gsNone, 2008, c.m, c.d), 0) << c.m << "-" << c.d;
    EXPECT_EQ(Code(gsSachsen, 2008, 11, 1), 0);
    EXPECT_EQ(Code(gsSachsen, 2008, 10, 31), 16);
    EXPECT_EQ(Code(gsSachsen, 2009, 11, 18), 17); // Buß- und Bettag
    EXPECT_EQ(Code(gsBayern, 2009, 11, 18), 0);
    EXPECT_EQ(Code(gsSachsen_Anhalt, 2008, 1, 6), 14);
    EXPECT_EQ(Code(gsNordrhein_Westfalen, 2008, 11, 1), 4);
}

TEST_F(HolidayTest, AdventSundaysAndChristmasEve) {
    Make(Date(2006, 12, 1));
    EXPECT_EQ(Code(gsNone, 2006, 12, 24), -20); // a Sunday: Heiligabend wins over 4. Advent
    EXPECT_EQ(Code(gsNone, 2006, 12, 17), -18);
    EXPECT_EQ(Code(gsNone, 2006, 12, 3), -16);
    EXPECT_EQ(Code(gsNone, 2006, 11, 26), -25); // Totensonntag
    EXPECT_EQ(Code(gsNone, 2006, 11, 19), -26); // Volkstrauertag
    EXPECT_EQ(Code(gsNone, 2006, 12, 25), 5);
    EXPECT_EQ(Code(gsNone, 2006, 12, 26), 6);
    EXPECT_EQ(Code(gsNone, 2006, 12, 31), -15);
}

TEST_F(HolidayTest, SeasonDaysAreMarkedAlsoBefore1900) {
    Make(Date(1899, 6, 1));
    const int spring = cal->SpringStart();
    EXPECT_EQ(Ymd(spring).substr(0, 8), "1899-03-");
    EXPECT_EQ(cal->HolidayOf(gsBayern, spring), -21);
    EXPECT_EQ(cal->HolidayOf(gsBayern, cal->SummerStart()), -22);
    EXPECT_EQ(cal->HolidayOf(gsBayern, cal->AutumnStart()), -23);
    EXPECT_EQ(cal->HolidayOf(gsBayern, cal->WinterStart()), -24);
    EXPECT_EQ(Code(gsBayern, 1899, 1, 1), 0);
    EXPECT_EQ(Code(gsBayern, 1899, 12, 25), 0);
}

TEST_F(HolidayTest, WithoutTheOptionNoDayIsAHoliday) {
    Make(Date(2008, 12, 25));
    EXPECT_EQ(cal->HolidayCode(), 5);
    EXPECT_EQ(cal->HolidayName().toStdString(), "1. Weihnachtstag");
    cal->SetCalendarOptions(cal->CalendarOptions() - coCalcHolidays);
    EXPECT_EQ(Code(gsBayern, 2008, 12, 25), 0);
    EXPECT_TRUE(cal->HolidayName().isEmpty());
    EXPECT_EQ(cal->HolidayCode(), 5); // the code keeps its last value
}

TEST_F(HolidayTest, NamesOfTheSelectedDay) {
    Make(Date(2008, 5, 10));
    struct Case {
        int m, d;
        const char* name;
    } cases[] = {{5, 11, "Pfingstsonntag"}, {5, 4, "Muttertag"}, {2, 2, "Mariä Lichtmeß"},
                 {3, 20, "Gründonnerstag"}, {5, 10, ""}};
    for (const Case& c : cases) {
        cal->SetMonth(c.m);
        cal->SetDay(c.d);
        EXPECT_EQ(cal->HolidayName().toStdString(), c.name) << c.m << "-" << c.d;
    }
    EXPECT_EQ(TNKCalendar::HolidayNameOf(-22).toStdString(), "Sommmeranfang");
    EXPECT_EQ(TNKCalendar::HolidayNameOf(17).toStdString(), "Buß- und Bettag");
    EXPECT_TRUE(TNKCalendar::HolidayNameOf(18).isEmpty());
    EXPECT_TRUE(TNKCalendar::HolidayNameOf(-27).isEmpty());
}

TEST_F(HolidayTest, RegionMovesThePlaceAndNotifiesOnce) {
    Make(Date(2008, 5, 10));
    cal->SetGermanState(gsBayern);
    EXPECT_FLOAT_EQ(cal->Latitude(), 48.8f);
    EXPECT_FLOAT_EQ(cal->Longitude(), -11.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeChange", "Recalculate(0)", "Recalculate(0)",
                                                "Recalculate(0)", "Change 2008-05-10"}));
    events.clear();
    cal->SetGermanState(gsNone);
    EXPECT_FLOAT_EQ(cal->Latitude(), -1);
    EXPECT_FLOAT_EQ(cal->Longitude(), -1);
    events.clear();
    cal->SetGermanState(gsNone);
    EXPECT_TRUE(events.empty());
}

TEST_F(HolidayTest, SeasonOfADay) {
    Make(Date(2009, 6, 1));
    const int spring = cal->SpringStart(), summer = cal->SummerStart();
    const int autumn = cal->AutumnStart(), winter = cal->WinterStart();
    EXPECT_EQ(Ymd(spring), "2009-03-20"); // Meeus's instants in UT (the tests' zone)
    EXPECT_EQ(Ymd(summer), "2009-06-21");
    EXPECT_EQ(Ymd(autumn), "2009-09-22");
    EXPECT_EQ(Ymd(winter), "2009-12-21");
    EXPECT_EQ(cal->SeasonOf(spring - 1 + 0.9), 0);
    EXPECT_EQ(cal->SeasonOf(spring + 0.1), 1);
    EXPECT_EQ(cal->SeasonOf(summer), 2);
    EXPECT_EQ(cal->SeasonOf(autumn - 1), 2);
    EXPECT_EQ(cal->SeasonOf(autumn), 3);
    EXPECT_EQ(cal->SeasonOf(winter), 0);
    EXPECT_EQ(cal->SeasonOf(winter - 1), 3);
}

TEST_F(HolidayTest, SeasonDaysAreDaysOfTheComputersZone) {
    // The March equinox of 2011 fell at 23:21 UT on the 20th (Meeus's method), 00:21
    // on the 21st in Central European Time.
    Make(Date(2011, 6, 1));
    EXPECT_EQ(Ymd(cal->SpringStart()), "2011-03-20");
    fakes.engineZone = {TimeFunc::tziStandard, -60, 0, -60}; // CET
    Make(Date(2011, 6, 1));
    EXPECT_EQ(Ymd(cal->SpringStart()), "2011-03-21");
    EXPECT_EQ(cal->HolidayOf(gsNone, Date(2011, 3, 21)), -21);
    EXPECT_EQ(cal->SeasonOf(Date(2011, 3, 20)), 0);
}

TEST_F(HolidayTest, SeasonDaysFollowTheInstantInUniversalTime) {
    // 2008's June solstice: 00:00:32 on the 21st in dynamical time, 23:59:26
    // on the 20th in UT, Delta T (66 s) earlier.
    Make(Date(2008, 7, 1));
    EXPECT_EQ(Ymd(cal->SummerStart()), "2008-06-20");
    EXPECT_EQ(cal->HolidayOf(gsNone, Date(2008, 6, 20)), -22);
    EXPECT_EQ(cal->SeasonOf(Date(2008, 6, 20) + 0.5), 2);
}

// Every day of 1899-1900 and 1990-2040 in every region, against the codes this
// calendar gave when its rules were first written down: one checksum per region,
// so that a rule moved, dropped or given the wrong regions shows where. (Since
// the seasons' instants are UT, 2008's June solstice, 23:59 UT, falls on 20
// June; in dynamical time it was 00:00:32 on the 21st.)
TEST_F(HolidayTest, EveryRegionKeepsItsHolidaysOverFiftyYears) {
    Make(Date(1990, 6, 15));
    cal->SetCalendarOptions(cal->CalendarOptions() - coCalcAstroData);
    std::array<std::uint64_t, gsNone + 1> sums;
    sums.fill(14695981039346656037ull); // FNV-1a over (day, code) of the marked days
    const auto mix = [](std::uint64_t& h, std::int64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) {
            h ^= static_cast<std::uint64_t>(v & 0xFF);
            h *= 1099511628211ull;
        }
    };
    std::set<int> codesSeen;
    std::vector<int> years = {1899, 1900};
    for (int y = 1990; y <= 2040; ++y)
        years.push_back(y);
    for (int y : years) {
        cal->SetYear(y); // the season days are those of the shown year
        for (TDateTime d = Date(y, 1, 1); d <= Date(y, 12, 31); d += 1)
            for (int r = 0; r <= gsNone; ++r) {
                const int code = cal->HolidayOf(static_cast<TGermanState>(r), d + 0.5);
                if (code == 0)
                    continue;
                mix(sums[static_cast<std::size_t>(r)], static_cast<std::int64_t>(d));
                mix(sums[static_cast<std::size_t>(r)], code);
                codesSeen.insert(code);
            }
    }
    const std::array<std::uint64_t, gsNone + 1> expected = {
        0xd776e4176b0a4a41, // Baden-Württemberg
        0xd1967836c938328c, // Bayern
        0x3bc7ada169d71f0c, // Berlin: the holidays of every region only
        0x737d9eae99240e48, // Brandenburg
        0x3bc7ada169d71f0c, // Bremen
        0x3bc7ada169d71f0c, // Hamburg
        0xb1b95695e9379390, // Hessen
        0x737d9eae99240e48, // Mecklenburg-Vorpommern
        0x3bc7ada169d71f0c, // Niedersachsen
        0x6d3f2dcfae71b5ec, // Nordrhein-Westfalen
        0x6d3f2dcfae71b5ec, // Rheinland-Pfalz
        0xf3f399e3a89bec91, // Saarland
        0x99b9af0165e8cec7, // Sachsen
        0xd2b8873df20be2cd, // Sachsen-Anhalt
        0x3bc7ada169d71f0c, // Schleswig-Holstein
        0xe2e38393ab9ca47c, // Thüringen
        0x3bc7ada169d71f0c, // no region
    };
    for (int r = 0; r <= gsNone; ++r)
        EXPECT_EQ(sums[static_cast<std::size_t>(r)], expected[static_cast<std::size_t>(r)])
            << "region " << r << std::hex << " 0x" << sums[static_cast<std::size_t>(r)];
    // Every legal holiday and every special day occurs somewhere in the sweep.
    EXPECT_EQ(codesSeen.size(), 17u + 26u);
}
