// Shared pieces of the calendar tests: a QApplication for the widgets, a fixed
// clock and zone, a calendar whose protected steps the tests can drive, and a recorder
// of its notifications.
#pragma once

#include "astro/TimeFunc.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Fakes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using TimeFunc::TDateTime;

// One QApplication for the whole test program, gone before the exit handlers run.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "calendar_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};
inline const bool kApplicationEnvironment =
    (::testing::AddGlobalTestEnvironment(new ApplicationEnvironment), true);

inline void EnsureApplication() { ASSERT_NE(QApplication::instance(), nullptr); }

inline TDateTime Date(int y, int m, int d) {
    TDateTime t = 0;
    EXPECT_TRUE(NKUtils::TryEncodeDate(y, m, d, t)) << y << "-" << m << "-" << d;
    return t;
}

inline std::string Ymd(TDateTime t) {
    int y = 0, m = 0, d = 0;
    if (!NKUtils::DecodeDate(t, y, m, d))
        return "undecodable";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    return buf;
}

// The calendar with its protected steps opened for the tests; every
// Recalculate is recorded with its time zone.
class TestCalendar : public TNKCalendar {
public:
    using TNKCalendar::KeyDown;
    using TNKCalendar::MoveMonth;
    using TNKCalendar::SetSelectedDate;
    std::vector<std::string>* log = nullptr;
    int recalculations = 0;
    // Logged as "Recalculate(tenths of an hour east)" of the zone's offset in force at 2000-01-01.
    void Recalculate(std::shared_ptr<const NKDayEvents::TZone> zone) override {
        ++recalculations;
        if (log) {
            const long double hours = zone ? zone->OffsetAt(36526) * 24 : 0;
            log->push_back("Recalculate(" + std::to_string(std::lround(hours * 10)) + ")");
        }
        TNKCalendar::Recalculate(std::move(zone));
    }
};

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // A calendar created at 14:24 local time of the given day, its events recorded.
    TestCalendar& Make(TDateTime day, double timeOfDay = 0.6) {
        fakes.clock->Set(day + timeOfDay);
        cal = std::make_unique<TestCalendar>();
        cal->log = &events;
        cal->OnBeforeChange = [this](QObject*) { events.push_back("BeforeChange"); };
        cal->OnChange = [this](QObject*) { events.push_back("Change " + Ymd(cal->SelectedDate())); };
        cal->OnMonthChange = [this](QObject*) { events.push_back("MonthChange"); };
        cal->OnYearChange = [this](QObject*) { events.push_back("YearChange"); };
        cal->OnClick = [this](QObject*) { events.push_back("Click " + Ymd(cal->SelectedDate())); };
        return *cal;
    }

    void Key(int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(cal.get(), &e);
    }

    void Press(int col, int row) {
        const QPointF p = cal->CellRect(col, row).center();
        QMouseEvent e(QEvent::MouseButtonPress, p, cal->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cal.get(), &e);
    }

    // The grid cell (col, row) that shows day k of the shown month.
    void CellOfDay(int k, int& col, int& row) const {
        const TGridCell cell = TNKCalendar::CellOfDay(k, cal->FirstDayOffset());
        col = cell.Col;
        row = cell.Row;
    }

    // The clock, the locale and the computer's zone for the season instants
    // (fakes.engineZone: Universal Time unless a test says otherwise).
    platform::ScopedFakes fakes;
    std::unique_ptr<TestCalendar> cal;
    std::vector<std::string> events;
};
