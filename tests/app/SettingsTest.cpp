#include "app/Settings.h"
#include "platform/LineStore.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace orbelin;

TEST(Settings, BuiltInLinesStartAtThirtyNorthEighteenEast) {
    QStringList lines;
    const StartupValues v = RepairSettings(lines);
    EXPECT_EQ(lines, BuiltInSettings());
    EXPECT_EQ(v.lat1Index, 59);   // "30°N"
    EXPECT_EQ(v.long1Index, 199); // "-18" read as "18°Ö"
    EXPECT_EQ(v.zoneHours, 1);
    EXPECT_EQ(v.zoneIndex, 13); // "+1", the zone of line 2
    EXPECT_EQ(v.summerHour, 0);
    EXPECT_FALSE(v.summerTime || v.fishing || v.halfHour || v.startMinimized || v.minutesFormat);
    EXPECT_TRUE(v.weekStartsSunday);
}

TEST(Settings, DamagedLinesTakeTheirBuiltInValues) {
    struct Case {
        int line;
        QString text;
        QString repaired; // the line's text afterwards
        // Another line beside it, for the zone lines, which must agree: line 3
        // the system's zone (25), which leaves line 2 to its range alone.
        int otherLine = 3;
        QString otherText = "13";
    };
    const Case cases[] = {
        {0, "180", "59"},   {0, "-1", "59"},     {0, "abc", "59"},  {0, "", "59"},
        {0, "179", "179"},  {0, " 30 ", " 30 "},
        {1, "362", "-18"},  {1, "361", "361"},   {1, "1e3", "-18"},
        {2, "14", "1", 3, "25"}, {2, "-13", "1", 3, "25"}, {2, "-12", "-12", 3, "25"},
        {2, "13", "13", 3, "25"}, {2, "99999999999999999999", "1", 3, "25"},
        {3, "26", "13"},    {3, "25", "25"},     {3, "0", "0", 2, "-12"},     {3, "1.5", "13"},
        {4, "2", "0"},      {4, "01", "0"},      {4, "1", "1"},
        {7, "100", "00"},   {7, "99", "99"},     {8, "-5", "00"},   {8, "5", "5"},
        {6, "1", "1"},      {10, "\x01", "\x01"}, // flags are kept as they are
    };
    for (const Case& c : cases) {
        QStringList lines = BuiltInSettings();
        lines[c.otherLine] = c.otherText;
        lines[c.line] = c.text;
        RepairSettings(lines);
        EXPECT_EQ(lines[c.line], c.repaired) << "line " << c.line << " '" << c.text.toStdString() << "'";
    }
}

TEST(Settings, ZoneEntryAndOffsetLineAgree) {
    struct Case {
        const char* line2;
        const char* line3;
        const char* line4;
        const char* line6;
        const char* line2After;
        const char* line3After;
    };
    const Case cases[] = {
        // Both boxes off: the entry follows the offset in force.
        {"12", "13", "0", "0", "12", "24"}, // "+1" shown, every time at +12
        {"1", "12", "0", "0", "1", "13"},   // saved before the zone was chosen
        {"-12", "5", "0", "1", "-12", "0"}, // line 6 "1" leaves the box off
        // No entry holds +13 whole: the offset follows the entry.
        {"13", "13", "0", "0", "1", "13"},
        // Agreeing lines stay as they are, blanks and all.
        {"1", "13", "0", "0", "1", "13"},
        {" -5", "7", "0", "0", " -5", "7"},
        // A box that is on recomputes the offset from the entry.
        {"7", "13", "1", "0", "7", "13"},
        {"7", "13", "0", "0.5", "7", "13"},
        // The system's zone: the offset it had in force when saved.
        {"7", "25", "0", "0", "7", "25"},
    };
    for (const Case& c : cases) {
        QStringList lines = BuiltInSettings();
        lines[2] = c.line2;
        lines[3] = c.line3;
        lines[4] = c.line4;
        lines[6] = c.line6;
        const StartupValues v = RepairSettings(lines);
        const std::string name = std::string(c.line2) + " with entry " + c.line3;
        EXPECT_EQ(lines[2], c.line2After) << name;
        EXPECT_EQ(lines[3], c.line3After) << name;
        EXPECT_EQ(v.zoneHours, ParseWholeNumber(c.line2After)) << name;
        EXPECT_EQ(v.zoneIndex, ParseWholeNumber(c.line3After)) << name;
    }
}

