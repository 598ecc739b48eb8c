/*
 * Tests the platform layer in two ways. The fakes are checked for what they install and for
 * putting back the earlier services, zone and flag when their scope ends, also when nested. The
 * real parts, that is the date conversion, the locale's time format and the zone name taken from
 * TZ, are checked against known values. The zone tests change the process environment, so each
 * change is tied to a scope.
 */
#include "platform/Fakes.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The value counts days from 1899-12-30, with the time of day as the fraction. Before that date
// the fraction still runs forward from midnight: 06:00 on the 29th is day -1 with 0.25 written
// after it, so -1.25 and not -0.75.
TEST(DateTimeConversion, KnownDatesRoundTrip) {
    struct Case {
        QDateTime qt;
        double value;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1582, 10, 15), QTime(0, 0)), -115858.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(platform::toDateTime(c.qt), c.value) << c.qt.toString().toStdString();
        EXPECT_EQ(platform::fromDateTime(c.value), c.qt) << c.value;
    }
}

TEST(ScopedFakes, InstallsAndRestoresServices) {
    auto before = platform::services().clock;
    {
        platform::ScopedFakes fakes(40000.5);
        EXPECT_DOUBLE_EQ(platform::services().clock->Now(), 40000.5);
        platform::services().messageBox->Show(QStringLiteral("Ändringar sparade"));
        ASSERT_EQ(fakes.messageBox->shown.size(), 1u);
        EXPECT_EQ(fakes.messageBox->shown[0], QStringLiteral("Ändringar sparade"));
    }
    EXPECT_EQ(platform::services().clock, before);
}

// One fixture fixes everything a test may need fixed, and puts back all of it:
// the notification area, the engine's zone, the system's zone name and the
// show-main-form flag.
TEST(ScopedFakes, InstallsAndRestoresTheAreaTheZonesAndTheShowFlag) {
    const auto area = platform::notifyIconService();
    const QByteArray zoneId = platform::services().timeZone->ZoneId();
    // Sets a known zone outside the fakes, so that there is something distinct to return to. In
    // daylight state the first and last figures add up: 300 - 60 = 240.
    TimeFunc::ScopedTimeZoneQuery outside(TimeFunc::TTimeZoneState{TimeFunc::tziDaylight, 300, 0, -60});
    ASSERT_EQ(TimeFunc::GetTimeZoneBias(), 240);
    {
        platform::ScopedFakes fakes;
        EXPECT_EQ(platform::notifyIconService(), fakes.notifyIcons);
        EXPECT_EQ(platform::services().notifyIcons, fakes.notifyIcons);
        EXPECT_EQ(TimeFunc::GetTimeZoneBias(), 0); // Universal Time
        // In standard state the last figure is not used: -60 + 0 = -60.
        fakes.engineZone = {TimeFunc::tziStandard, -60, 0, -60};
        EXPECT_EQ(TimeFunc::GetTimeZoneBias(), -60);
        EXPECT_EQ(platform::services().timeZone->ZoneId(), QByteArray("Europe/Stockholm"));
        fakes.timeZone->id = "Asia/Kolkata";
        EXPECT_EQ(platform::services().timeZone->ZoneId(), QByteArray("Asia/Kolkata"));
        EXPECT_TRUE(platform::services().showMainForm);
        platform::services().showMainForm = false;
        {
            // The inner fakes start from their own defaults, not from the changed values around
            // them. Leaving the scope must bring back the outer changes, the false flag and the
            // -60, and not the defaults.
            platform::ScopedFakes inner;
            EXPECT_TRUE(platform::services().showMainForm);
            EXPECT_EQ(TimeFunc::GetTimeZoneBias(), 0);
        }
        EXPECT_FALSE(platform::services().showMainForm);
        EXPECT_EQ(TimeFunc::GetTimeZoneBias(), -60);
    }
    EXPECT_EQ(platform::notifyIconService(), area);
    EXPECT_EQ(platform::services().timeZone->ZoneId(), zoneId);
    EXPECT_TRUE(platform::services().showMainForm);
    EXPECT_EQ(TimeFunc::GetTimeZoneBias(), 240);
}

} // namespace

// In Qt's time formats "t" stands for the time zone. Removing it must not leave a blank at either
// end, hence the comparison with the trimmed text.
TEST(SystemLocale, LongTimeFormatKeepsSecondsAndDropsTheZoneName) {
    const QString format = platform::makeSystemLocale()->LongTimeFormat();
    EXPECT_TRUE(format.contains(QLatin1Char('s'))) << format.toStdString();
    EXPECT_FALSE(format.contains(QLatin1Char('t'))) << format.toStdString();
    EXPECT_EQ(format, format.trimmed());
}

namespace {

// TZ (and TZDIR) set for a scope, put back as they were after it.
class ScopedEnv {
public:
    // had_ is needed because qgetenv gives an empty array both for an unset variable and for an
    // empty one. The name is kept as a pointer, so it must outlive the object; a string literal
    // does.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(SystemTimeZone, TzNamingAZoneFileGivesTheZonesName) {
    if (!QFileInfo::exists("/usr/share/zoneinfo/Asia/Kathmandu"))
        GTEST_SKIP() << "no tz database";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString localtime = dir.filePath("localtime"); // as /etc/localtime links it
    ASSERT_TRUE(QFile::link("/usr/share/zoneinfo/Asia/Kathmandu", localtime));
    const QString chain = dir.filePath("chain");
    // A link to a link: chain leads to localtime, which leads to the zone file, so the name is
    // found only by following both.
    ASSERT_TRUE(QFile::link(localtime, chain));
    const QString copy = dir.filePath("copy"); // a zone file outside the directory
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/Asia/Kathmandu", copy));
    struct Case {
        QByteArray tz;
        QByteArray id;
    };
    const Case cases[] = {
        {"/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu"},
        {":/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu"},
        {"/usr/share/zoneinfo//Asia/./Kathmandu", "Asia/Kathmandu"},
        {"/usr/share/zoneinfo/America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"Asia/Kathmandu", "Asia/Kathmandu"},
        {":Asia/Kathmandu", "Asia/Kathmandu"},
        {QFile::encodeName(localtime), "Asia/Kathmandu"},
        {":" + QFile::encodeName(chain), "Asia/Kathmandu"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"}, // a rule, as it stands
    };
    // Made once, before TZ is changed, so the loop also shows that ZoneId() looks at the variable
    // on each call.
    const auto zone = platform::makeSystemTimeZone();
    for (const Case& c : cases) {
        const ScopedEnv tz("TZ", c.tz);
        EXPECT_EQ(zone->ZoneId(), c.id) << c.tz.constData();
        // Whatever form TZ had, the result must be usable by QTimeZone, the rule text included.
        EXPECT_TRUE(QTimeZone(zone->ZoneId()).isValid()) << c.tz.constData();
    }
    // Paths that name no file of the zone directory give no zone name of it.
    for (const QByteArray& tz : {QByteArray("/usr/share/zoneinfo/Nowhere/Else"),
                                 QByteArray("/usr/share/zoneinfo/"), QFile::encodeName(copy)})
        EXPECT_EQ(platform::ZoneIdOfZoneFilePath(tz), QByteArray()) << tz.constData();
    {
        // TZDIR makes the temporary directory the zone directory. The same file that gave no name
        // above is now named by its path within it, "copy".
        const ScopedEnv tzdir("TZDIR", QFile::encodeName(dir.path()));
        EXPECT_EQ(platform::ZoneIdOfZoneFilePath(QFile::encodeName(copy)), "copy");
    }
}
