#include "platform/ProgramStart.h"

#include <sys/stat.h>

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

bool xDisplayAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = connection && xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandDisplaySet(const Environment& environment) {
    if (nonEmpty(environment("WAYLAND_DISPLAY")))
        return true;
    // Without the variable a client connects to the default socket.
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    struct stat st{};
    return nonEmpty(runtime) && ::stat((*runtime + "/wayland-0").c_str(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

std::vector<std::string> platformsTried(const Environment& environment) {
    const std::optional<std::string> asked = environment("QT_QPA_PLATFORM");
    if (!nonEmpty(asked)) {
        if (environment("XDG_SESSION_TYPE") == std::optional<std::string>("wayland"))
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

std::optional<NoDisplay> MissingDisplay(const Environment& environment) {
    const std::optional<std::string> display = environment("DISPLAY");
    for (const std::string& name : platformsTried(environment)) {
        if (name.rfind("xcb", 0) == 0) {
            if (nonEmpty(display) && xDisplayAnswers(*display))
                return std::nullopt;
        } else if (name.rfind("wayland", 0) == 0) {
            if (waylandDisplaySet(environment))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return NoDisplay{nonEmpty(display) ? *display : std::string()};
}

} // namespace platform