TEST(Settings, FlagsCountOnlyTheirExactOnText) {
    QStringList lines = BuiltInSettings();
    lines[4] = "1";
    lines[5] = "1";
    lines[6] = "1"; // only "0.5" ticks the half-hour box
    lines[9] = "x"; // anything but "0" starts the week on Monday
    lines[10] = " 1";
    lines[11] = "1";
    const StartupValues v = RepairSettings(lines);
    EXPECT_TRUE(v.summerTime);
    EXPECT_EQ(v.summerHour, 1);
    EXPECT_TRUE(v.fishing);
    EXPECT_FALSE(v.halfHour);
    EXPECT_FALSE(v.weekStartsSunday);
    EXPECT_FALSE(v.startMinimized);
    EXPECT_TRUE(v.minutesFormat);
}

TEST(Settings, ShortFileIsFilledAndLongFileKeepsItsExtraLines) {
    QStringList shortFile = {"30", "200"};
    const StartupValues v = RepairSettings(shortFile);
    EXPECT_EQ(shortFile.size(), 12);
    EXPECT_EQ(v.lat1Index, 30);
    EXPECT_EQ(v.long1Index, 200);
    EXPECT_EQ(shortFile.mid(2), BuiltInSettings().mid(2));

    QStringList longFile = BuiltInSettings();
    longFile << "extra" << "";
    RepairSettings(longFile);
    EXPECT_EQ(longFile.size(), 14);
    EXPECT_EQ(longFile[12], "extra");
}

TEST(Settings, FuzzSeedsAreTheFilesTheirNamesSay) {
    // The fuzz targets start from these: each must reach what it stands for.
    const QDir seeds(QStringLiteral(ORBELIN_SOURCE_DIR "/fuzz/seeds"));
    struct Case {
        const char* file;
        int changedLine; // the one line the repair changes; -1 none
    };
    const Case cases[] = {
        {"built-in.ini", -1},         {"saved.ini", -1},
        {"repaired-line0.ini", 0},    {"repaired-line1.ini", 1},
        {"repaired-line2.ini", 2},    {"repaired-line3.ini", 3},
        {"repaired-line4.ini", 4},    {"repaired-line7.ini", 7},
        {"repaired-line8.ini", 8},    {"repaired-zone-apart.ini", 3},
    };
    for (const Case& c : cases) {
        platform::LineStore file;
        ASSERT_NO_THROW(file.LoadFromFile(seeds.filePath(c.file))) << c.file;
        ASSERT_EQ(file.Count(), 12) << c.file;
        QStringList lines = file.Lines();
        RepairSettings(lines);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(lines[i] != file.Line(i), i == c.changedLine) << c.file << " line " << i;
    }
    platform::LineStore shortFile, longFile;
    ASSERT_NO_THROW(shortFile.LoadFromFile(seeds.filePath("repaired-short.ini")));
    EXPECT_LT(shortFile.Count(), 12);
    ASSERT_NO_THROW(longFile.LoadFromFile(seeds.filePath("long-damaged.ini")));
    EXPECT_GT(longFile.Count(), 1000);
    QStringList lines = longFile.Lines();
    RepairSettings(lines);
    EXPECT_NE(lines.mid(0, 12), longFile.Lines().mid(0, 12)); // damaged where start-up looks
}

TEST(Settings, WholeNumbersOnly) {
    EXPECT_EQ(ParseWholeNumber("-18"), -18);
    EXPECT_EQ(ParseWholeNumber("+7"), 7);
    EXPECT_EQ(ParseWholeNumber(" 12\t"), 12);
    EXPECT_EQ(ParseWholeNumber("2147483647"), 2147483647);
    for (const char* bad : {"", "-", "+-1", "1 2", "0x10", "1.0", "2147483648", "١"})
        EXPECT_FALSE(ParseWholeNumber(QString::fromUtf8(bad))) << bad;
}

} // namespace
