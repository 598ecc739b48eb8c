// Fakes of the platform services for tests: fixed clock, locale and system
// zone, recorded message boxes, shell calls, clipboard text and notification
// area. ScopedFakes installs a whole record of them, with a fixed zone for the
// engine and the show-main-form flag on, and puts the previous one back when
// it goes out of scope.
#pragma once

#include "platform/FakeNotifyIcon.h"
#include "platform/Platform.h"

#include <utility>
#include <vector>

namespace platform {

// The wall clock of a system zone systemHours east of Greenwich, UT unless set.
class FakeClock final : public Clock {
public:
    explicit FakeClock(TDateTime now = 0) : now_(now) {}
    TDateTime Now() const override { return now_; }
    TDateTime NowUt() const override { return now_ - systemHours_ / 24.0; }
    void Set(TDateTime now) { now_ = now; }
    void SetSystemHours(double hours) { systemHours_ = hours; }

private:
    TDateTime now_;
    double systemHours_ = 0;
};

class FakeLocale final : public Locale {
public:
    std::array<QString, 7> ShortDayNames() const override {
        return {QStringLiteral("sön"), QStringLiteral("mån"), QStringLiteral("tis"),
                QStringLiteral("ons"), QStringLiteral("tor"), QStringLiteral("fre"),
                QStringLiteral("lör")};
    }
    QString LongTimeFormat() const override { return QStringLiteral("HH:mm:ss"); }
};

class FakeMessageBox final : public MessageBox {
public:
    void Show(const QString& text) override { shown.push_back(text); }
    std::vector<QString> shown;
};

class FakeShell final : public Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };
    bool OpenUrl(const QString& url, std::function<void()> failed) override {
        opened.push_back(url);
        if (result)
            laterFailures.push_back(std::move(failed));
        return result;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDirectory) override {
        started.push_back({program, arguments, workingDirectory});
        return result;
    }
    std::vector<QString> opened;
    std::vector<Start> started;
    bool result = true;
    // For each link handed over: what tells that its opener failed after all.
    std::vector<std::function<void()>> laterFailures;
};

class FakeClipboard final : public Clipboard {
public:
    void SetText(const QString& t) override { text = t; }
    QString text;
};

// The system's zone by a chosen IANA name.
class FakeSystemTimeZone final : public SystemTimeZone {
public:
    explicit FakeSystemTimeZone(QByteArray id = "Europe/Stockholm") : id(std::move(id)) {}
    QByteArray ZoneId() const override { return id; }
    QByteArray id;
};

// Installs fakes for every service for the lifetime of the object: the
// services, the notification area, the engine's zone query (it answers
// engineZone, Universal Time unless a test changes it) and the show-main-form
// flag, on.
class ScopedFakes {
public:
    explicit ScopedFakes(TDateTime now = 0)
        : clock(std::make_shared<FakeClock>(now)), locale(std::make_shared<FakeLocale>()),
          messageBox(std::make_shared<FakeMessageBox>()), shell(std::make_shared<FakeShell>()),
          clipboard(std::make_shared<FakeClipboard>()),
          timeZone(std::make_shared<FakeSystemTimeZone>()),
          notifyIcons(std::make_shared<FakeNotifyIconService>()),
          saved_(Install(Services{clock, locale, messageBox, shell, clipboard, timeZone, notifyIcons,
                                  [this] { return engineZone; }, true})) {}
    ~ScopedFakes() { Install(std::move(saved_)); }
    ScopedFakes(const ScopedFakes&) = delete;
    ScopedFakes& operator=(const ScopedFakes&) = delete;

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeLocale> locale;
    std::shared_ptr<FakeMessageBox> messageBox;
    std::shared_ptr<FakeShell> shell;
    std::shared_ptr<FakeClipboard> clipboard;
    std::shared_ptr<FakeSystemTimeZone> timeZone;
    std::shared_ptr<FakeNotifyIconService> notifyIcons;
    // What the engine's GetTimeZoneBias is told while the fakes are in force.
    TimeFunc::TTimeZoneState engineZone{TimeFunc::tziUnknown, 0, 0, 0};

private:
    Services saved_;
};

} // namespace platform
