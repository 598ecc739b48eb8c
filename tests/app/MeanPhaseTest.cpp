#include "app/MeanPhase.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace orbelin;

TPhaseDate date(int y, int m, int d) {
    return {static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(m),
            static_cast<std::uint16_t>(y)};
}

// Marked days of a scan as a string: M marked, - unmarked, ? untouched.
std::string markString(const MonthPhases& m) {
    std::string s;
    for (int d = 1; d <= m.days; ++d) {
        const auto& v = m.marks[static_cast<std::size_t>(d)];
        s += v ? (*v ? 'M' : '-') : '?';
    }
    return s;
}

TEST(JulianDayNumber, KnownDaysAndOverflowingDay) {
    EXPECT_EQ(JulianDayNumber(2000, 1, 1), 2451545); // exact: Meeus ch. 7
    EXPECT_EQ(JulianDayNumber(1600, 3, 1), 2305508);
    EXPECT_EQ(JulianDayNumber(2024, 2, 29), 2460370);
    // Day 32 of January is 1 February; day 30 of February 2023 is 2 March.
    EXPECT_EQ(JulianDayNumber(2000, 1, 32), JulianDayNumber(2000, 2, 1));
    EXPECT_EQ(JulianDayNumber(2023, 2, 30), JulianDayNumber(2023, 3, 2));
}

TEST(Real48, KeepsFortySignificantBitsRoundingHalvesToEven) {
    const long double ulp = std::ldexp(1.0L, -39); // at 1.0
    EXPECT_EQ(ToReal48(1.0L + ulp), 1.0L + ulp);
    EXPECT_EQ(ToReal48(1.0L + ulp / 2), 1.0L);             // tie, to even
    EXPECT_EQ(ToReal48(1.0L + 3 * ulp / 2), 1.0L + 2 * ulp); // tie, to even
    EXPECT_EQ(ToReal48(1.0L + ulp / 4), 1.0L);
    EXPECT_EQ(ToReal48(-(1.0L + 3 * ulp / 4)), -(1.0L + ulp));
    EXPECT_EQ(ToReal48(std::ldexp(1.0L, -130)), 0.0L); // below the type's range
    EXPECT_EQ(ToReal48(0.0L), 0.0L);
}

TEST(PhaseLevel, StorageInSixByteRealDecidesCloseRoundings) {
    // In full extended precision these days round the other way (4635, 8318):
    // the 6-byte storage of x moves them across the half.
    EXPECT_EQ(PhaseLevelOf(date(1614, 9, 26)), 4636);
    EXPECT_EQ(PhaseLevelOf(date(1622, 5, 22)), 8317);
}

TEST(PhaseLevel, January2000Slots) {
    struct Case {
        int day, level, slot;
    };
    // Levels and slots of the Moon view in January 2000 (day 6 is the mean new moon).
    const Case cases[] = {{1, 3426, 27}, {6, 39, 1}, {7, 638, 3}, {14, 5379, 9},
                          {21, 9880, 17}, {28, 5140, 25}};
    for (const Case& c : cases) {
        const int p0 = PhaseLevelOf(date(2000, 1, c.day));
        const int p1 = PhaseLevelOf(date(2000, 1, c.day + 1));
        EXPECT_EQ(p0, c.level) << c.day;
        EXPECT_EQ(SlotFor(p0, p0 < p1), c.slot) << c.day;
    }
}

