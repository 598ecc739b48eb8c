#include "platform/ProgramStart.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThreadPool>
#include <QTimer>

#include <xcb/xcb.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace platform {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void ReleaseFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReleaseFreeHeapWhenIdle() {
    static QTimer* const idle = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(2000);
        QObject::connect(timer, &QTimer::timeout, timer, [] { ReleaseFreeHeap(); });
        return timer;
    }();
    idle->start();
}

void HoldPaintThreadsToOne() {
    QThreadPool* const pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(0);
}

Environment ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

namespace {

bool nonEmpty(const std::optional<std::string>& value) { return value && !value->empty(); }

// A connection to the X display, or null when it does not answer.
xcb_connection_t* xConnection(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (connection && xcb_connection_has_error(connection) == 0)
        return connection;
    xcb_disconnect(connection);
    return nullptr;
}

// The socket a Wayland client connects to: WAYLAND_DISPLAY, a path or a
// name in XDG_RUNTIME_DIR, "wayland-0" when unset; empty when it names no
// place (a name without XDG_RUNTIME_DIR).
std::string waylandSocket(const Environment& environment) {
    const std::optional<std::string> named = environment("WAYLAND_DISPLAY");
    const std::string name = nonEmpty(named) ? *named : std::string("wayland-0");
    if (name.front() == '/')
        return name;
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    return nonEmpty(runtime) ? *runtime + "/" + name : std::string();
}

// Whether a compositor listens at the socket.
bool waylandAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
}

// The platforms the toolkit tries, in order: QT_QPA_PLATFORM's list when
// set, else Wayland first whenever WAYLAND_DISPLAY is set or the session is a
// Wayland one, then X11.
std::vector<std::string> platformsTried(const Environment& environment) {
    const std::optional<std::string> asked = environment("QT_QPA_PLATFORM");
    if (!nonEmpty(asked)) {
        if (nonEmpty(environment("WAYLAND_DISPLAY")) ||
            environment("XDG_SESSION_TYPE") == std::optional<std::string>("wayland"))
            return {"wayland", "xcb"};
        return {"xcb"};
    }
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start <= asked->size()) {
        const std::string::size_type end = std::min(asked->find(';', start), asked->size());
        std::string name = asked->substr(start, end - start);
        // "xcb:option=value": the name before the options.
        name = name.substr(0, name.find(':'));
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

} // namespace

DisplayCheck::DisplayCheck(const Environment& environment, const PluginCheck& platformPluginInstalled) {
    const std::optional<std::string> display = environment("DISPLAY");
    const std::optional<std::string> wayland = environment("WAYLAND_DISPLAY");
    NoDisplay why;
    for (const std::string& name : platformsTried(environment)) {
        if (name.rfind("xcb", 0) == 0) {
            if (!nonEmpty(display) || !platformPluginInstalled(name))
                continue;
            if (!heldX_)
                heldX_ = xConnection(*display);
            if (heldX_)
                return;
        } else if (name.rfind("wayland", 0) == 0) {
            const std::string socket = waylandSocket(environment);
            if (socket.empty())
                why.wayland = NoDisplay::Wayland::NoRuntimeDirectory;
            else if (!waylandAnswers(socket))
                why.wayland = NoDisplay::Wayland::Silent;
            else if (!platformPluginInstalled(name))
                why.wayland = NoDisplay::Wayland::NoPlugin;
            else
                return;
        } else {
            return;
        }
    }
    why.silentX = nonEmpty(display) ? *display : std::string();
    // What WAYLAND_DISPLAY names counts; a default socket not found is no news.
    if (nonEmpty(wayland))
        why.waylandDisplay = *wayland;
    else if (why.wayland != NoDisplay::Wayland::NoPlugin)
        why.wayland = NoDisplay::Wayland::NotTried;
    missing_ = why;
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
    if (heldX_)
        xcb_disconnect(heldX_);
    heldX_ = nullptr;
}

std::optional<NoDisplay> MissingDisplay(const Environment& environment,
                                        const PluginCheck& platformPluginInstalled) {
    return DisplayCheck(environment, platformPluginInstalled).Missing();
}

bool PlatformPluginInstalled(const std::string& name) {
    // The toolkit's platform plugins lie in platforms/ under its plugin
    // directory and those of QT_PLUGIN_PATH; "wayland" is the generic or the
    // EGL client, any other name libq<name>.so.
    const std::vector<std::string> files =
        name == "wayland" ? std::vector<std::string>{"libqwayland-generic.so", "libqwayland-egl.so"}
                          : std::vector<std::string>{"libq" + name + ".so"};
    std::vector<std::string> directories;
    if (const char* extra = std::getenv("QT_PLUGIN_PATH")) {
        const std::string list = extra;
        for (std::string::size_type start = 0; start <= list.size();) {
            const std::string::size_type end = std::min(list.find(':', start), list.size());
            if (end > start)
                directories.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    directories.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString());
    for (const std::string& directory : directories)
        for (const std::string& file : files) {
            struct stat st{};
            if (::stat((directory + "/platforms/" + file).c_str(), &st) == 0)
                return true;
        }
    return false;
}

} // namespace platform
