// The engine's tables against the reference transcriptions of Meeus's tables,
// cell by cell.

#include "astro/MeeusTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TimeFunc::tables;

// The rows of a CSV file of the reference folder, header dropped.
std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
    std::ifstream in(std::string(ORBELIN_REFERENCE_DIR) + "/meeus/" + name);
    // A file that can't be opened is reported here without stopping. The result is then empty, and
    // the callers' ASSERT_EQ on the row count ends the test before anything is indexed.
    EXPECT_TRUE(in) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream fields(line);
        std::string cell;
        // Splits at every comma, with no support for quoted cells. An empty cell after a final
        // comma is not stored, so "1,2," yields two cells.
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Stops at the first character that is not part of an integer: "12.5" reads as 12, an empty cell
// as 0.
long Int(const std::string& s) {
    return std::strtol(s.c_str(), nullptr, 10);
}
// Parsed at long double precision because the season tests compare with exact equality; 0.1 read
// as a double would not equal 0.1L.
long double Ext(const std::string& s) {
    return std::strtold(s.c_str(), nullptr);
}

TEST(MeeusTables, NutationIsTable22AFirst31Rows) {
    const auto rows = ReadCsv("nutation-22A.csv");
    // Fatal, because the loop uses the row index on both containers.
    ASSERT_EQ(rows.size(), kNutation.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TNutationRow& r = kNutation[i];
        const auto& c = rows[i];
        // Follows the column order of the CSV. The braces reject narrowing from floating point, so
        // S1 and C1 must be integers; the nutation sum reads them as tenths.
        const long cells[] = {r.D, r.M, r.Mp, r.F, r.Omega, r.S0, r.S1, r.C0, r.C1};
        for (std::size_t k = 0; k < 9; ++k)
            EXPECT_EQ(cells[k], Int(c[k])) << "row " << i + 1 << " column " << k + 1;
    }
}

TEST(MeeusTables, MoonLongitudeAndDistanceIsTable47A) {
    const auto rows = ReadCsv("moon-47A.csv");
    ASSERT_EQ(rows.size(), kMoonLongitudeArgs.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TLunarArgument& a = kMoonLongitudeArgs[i];
        const auto& c = rows[i];
        // The coefficients sit in arrays parallel to the arguments, so reordering one array alone
        // shows up here as a mismatch.
        const long cells[] = {a.D, a.M, a.Mp, a.F, kMoonSigmaL[i], kMoonSigmaR[i]};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(cells[k], Int(c[k])) << "row " << i + 1 << " column " << k + 1;
    }
}

TEST(MeeusTables, MoonLatitudeIsTable47B) {
    const auto rows = ReadCsv("moon-47B.csv");
    ASSERT_EQ(rows.size(), kMoonLatitudeArgs.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TLunarArgument& a = kMoonLatitudeArgs[i];
        const auto& c = rows[i];
        const long cells[] = {a.D, a.M, a.Mp, a.F, kMoonSigmaB[i]};
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(cells[k], Int(c[k])) << "row " << i + 1 << " column " << k + 1;
    }
}

TEST(MeeusTables, SeasonMeanInstantsAreTables27AAnd27B) {
    const auto a = ReadCsv("seasons-27A.csv");
    const auto b = ReadCsv("seasons-27B.csv");
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < 5; ++k) {
            // Cell 0 is the row's label, hence k + 1: coefficient c0 is in cell 1 and c4 in cell
            // 5.
            EXPECT_EQ(kSeasonMeanA[i][k], Ext(a[i][k + 1])) << a[i][0] << " c" << k;
            EXPECT_EQ(kSeasonMeanB[i][k], Ext(b[i][k + 1])) << b[i][0] << " c" << k;
        }
}

TEST(MeeusTables, SeasonPeriodicTermsAreTable27C) {
    const auto rows = ReadCsv("seasons-27C.csv");
    ASSERT_EQ(rows.size(), kSeasonA.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(kSeasonA[i], Int(rows[i][0])) << "row " << i + 1;
        EXPECT_EQ(kSeasonBC[i].B, Ext(rows[i][1])) << "row " << i + 1;
        EXPECT_EQ(kSeasonBC[i].C, Ext(rows[i][2])) << "row " << i + 1;
    }
}

} // namespace
