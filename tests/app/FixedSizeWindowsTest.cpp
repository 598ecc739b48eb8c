// The program's windows under a Wayland compositor (wayland-check.sh starts
// a headless weston for them). Where the compositor draws no frame, the
// toolkit's own title bar has a maximise button, and weston ends the
// connection of a client that cannot take the maximised size.
#include "WindowFixture.h"

#include "platform/FixedSizeWindows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

#include <functional>

namespace {

class WaylandWindows : public testing_window::WindowTest {};

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// What the title bar's maximise button does.
void pressMaximise(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
}

// Pressed twice over (as a user who sees nothing happen does), the main
// window and a message box keep their sizes and the program its connection:
// a protocol error would end this test program there. A window that can grow
// maximises, which also shows that the compositor answers such requests.
TEST_F(WaylandWindows, MaximiseOnWaylandLeavesFixedSizeWindowsAsTheyAreAndTheProgramRunning) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "run under wayland-check.sh";
    platform::KeepFixedSizeWindowsUnmaximised();
    TForm1& form = start();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Orbelin 3.3"),
                    QStringLiteral("Inga sparade inställningar hittades."), QMessageBox::Ok);
    QWidget growing;
    growing.resize(300, 200);
    struct Case {
        const char* name;
        QWidget* widget;
        bool fixed;
    };
    const Case cases[] = {
        {"main window", &form, true}, {"message box", &box, true}, {"a window that grows", &growing, false}};
    for (const Case& c : cases)
        c.widget->show();
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(std::begin(cases), std::end(cases),
                           [](const Case& c) { return c.widget->windowHandle()->isExposed(); });
    }, 5000));
    for (const Case& c : cases) {
        if (c.fixed) {
            ASSERT_EQ(c.widget->minimumSize(), c.widget->maximumSize()) << c.name << " has one size";
        }
    }
    const QSize formSize = form.size(), boxSize = box.size();

    for (int press = 0; press < 2; ++press) {
        for (const Case& c : cases)
            if (c.fixed || press == 0)
                pressMaximise(*c.widget);
        ASSERT_TRUE(waitFor([&] { return growing.isMaximized(); }, 5000)) << "the compositor did not answer";
        // Whatever the compositor sends the others it sent with that answer.
        waitFor([] { return false; }, 300);
        EXPECT_EQ(form.size(), formSize) << "press " << press;
        EXPECT_EQ(box.size(), boxSize) << "press " << press;
        for (const Case& c : cases)
            if (c.fixed) {
                EXPECT_FALSE(c.widget->isMaximized()) << c.name << ", press " << press;
                EXPECT_FALSE(c.widget->windowHandle()->windowStates() & Qt::WindowMaximized)
                    << c.name << ", press " << press;
            }
    }
}

} // namespace
