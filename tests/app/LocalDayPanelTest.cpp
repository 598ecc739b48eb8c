// The day panel shows the events of the chosen local day, "-" label by label:
// PyEphem's local days at Stockholm and New York through the whole window, a
// change of zone that shows another day's event without new engine work, and
// the map's apply that labels by the same rule.
#include "DayPanelText.h"
#include "WindowFixture.h"

#include "../calendar/LocalDayTable.h"

#include <QLabel>

#include <cmath>
#include <cstdio>

namespace {

using namespace testing_window;
using namespace localdays;

// The settings lines of a row's place and zone, without summer time.
QStringList settingsOf(const LocalDay& row) {
    return settingsAt(row.latitude, row.longitude, 12 + row.zone, QString::number(row.zone));
}

TEST_F(WindowTest, DayPanelShowsTheLocalDaysEventsLabelByLabel) {
    double largest = 0;
    for (const LocalDay& row : kLocalDays) {
        writeSettings(settingsOf(row));
        TForm1& f = startLive(at(row.day.y, row.day.m, row.day.d));
        const QLabel* labels[6] = {f.uppgang,    f.nedgang,    f.hogstupp,
                                   f.soluppgang, f.solnedgang, f.solhogstupp};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(row.place) + " zone " + std::to_string(row.zone) + " " +
                         std::to_string(row.day.y) + "-" + std::to_string(row.day.m) + "-" +
                         std::to_string(row.day.d) + " (" + row.shows + "), label " +
                         labels[i]->objectName().toStdString());
            const QString text = labels[i]->text();
            if (row.at[i] < 0) {
                EXPECT_EQ(text, "-");
                continue;
            }
            const double error = std::fabs(secondsOf(text) - row.at[i]);
            // The label's whole seconds and the lists' extra 0.001 degree add a second.
            EXPECT_LE(error, (i < 3 ? kMoonTolerance : kSunTolerance) + 1) << text.toStdString();
            largest = std::max(largest, error);
        }
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
    std::printf("largest difference of a label from PyEphem: %.1f s\n", largest);
}

TEST_F(WindowTest, ZoneChangeShowsAnotherDaysMoonriseWithoutNewEngineWork) {
    // Stockholm, 17 February 2025: the Moon rises at 22:16:38 UT, on the 17th at
    // +1 (23:16:38) but on the 18th at +2; at +2 the 17th has only its moonset.
    writeSettings({"30", "199", "1", "13", "0", "0", "0", "33", "07", "1", "0", "0"});
    TForm1& f = startLive(at(2025, 2, 17));
    EXPECT_NEAR(secondsOf(f.uppgang->text()), 23 * 3600 + 16 * 60 + 38.6, kMoonTolerance + 1)
        << "PyEphem";
    const int asked = f.NKCalendar->RiseSetDaysComputed();
    f.ListBox3->PickItem(14); // as the user picks +2
    EXPECT_EQ(f.uppgang->text(), "-");
    EXPECT_NEAR(secondsOf(f.nedgang->text()), 9 * 3600 + 1 * 60 + 23.6, kMoonTolerance + 1)
        << "PyEphem";
    EXPECT_NE(f.hogstupp->text(), "-");
    f.ListBox3->PickItem(13);
    EXPECT_NEAR(secondsOf(f.uppgang->text()), 23 * 3600 + 16 * 60 + 38.6, kMoonTolerance + 1);
    EXPECT_EQ(f.NKCalendar->RiseSetDaysComputed(), asked);
}

TEST_F(WindowTest, MapApplyShowsDashOnlyForTheMissingMoonrise) {
    // Stockholm at +1 on 20 January 2025: a moonset at 09:50:45, no moonrise.
    writeSettings({"30", "199", "1", "13", "0", "0", "0", "33", "07", "1", "0", "0"});
    TForm1& f = startLive(at(2025, 1, 20));
    for (QLabel* label : {f.uppgang, f.nedgang, f.hogstupp, f.soluppgang, f.solnedgang,
                          f.solhogstupp})
        label->setText("?");
    f.mapClick();
    EXPECT_EQ(f.uppgang->text(), "-");
    EXPECT_NEAR(secondsOf(f.nedgang->text()), 35444.9, kMoonTolerance + 1) << "PyEphem";
    EXPECT_NEAR(secondsOf(f.hogstupp->text()), 16233.3, kMoonTolerance + 1) << "PyEphem";
    for (QLabel* label : {f.soluppgang, f.solnedgang, f.solhogstupp})
        EXPECT_GT(secondsOf(label->text()), 0) << label->objectName().toStdString();
}