TEST(SlotLadder, BoundsBelongToTheNextRung) {
    struct Case {
        int p0;
        bool waxing;
        int slot;
    };
    const Case cases[] = {
        {0, true, 1},      {349, false, 1},    {350, true, 2},     {350, false, 31},
        {499, false, 31},  {500, true, 3},     {791, true, 3},     {792, false, 30},
        {7919, true, 12},  {7920, true, 14},   {8579, false, 21},  {8580, true, 15},
        {8711, false, 21}, {8712, false, 19},  {9294, true, 15},   {9295, true, 16},
        {10000, false, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotFor(c.p0, c.waxing), c.slot) << c.p0 << (c.waxing ? " waxing" : " waning");
}

TEST(FishingMark, LevelBands) {
    EXPECT_EQ(FishingMark(1734, true), true);
    EXPECT_EQ(FishingMark(1734, false), false);
    EXPECT_EQ(FishingMark(1735, false), true);
    EXPECT_EQ(FishingMark(3494, false), true);
    EXPECT_EQ(FishingMark(3495, true), false);
    EXPECT_EQ(FishingMark(8413, true), false);
    EXPECT_EQ(FishingMark(8414, false), true);
    EXPECT_EQ(FishingMark(9999, true), true);
    EXPECT_EQ(FishingMark(10000, true), std::nullopt);
}

TEST(MonthScan, January2000) {
    const MonthPhases m = ScanMonth(2000, 1);
    EXPECT_EQ(m.newmoon, "6");
    EXPECT_EQ(m.firstq, "13");
    EXPECT_EQ(m.fullmoon, "21");
    EXPECT_EQ(m.lastq, "28");
    // Marked: 1-3, 6-11, 19-23 and 31.
    EXPECT_EQ(markString(m), "MMM--MMMMMM-------MMMMM-------M");
}

TEST(MonthScan, June2009ShowsTwoFirstQuarters) {
    EXPECT_EQ(ScanMonth(2009, 6).firstq, "1, 30");
}

TEST(MonthScan, LeapDayIsScanned) {
    const MonthPhases feb2024 = ScanMonth(2024, 2);
    EXPECT_EQ(feb2024.days, 29);
    EXPECT_EQ(markString(feb2024), "----MM--MMMMMM-------MMMMM---");
    EXPECT_EQ(ScanMonth(2023, 2).days, 28);
    EXPECT_EQ(ScanMonth(2100, 2).days, 28);
    // Leap days that show: a first quarter, a second last quarter, a fishing day.
    EXPECT_EQ(ScanMonth(2012, 2).firstq, "29");
    EXPECT_EQ(ScanMonth(2016, 2).lastq, "1, 29");
    EXPECT_EQ(ScanMonth(2000, 2).marks[29], true);
}

TEST(MonthScan, LastDayComparesWithItself) {
    // 30 June 2009 is a first quarter day compared with itself (e = f).
    const MonthPhases m = ScanMonth(2009, 6);
    const int e = PhaseLevelOf(date(2009, 6, 30));
    ASSERT_GT(e, 4000);
    ASSERT_LT(e, 6000);
    // e <= f and |e - 5000| <= |f - 5000| hold with f = e: a first quarter.
    EXPECT_TRUE(m.firstq.endsWith("30")) << m.firstq.toStdString();
    // Compared with itself the day counts as waning.
    EXPECT_EQ(m.marks[30], FishingMark(e, false));
}

// A quarter's second day needs more than 20 days after its first: without
// that gap the month's last day, compared with itself, repeats the quarter of
// two weeks before. The months of 1990-2040 where the gap changes the first
// quarter's row, then the last quarter's, with short months and leap Februaries.
TEST(MonthScan, QuarterGapKeepsTheLastDayFromRepeatingAQuarter) {
    struct Row {
        int year, month;
        const char *firstq, *lastq;
    };
    static constexpr Row kRows[] = {
        {1991, 8, "17", "2, 31"}, {1991, 11, "14", "29"},   {1997, 2, "14", "1, 28"},
        {2008, 2, "13", "28"},    {2016, 4, "14", "29"},    {2024, 3, "17", "2, 31"},
        {1990, 5, "2, 31", "17"}, {1993, 2, "28", "14"},    {1995, 11, "1, 29", "15"},
        {2012, 2, "29", "14"},    {2022, 12, "1, 30", "15"}, {2023, 2, "27", "12"},
    };
    for (const Row& r : kRows) {
        const MonthPhases m = ScanMonth(r.year, r.month);
        EXPECT_EQ(m.firstq, r.firstq) << r.year << "-" << r.month;
        EXPECT_EQ(m.lastq, r.lastq) << r.year << "-" << r.month;
    }
}

TEST(MonthScan, LabelsHoldAtMostTwoDays) {
    for (int year : {1600, 1850, 2000, 2400, 2999})
        for (int month = 1; month <= 12; ++month) {
            const MonthPhases m = ScanMonth(year, month);
            for (const QString* label : {&m.newmoon, &m.firstq, &m.fullmoon, &m.lastq})
                EXPECT_LE(label->count(','), 1) << year << "-" << month;
        }
}

} // namespace

// The days each row names, as the calendar's cells tell them to a screen
// reader, are the days of the row's text, in every month of two centuries.
TEST(MonthScan, PhaseOfDayNamesTheDaysOfEachRow) {
    for (int year = 1900; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month) {
            const MonthPhases m = ScanMonth(year, month);
            const QString* rows[] = {&m.newmoon, &m.firstq, &m.fullmoon, &m.lastq};
            for (int phase = 1; phase <= 4; ++phase) {
                QStringList days;
                for (int d = 1; d <= m.days; ++d)
                    if (m.phaseOfDay[static_cast<std::size_t>(d)] == phase)
                        days << QString::number(d);
                ASSERT_EQ(days.join(QStringLiteral(", ")), *rows[phase - 1])
                    << year << "-" << month << " row " << phase;
            }
        }
}
