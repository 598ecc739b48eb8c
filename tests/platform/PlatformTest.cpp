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

} // namespace

TEST(SystemLocale, LongTimeFormatKeepsSecondsAndDropsTheZoneName) {
    const QString format = platform::makeSystemLocale()->LongTimeFormat();
    EXPECT_TRUE(format.contains(QLatin1Char('s'))) << format.toStdString();
    EXPECT_FALSE(format.contains(QLatin1Char('t'))) << format.toStdString();
    EXPECT_EQ(format, format.trimmed());
}
