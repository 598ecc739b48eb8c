// Drives the main window headless: a fixed clock, a temporary current
// directory for obpref.ini, recorded message boxes.
#pragma once

#include "app/HandlerNet.h"
#include "app/orbelin333Unit.h"
#include "app/Widgets.h"
#include "calendar/DayEvents.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "components/FocusLabel.h"
#include "platform/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace testing_window {

// The date-time of a calendar day at a time of day (hours).
inline double at(int year, int month, int day, double hours = 12.0) {
    TimeFunc::TDateTime date = 0;
    EXPECT_TRUE(NKUtils::TryEncodeDate(year, month, day, date));
    return NKUtils::ComposeDateTime(date, hours / 24.0);
}

// The labels under a widget, each with its text (a picture's is empty): the
// toolkit's and those the keyboard reaches.
struct ShownLabel {
    QWidget* label;
    QString text;
};
inline std::vector<ShownLabel> LabelsOf(const QWidget& parent) {
    std::vector<ShownLabel> labels;
    for (QWidget* w : parent.findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            labels.push_back({w, l->text()});
        else if (const auto* k = qobject_cast<const components::TFocusLabel*>(w))
            labels.push_back({w, k->text()});
    }
    return labels;
}

// The offset of the window's zone in force at its selected day's noon, hours
// east, to the second: the one offset of a fixed zone.
inline double zoneHours(const TForm1& f) {
    const long double noon = f.zone->UtOf(
        static_cast<long double>(NKUtils::DatePart(f.NKCalendar->SelectedDate())) + 0.5L);
    return std::round(static_cast<double>(f.zone->OffsetAt(noon) * 86400)) / 3600.0;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldCurrent_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        fakes_ = std::make_unique<platform::ScopedFakes>(at(2000, 1, 14));
        orbelin::ClearHandlerFaults();
    }
    void TearDown() override {
        form_.reset();
        fakes_.reset();
        QDir::setCurrent(oldCurrent_);
        ExpectNoHandlerFaults();
    }

    // A fault that only the handlers' last net caught fails the test.
    static void ExpectNoHandlerFaults() {
        EXPECT_EQ(orbelin::HandlerFaultCount(), 0)
            << "faults caught under the handlers:\n" << orbelin::HandlerFaultReport().toStdString();
    }

    // The settings file in the current directory, lines ended as given.
    void writeSettings(const QStringList& lines, const QByteArray& end = "\r\n") {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += l.toLatin1() + end;
        writeSettingsBytes(bytes);
    }
    void writeSettingsBytes(const QByteArray& bytes) {
        QFile f(QStringLiteral("obpref.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray settingsBytes() const {
        QFile f(QStringLiteral("obpref.ini"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    // A settings file of the built-in lines with one changed; its zone list line
    // is "12" (UTC), as files written before the built-in line named "+1".
    static QStringList builtInWith(int line, const QString& text) {
        QStringList lines = {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"};
        lines[line] = text;
        return lines;
    }

    TForm1& start(double now) {
        fakes_->clock->Set(now);
        form_ = std::make_unique<TForm1>(nullptr, options_);
        return *form_;
    }
    TForm1& start() { return start(fakes_->clock->Now()); }
    // Start-up with its first blink tick, the window fully live.
    TForm1& startLive(double now) {
        TForm1& f = start(now);
        f.Timer4Timer();
        return f;
    }

    const std::vector<QString>& messages() const { return fakes_->messageBox->shown; }
    int dayErrors() const {
        return static_cast<int>(std::count(messages().begin(), messages().end(),
                                           QStringLiteral("Dagen kunde inte beräknas, välj en dag manuellt")));
    }

    std::unique_ptr<platform::ScopedFakes> fakes_;
    std::unique_ptr<TForm1> form_;
    // The command line the next start() is given.
    orbelin::cli::Options options_;

private:
    QTemporaryDir dir_;
    QString oldCurrent_;
};

} // namespace testing_window
