/*
 * Checks the arithmetic between rows of two coordinate lists, a map pointer's signed whole degrees
 * and the calendar position, then the hours of a time zone list. A row index becomes text or
 * degrees, degrees lead back to an index, and index, degrees and hundredths together give a single
 * precision coordinate. North and V count as positive, south and Ö as negative. The tests share no
 * state and can run in any order.
 */
#include "app/Places.h"

#include <gtest/gtest.h>

namespace {

using namespace orbelin;

TEST(CoordinateLists, EntriesCarryTheirHemisphere) {
    EXPECT_EQ(kLatitudeEntryCount, 180);
    // Zero stands in both halves of each list: 2 x 90 latitudes from 0 to 89, 2 x 181 longitudes
    // from 0 to 180.
    EXPECT_EQ(kLongitudeEntryCount, 362);
    const struct {
        QString (*entry)(int);
        int index;
        const char* text;
    } cases[] = {
        {LatitudeEntry, 0, "89°N"},     {LatitudeEntry, 59, "30°N"},   {LatitudeEntry, 89, "00°N"},
        {LatitudeEntry, 90, "00°S"},    {LatitudeEntry, 99, "09°S"},   {LatitudeEntry, 179, "89°S"},
        {LongitudeEntry, 0, "180°V"},   {LongitudeEntry, 180, "00°V"}, {LongitudeEntry, 181, "00°Ö"},
        {LongitudeEntry, 199, "18°Ö"},  {LongitudeEntry, 361, "180°Ö"}, {TwoDigitEntry, 5, "05"},
        {TwoDigitEntry, 59, "59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry(c.index), QString::fromUtf8(c.text)) << c.index;
}

TEST(CoordinateLists, DegreesOfEntries) {
    EXPECT_EQ(LatitudeDegreesOf(30), 59);
    EXPECT_EQ(LatitudeDegreesOf(89), 0);
    EXPECT_EQ(LatitudeDegreesOf(90), 0);
    EXPECT_EQ(LatitudeDegreesOf(102), -12);
    EXPECT_EQ(LongitudeDegreesOf(162), 18);
    EXPECT_EQ(LongitudeDegreesOf(180), 0);
    EXPECT_EQ(LongitudeDegreesOf(181), 0);
    EXPECT_EQ(LongitudeDegreesOf(199), -18);
    EXPECT_EQ(LongitudeDegreesOf(361), -180);
    // Every entry maps back onto itself through the pointer rule, except the
    // entries the map never chooses ("00°N", "00°V", "180°Ö").
    for (int i = 0; i < 180; ++i) {
        // Rows 89 and 90 are both 0 degrees, so the way back can give only one of them: 90, the
        // southern zero.
        if (i != 89) {
            EXPECT_EQ(Lat1IndexOfPointer(LatitudeDegreesOf(i)), i) << i;
        }
    }
    for (int i = 0; i < 361; ++i) {
        if (i != 180) {
            EXPECT_EQ(Long1IndexOfPointer(LongitudeDegreesOf(i)), i) << i;
        }
    }
    EXPECT_EQ(Lat1IndexOfPointer(90), 0); // the map's top row applies as "89°N"
}

TEST(CoordinateLists, CalendarPositionLeansAwayFromEquatorAndMeridian) {
    struct Case {
        int lat1, lat2, long1, long2;
        long double lat, lon; // exact decimal values
    };
    // Row 30 is 59 degrees; 18 hundredths and a further 0.001 make 59.181. Zero degrees has no
    // sign, so the row is passed too: 89 gives 0.001, 90 gives -0.001.
    const Case cases[] = {
        {30, 18, 199, 5, 59.181L, -18.051L},
        {89, 0, 180, 0, 0.001L, 0.001L},   // "00°N", "00°V"
        {90, 0, 181, 0, -0.001L, -0.001L}, // "00°S", "00°Ö"
        {102, 50, 160, 50, -12.501L, 20.501L},
        {0, 99, 0, 99, 89.991L, 180.991L},
    };
    for (const Case& c : cases) {
        // Single precision: the value is the nearest float to the decimal.
        EXPECT_EQ(CalendarLatitude(c.lat1, LatitudeDegreesOf(c.lat1), c.lat2),
                  static_cast<float>(c.lat));
        EXPECT_EQ(CalendarLongitude(c.long1, LongitudeDegreesOf(c.long1), c.long2),
                  static_cast<float>(c.lon));
    }
}

TEST(CoordinateLists, MinutesAndHundredths) {
    EXPECT_EQ(MinutesOfHundredths(18), 11);
    EXPECT_EQ(MinutesOfHundredths(5), 3);
    EXPECT_EQ(MinutesOfHundredths(99), 59);
    EXPECT_EQ(MinutesOfHundredths(83), 50);
    EXPECT_EQ(MinutesOfHundredths(84), 50);
    EXPECT_EQ(HundredthsOfMinutes(50), 83);
    EXPECT_EQ(HundredthsOfMinutes(1), 2);
    EXPECT_EQ(HundredthsOfMinutes(30), 50);
    EXPECT_EQ(HundredthsOfMinutes(59), 99);
    // Only this direction is lossless: 83 and 84 hundredths both give 50 minutes, so 84 would come
    // back as 83.
    for (int m = 0; m < 60; ++m)
        EXPECT_EQ(MinutesOfHundredths(HundredthsOfMinutes(m)), m) << m;
}

TEST(MapPointer, TextOfThePointersDegrees) {
    EXPECT_EQ(PointerText(59, -18), "59°N  18°Ö");
    // Zero lies in neither hemisphere and gets no letter.
    EXPECT_EQ(PointerText(0, 0), "0°  0°");
    EXPECT_EQ(PointerText(-89, 180), "89°S  180°V");
    EXPECT_EQ(PointerText(90, 5), "90°N  5°V");
}

TEST(TimeZone, OffsetTable) {
    struct Case {
        int index;
        const char* summer;
        const char* half;
        double offset;
        int line2;
    };
    // The offset is the index minus 12, plus 1 for summer and 0.5 for the half hour: 7 with both
    // gives -3.5. Whole hours drop the fraction towards zero, so -4.5 becomes -4, not -5.
    const Case cases[] = {
        {12, "0", "0", 0.0, 0},    {13, "1", "0", 2.0, 2},     {7, "0", "0.5", -4.5, -4},
        {7, "1", "0.5", -3.5, -3}, {24, "1", "0.5", 13.5, 13}, {0, "0", "0", -12.0, -12},
        {13, "0", "1", 1.5, 1}, // any line 6 but "0" counts as the half hour
    };
    for (const Case& c : cases) {
        const double offset = ZoneOffset(c.index, c.summer, c.half);
        EXPECT_EQ(offset, c.offset) << c.index;
        EXPECT_EQ(WholeZoneHours(offset), c.line2) << c.index;
    }
}

TEST(TimeZone, TwentyFiveZonesFromMinusTwelve) {
    const QStringList& zones = ZoneEntries();
    // Stops the test on a wrong size, before the fixed indexes below could reach past the end.
    ASSERT_EQ(zones.size(), 25);
    EXPECT_EQ(zones[0], "-12 Pacific Ocean nations ");
    EXPECT_EQ(zones[12], "0   UTC, Britain, Ireland, Portugal, Western Africa ");
    EXPECT_EQ(zones[21], "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"); // no blank
    EXPECT_EQ(zones[22], "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), ");
    EXPECT_EQ(zones[24], "+12 Kamchatka (Russia), Fiji, New Zealand ");
}

} // namespace
