#include "platform/Platform.h"

#include "platform/NotifyIcon.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <cmath>

namespace platform {

namespace {

// Day number of 1899-12-30, the zero of TDateTime, in Qt's Julian day count.
constexpr qint64 kDateTimeEpochJd = 2415019;

class SystemClock final : public Clock {
public:
    TDateTime Now() const override { return toDateTime(QDateTime::currentDateTime()); }
    TDateTime NowUt() const override { return toDateTime(QDateTime::currentDateTimeUtc()); }
};

class SystemLocale final : public Locale {
public:
    std::array<QString, 7> ShortDayNames() const override {
        // The default locale: the program sets it to its texts' language.
        const QLocale locale;
        std::array<QString, 7> names;
        // Qt counts Monday = 1 ... Sunday = 7; ours run Sunday first.
        for (int i = 0; i < 7; ++i)
            names[static_cast<std::size_t>(i)] = locale.dayName(i == 0 ? 7 : i, QLocale::ShortFormat);
        return names;
    }
    QString LongTimeFormat() const override {
        QString format = QLocale().timeFormat(QLocale::LongFormat);
        // The long format may carry a zone name ("t"); the program shows local times without it.
        // (Each run of "t" goes with the blanks before it; read by hand, so that
        // showing a time needs no pattern engine.)
        QString kept;
        for (qsizetype i = 0; i < format.size();) {
            qsizetype t = i;
            while (t < format.size() && format[t].isSpace())
                ++t;
            qsizetype end = t;
            while (end < format.size() && format[end] == QLatin1Char('t'))
                ++end;
            if (end > t) {
                i = end;
            } else {
                kept += format[i];
                ++i;
            }
        }
        format = kept;
        format = format.trimmed();
        if (!format.contains(QLatin1Char('s')))
            format = QStringLiteral("HH:mm:ss");
        return format;
    }
};

class QtMessageBox final : public MessageBox {
public:
    void Show(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text);
        // The program's own button text, in the window's language: the
        // toolkit's standard buttons take the system's.
        box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
        box.exec();
    }
};

class DesktopShell final : public Shell {
public:
    bool OpenUrl(const QString& url, std::function<void()> failed) override {
        const QUrl target = QUrl::fromUserInput(url);
        // The desktop's opener answers by its exit status whether anything
        // took the link; the toolkit would only start it and report success.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty())
            return QDesktopServices::openUrl(target);
        // Owned by nobody: a program that quits meanwhile leaves the opener,
        // and the browser it may still wait for, running. What the opener
        // prints is its own business, not the program's standard error.
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({QString::fromUtf8(target.toEncoded())});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const auto done = [process, failed](bool ok) {
            process->disconnect();
            process->deleteLater();
            if (!ok && failed)
                failed();
        };
        QObject::connect(process, &QProcess::finished, process,
                         [done](int code, QProcess::ExitStatus status) {
                             done(status == QProcess::NormalExit && code == 0);
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [done](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart)
                                 done(false);
                         });
        process->start();
        return true;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDirectory) override {
        return QProcess::startDetached(program, arguments, workingDirectory);
    }
};

class QtClipboard final : public Clipboard {
public:
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

class QtSystemTimeZone final : public SystemTimeZone {
public:
    QByteArray ZoneId() const override {
        // Qt takes a path in TZ for the zone's name, which no zone has.
        if (const QByteArray id = ZoneIdOfZoneFilePath(qgetenv("TZ")); !id.isEmpty())
            return id;
        return QTimeZone::systemTimeZoneId();
    }
};

} // namespace

QByteArray ZoneIdOfZoneFilePath(const QByteArray& tz) {
    QString path = QFile::decodeName(tz.startsWith(':') ? tz.mid(1) : tz);
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QByteArray tzdir = qgetenv("TZDIR");
    const QString directory =
        QDir::cleanPath(tzdir.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : QFile::decodeName(tzdir)) +
        QLatin1Char('/');
    // A link outside the directory (/etc/localtime) is followed, a few steps
    // at most; inside it the name is the path's, not its link's target's
    // (Europe/Stockholm may be a link to another zone's file).
    for (int step = 0; step < 8; ++step) {
        path = QDir::cleanPath(path);
        if (path.startsWith(directory) && path.size() > directory.size()) {
            if (!QFileInfo(path).isFile())
                return {};
            return QFile::encodeName(path.mid(directory.size()));
        }
        const QFileInfo info(path);
        if (!info.isSymLink())
            return {};
        path = info.symLinkTarget();
    }
    return {};
}

std::shared_ptr<Clock> makeSystemClock() { return std::make_shared<SystemClock>(); }
std::shared_ptr<Locale> makeSystemLocale() { return std::make_shared<SystemLocale>(); }
std::shared_ptr<MessageBox> makeQtMessageBox() { return std::make_shared<QtMessageBox>(); }
std::shared_ptr<Shell> makeDesktopShell() { return std::make_shared<DesktopShell>(); }
std::shared_ptr<Clipboard> makeQtClipboard() { return std::make_shared<QtClipboard>(); }
std::shared_ptr<SystemTimeZone> makeSystemTimeZone() {
    return std::make_shared<QtSystemTimeZone>();
}

Services& services() {
    static Services s{makeSystemClock(),   makeSystemLocale(),
                      makeQtMessageBox(),  makeDesktopShell(),
                      makeQtClipboard(),   makeSystemTimeZone(),
                      makeQtNotifyIconService(),
                      TimeFunc::TTimeZoneQuery{}, // the engine's own
                      true};
    return s;
}

Services Install(Services next) {
    Services previous = std::move(services());
    previous.zoneQuery = TimeFunc::SetTimeZoneQuery(next.zoneQuery);
    services() = std::move(next);
    return previous;
}

TDateTime toDateTime(const QDateTime& dt) {
    const qint64 days = dt.date().toJulianDay() - kDateTimeEpochJd;
    const double fraction = dt.time().msecsSinceStartOfDay() / 86'400'000.0;
    // Before the epoch the fraction still counts forward from midnight, as the
    // date-time value stores it: -1.25 is 1899-12-29 06:00.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

QDateTime fromDateTime(TDateTime value) {
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(whole) + kDateTimeEpochJd);
    long long msecs = std::llround(fraction * 86'400'000.0);
    if (msecs >= 86'400'000)
        msecs = 86'399'999;
    // Wall-clock fields, not an elapsed time: no daylight-saving shift applies.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

} // namespace platform