TEST_F(WindowTest, EveryEventOfAKindOnTheDayIsNamedInTheLabelsTooltip) {
    struct Case {
        const char* what;
        QStringList settings;
        int y, m, d;
        int label;              // 0..5 as uppgang, nedgang, hogstupp, soluppgang, solnedgang, solhogstupp
        const char* kind;       // the tooltip's name of the kind
        double at[2];           // PyEphem, seconds after local 00:00
    };
    // Tromso (69.65 N 18.96 E) at +2, and a place on the equator at 1.71 W whose
    // zone +12 puts the Sun's transit at local midnight.
    const Case cases[] = {
        {"two moonsets at Tromso",
         {"20", "199", "2", "14", "0", "0", "0", "65", "96", "1", "0", "0"}, 2026, 6, 22, 1,
         "Månens nedgång", {819.3, 85752.4}},
        {"two transits of the Sun",
         {"89", "179", "12", "24", "0", "0", "0", "00", "71", "1", "0", "0"}, 2025, 9, 21, 5,
         "Solen står som högst", {9.9 + 1, 86388.7 + 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        writeSettings(k.settings);
        TForm1& f = startLive(at(k.y, k.m, k.d));
        const QLabel* labels[6] = {f.uppgang,    f.nedgang,    f.hogstupp,
                                   f.soluppgang, f.solnedgang, f.solhogstupp};
        for (int i = 0; i < 6; ++i) {
            if (i != k.label) {
                // One event or none: no list. The sunrise and sunset labels
                // still name the day's twilight, on lines of their own.
                const QString tip = labels[i]->toolTip();
                if (i == 3 || i == 4)
                    EXPECT_TRUE(tip.startsWith(i == 3 ? QStringLiteral("Borgerlig gryning ")
                                                      : QStringLiteral("Borgerlig skymning ")))
                        << i << " " << tip.toStdString();
                else
                    EXPECT_TRUE(tip.isEmpty()) << i;
                continue;
            }
            const QString tip = labels[i]->toolTip();
            const QString prefix = QString::fromUtf8(k.kind) + ' ';
            ASSERT_TRUE(tip.startsWith(prefix)) << tip.toStdString();
            const QStringList times = tip.mid(prefix.size()).split(QStringLiteral(" och "));
            ASSERT_EQ(times.size(), 2) << tip.toStdString();
            EXPECT_EQ(labels[i]->text(), times[0]); // the label shows the first
            for (int j = 0; j < 2; ++j)
                EXPECT_NEAR(secondsOf(times[j]), k.at[j], (i < 3 ? kMoonTolerance : kSunTolerance) + 1)
                    << "PyEphem";
        }
        EXPECT_EQ(dayErrors(), 0);
        form_.reset();
    }
}

TEST_F(WindowTest, EventListNamesTheKindAndJoinsTheTimesInSwedish) {
    const QString kind = QStringLiteral("Månens nedgång");
    // In Universal Time each instant is its own clock time.
    const NKDayEvents::TFixedZone utc(0);
    const auto list = [&](const std::vector<double>& times) {
        return orbelin::EventListText(kind, times, times, utc);
    };
    EXPECT_EQ(list({}), "");
    EXPECT_EQ(list({45000.25}), "");
    EXPECT_EQ(list({45000.25, 45000.75}), QStringLiteral("Månens nedgång 06:00:00 och 18:00:00"));
    EXPECT_EQ(list({45000.25, 45000.5, 45000.75}),
              QStringLiteral("Månens nedgång 06:00:00, 12:00:00 och 18:00:00"));
}

} // namespace
