// The window with its desktop around it: the recorded notification area, a
// shell that also notes what a started program would find in its environment,
// and mouse clicks as the toolkit delivers them.
#pragma once

#include "WindowFixture.h"

#include "app/Restart.h"
#include "components/TrayIcon.h"

#include <QMouseEvent>

#include <optional>

namespace testing_window {

class RecordingShell final : public platform::Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        std::optional<QByteArray> handOver; // the restart variable as the program would inherit it
    };
    bool OpenUrl(const QString& url, std::function<void()>) override {
        opened.push_back(url);
        return true;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDirectory) override {
        const char* name = orbelin::restart::kSettingsVariable;
        started.push_back({program, arguments, workingDirectory,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        return startResult;
    }
    std::vector<QString> opened;
    std::vector<Start> started;
    bool startResult = true; // whether a program start succeeds
};

class DesktopTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::services().shell = shell;
    }
    void TearDown() override {
        WindowTest::TearDown();
        qunsetenv(orbelin::restart::kSettingsVariable);
    }

    platform::FakeNotifyIconService& area() { return *fakes_->notifyIcons; }
    // The number of Traymoon's icon in the recorded notification area: the
    // one icon that ever went up.
    int traymoonIcon() const {
        for (const auto& call : fakes_->notifyIcons->calls)
            if (call.op == platform::FakeNotifyIconService::Op::Add && call.result)
                return call.icon;
        return -1;
    }

    static void press(QWidget* w, Qt::MouseButton button, QEvent::Type type) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(type, at, w->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // A press and release in the middle of a widget.
    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        press(w, button, QEvent::MouseButtonPress);
        press(w, button, QEvent::MouseButtonRelease);
    }

    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
};

} // namespace testing_window
