#include "platform/Fakes.h"
#include "platform/Platform.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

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
    TimeFunc::ScopedTimeZoneQuery outside(TimeFunc::TTimeZoneState{TimeFunc::tziDaylight, 300, 0, -60});
    ASSERT_EQ(TimeFunc::GetTimeZoneBias(), 240);
    {
        platform::ScopedFakes fakes;
        EXPECT_EQ(platform::notifyIconService(), fakes.notifyIcons);
        EXPECT_EQ(platform::services().notifyIcons, fakes.notifyIcons);
        EXPECT_EQ(TimeFunc::GetTimeZoneBias(), 0); // Universal Time
        fakes.engineZone = {TimeFunc::tziStandard, -60, 0, -60};
        EXPECT_EQ(TimeFunc::GetTimeZoneBias(), -60);
        EXPECT_EQ(platform::services().timeZone->ZoneId(), QByteArray("Europe/Stockholm"));
        fakes.timeZone->id = "Asia/Kolkata";
        EXPECT_EQ(platform::services().timeZone->ZoneId(), QByteArray("Asia/Kolkata"));
        EXPECT_TRUE(platform::services().showMainForm);
        platform::services().showMainForm = false;
        {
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

TEST(SystemLocale, LongTimeFormatKeepsSecondsAndDropsTheZoneName) {
    const QString format = platform::makeSystemLocale()->LongTimeFormat();
    EXPECT_TRUE(format.contains(QLatin1Char('s'))) << format.toStdString();
    EXPECT_FALSE(format.contains(QLatin1Char('t'))) << format.toStdString();
    EXPECT_EQ(format, format.trimmed());
}
