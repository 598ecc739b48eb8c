// The desktop services the program's logic uses, each behind a small interface.
//
// The program never asks the desktop directly: handlers reach the clock, the
// locale, message boxes, the shell, the clipboard, the system's zone and the
// notification area through platform::Services, which holds the Qt/Linux
// implementations by default. The record also carries the two settings beside
// them that tests fix: the engine's time-zone query and the application's
// show-main-form flag. Tests install a whole record of fakes in one step
// (platform::ScopedFakes in platform/Fakes.h) so that every handler runs
// headless with fixed inputs.
#pragma once

#include "astro/TimeFunc.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace platform {

class NotifyIconService; // platform/NotifyIcon.h

// Days since 1899-12-30 00:00, fraction = time of day (same as TimeFunc::TDateTime).
using TDateTime = double;

// The time now.
class Clock {
public:
    virtual ~Clock() = default;
    // The system's wall clock, local time.
    virtual TDateTime Now() const = 0;
    // Universal Time.
    virtual TDateTime NowUt() const = 0;
};

// The names and formats of the program's language: QLocale's default,
// which the program sets to the language of its texts.
class Locale {
public:
    virtual ~Locale() = default;
    // Abbreviated weekday names, index 0 = Sunday ... 6 = Saturday.
    virtual std::array<QString, 7> ShortDayNames() const = 0;
    // A time-of-day format with seconds, in QTime::toString() syntax, without a zone name.
    virtual QString LongTimeFormat() const = 0;
};

// A modal box with one OK button, captioned with the application title.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const QString& text) = 0;
};

// The shell's open and start operations.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a link (web address, "mailto:" address or document) with the
    // desktop's handler. False when there is no handler to hand it to. A
    // handler that starts and then reports failure (an opener that finds no
    // browser) is told later, from the event loop, by calling failed.
    virtual bool OpenUrl(const QString& url, std::function<void()> failed) = 0;
    // Starts a program file detached, in the given working directory.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingDirectory) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
};

// The time zone the system is set to.
class SystemTimeZone {
public:
    virtual ~SystemTimeZone() = default;
    // Its IANA name ("Europe/Stockholm"); empty when the system names none.
    virtual QByteArray ZoneId() const = 0;
};

// The zone name TZ gives when it names a zone file by its path, with or
// without the leading colon: "/usr/share/zoneinfo/Asia/Kathmandu" gives
// "Asia/Kathmandu", as does a link to that file ("/etc/localtime"). The zone
// directory is TZDIR's when set, else /usr/share/zoneinfo. Nothing when tz is
// no path or names no file of the zone directory; a name ("Asia/Kathmandu")
// and a rule ("CET-1CEST") are taken as they are by the caller.
QByteArray ZoneIdOfZoneFilePath(const QByteArray& tz);

// The services in force. Each pointer is never null: the defaults are the
// Qt/Linux implementations.
struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Locale> locale;
    std::shared_ptr<MessageBox> messageBox;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<SystemTimeZone> timeZone;
    std::shared_ptr<NotifyIconService> notifyIcons; // also notifyIconService()
    // The query the engine's GetTimeZoneBias asks (TimeFunc::SetTimeZoneQuery),
    // as Install put it in force; empty: the C library's zone at the instant.
    // The engine keeps its own copy, so a change takes effect through Install.
    TimeFunc::TTimeZoneQuery zoneQuery;
    // The application's show-main-form flag (components::ApplicationShowMainForm).
    bool showMainForm = true;
};

Services& services();

// Puts a whole record in force, the engine's zone query with it, and returns
// the one that was (its zoneQuery the query the engine asked until now), so
// that installing the returned record puts everything back.
Services Install(Services next);

// The Qt/Linux implementations, also usable on their own.
std::shared_ptr<Clock> makeSystemClock();
std::shared_ptr<Locale> makeSystemLocale();
std::shared_ptr<MessageBox> makeQtMessageBox();
std::shared_ptr<Shell> makeDesktopShell();
std::shared_ptr<Clipboard> makeQtClipboard();
// The zone by TZ, or by the link /etc/localtime when TZ is unset.
std::shared_ptr<SystemTimeZone> makeSystemTimeZone();

// Conversions between TDateTime and Qt's local date-time (proleptic Gregorian).
TDateTime toDateTime(const QDateTime& dt);
QDateTime fromDateTime(TDateTime value);

} // namespace platform
