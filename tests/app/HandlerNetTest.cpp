// The last net under the window's handlers: a fault that no handler expects
// is counted and named, never taken for a click that did nothing, and the
// window tests fail on it.
#include "WindowFixture.h"

#include "app/Places.h"

#include <QPushButton>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

using testing_window::WindowTest;

// What a broken service throws: a standard exception or something else.
enum class Thrown { Standard, NonStandard };

// Declared noreturn so that the clock overrides below, which must return a time, can end in this
// call without a return statement.
[[noreturn]] void fail(Thrown kind) {
    if (kind == Thrown::Standard)
        throw std::logic_error("broken service");
    // An int has no what() and does not derive from std::exception, so a catch of that type alone
    // would let it through.
    throw 7;
}

class BrokenMessageBox final : public platform::MessageBox {
public:
    explicit BrokenMessageBox(Thrown kind) : kind_(kind) {}
    void Show(const QString&) override { fail(kind_); }

private:
    Thrown kind_;
};

class BrokenClock final : public platform::Clock {
public:
    explicit BrokenClock(Thrown kind) : kind_(kind) {}
    platform::TDateTime Now() const override { fail(kind_); }
    platform::TDateTime NowUt() const override { fail(kind_); }

private:
    Thrown kind_;
};

// One broken service and the user action that runs into it. The report must read handler, colon,
// what: "ButtonSparaClick: broken service" for the first row.
struct FaultCase {
    const char* handler;
    Thrown kind;
    // For a non-standard exception this is a fixed phrase, since the thrown int carries no text.
    const char* what;
    // Breaks a service, then does what the user does.
    std::function<void(TForm1&, Thrown)> act;
};

const FaultCase kFaults[] = {
    {"ButtonSparaClick", Thrown::Standard, "broken service",
     [](TForm1& f, Thrown kind) {
         // Swapped in only here, after startLive, so the window itself starts with working
         // services.
         platform::services().messageBox = std::make_shared<BrokenMessageBox>(kind);
         f.ButtonSpara->click();
     }},
    {"ListBox3Click", Thrown::NonStandard, "an exception of no standard type",
     [](TForm1& f, Thrown kind) {
         // The system's zone writes the offset in force by the clock.
         platform::services().clock = std::make_shared<BrokenClock>(kind);
         f.ListBox3->PickItem(orbelin::kSystemZoneIndex);
     }},
};

TEST_F(WindowTest, FaultUnderAHandlerIsCountedAndNamed) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.handler);
        TForm1& f = startLive(testing_window::at(2000, 1, 14));
        // A copy of the whole set, so one assignment puts back whichever service the case
        // replaced.
        const platform::Services working = platform::services();
        // Starts from zero, so the count of 1 below belongs to this action alone.
        orbelin::ClearHandlerFaults();
        testing::internal::CaptureStderr();
        c.act(f, c.kind);
        const std::string err = testing::internal::GetCapturedStderr();
        // Restored before the checks, and before the next round starts a window, which needs a
        // working clock.
        platform::services() = working;
        EXPECT_EQ(orbelin::HandlerFaultCount(), 1);
        EXPECT_EQ(orbelin::HandlerFaultReport(), QString::fromLatin1(c.handler) +
                                                     QStringLiteral(": ") +
                                                     QString::fromLatin1(c.what));
        EXPECT_NE(err.find(c.handler), std::string::npos) << err;
        EXPECT_NE(err.find(c.what), std::string::npos) << err;
        orbelin::ClearHandlerFaults();
    }
}

// Three identical faults raise the count to 3 but write a single line to stderr, counted by its
// newline.
TEST_F(WindowTest, RepeatedFaultIsCountedEachTimeAndNamedOnce) {
    TForm1& f = startLive(testing_window::at(2000, 1, 14));
    const platform::Services working = platform::services();
    platform::services().messageBox = std::make_shared<BrokenMessageBox>(Thrown::Standard);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        f.ButtonSpara->click();
    const std::string err = testing::internal::GetCapturedStderr();
    platform::services() = working;
    EXPECT_EQ(orbelin::HandlerFaultCount(), 3);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    orbelin::ClearHandlerFaults();
}

TEST_F(WindowTest, WindowTestsFailOnAFaultTheNetCaught) {
    testing::internal::CaptureStderr();
    orbelin::ReportHandlerFault("Timer1Timer", "broken");
    // Ends the capture and drops its text; gtest allows only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    // Passes only if the check inside fails exactly once, non-fatally, with this text in its
    // message.
    EXPECT_NONFATAL_FAILURE(ExpectNoHandlerFaults(), "Timer1Timer: broken");
    orbelin::ClearHandlerFaults();
    // Called bare, this would fail the test if clearing had left a fault behind.
    ExpectNoHandlerFaults();
}

} // namespace
