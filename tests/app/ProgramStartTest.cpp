#include "platform/ProgramStart.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

namespace {

using Variables = std::map<std::string, std::string>;

platform::Environment environmentOf(const Variables& variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

// A compositor's socket for the test: a listening Unix socket in a fresh
// runtime directory, gone with the object.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& name) {
        char dir[] = "/tmp/orbelin-wayland-XXXXXX";
        dir_ = ::mkdtemp(dir) ? dir : "";
        path_ = dir_ + "/" + name;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path_.begin(), path_.end(), address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = fd_ >= 0 &&
                     ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                     ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket() {
        ::close(fd_);
        ::unlink(path_.c_str());
        ::rmdir(dir_.c_str());
    }
    bool Listening() const { return listening_; }
    const std::string& Dir() const { return dir_; }
    const std::string& Path() const { return path_; }

private:
    std::string dir_, path_;
    int fd_ = -1;
    bool listening_ = false;
};

TEST(ProgramStart, DisplayIsMissingOnlyWhenThePlatformTakenHasNoneAndSaysWhatIsMissing) {
    using W = platform::NoDisplay::Wayland;
    // No X server answers at this display number.
    const std::string silentX = ":7399";
    const ListeningSocket compositor("wayland-1"), fallback("wayland-0");
    ASSERT_TRUE(compositor.Listening());
    ASSERT_TRUE(fallback.Listening());
    const std::string runtime = compositor.Dir();
    struct Case {
        const char* name;
        Variables variables;
        bool missing;
        std::string silentX = {};
        std::string waylandDisplay = {};
        W wayland = W::NotTried;
        bool waylandPlugin = true;
    };
    const Case cases[] = {
        {"nothing set", {}, true},
        {"empty platform, nothing else", {{"QT_QPA_PLATFORM", ""}}, true},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"options after the name", {{"QT_QPA_PLATFORM", "vnc:size=800x480"}}, false},
        {"an X display that does not answer", {{"DISPLAY", silentX}}, true, silentX},
        {"X asked for, only Wayland there",
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", runtime}},
         true, "", "wayland-1"},
        {"Wayland asked for and there",
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", runtime}},
         false},
        {"Wayland session",
         {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", runtime}},
         false},
        // The toolkit takes Wayland first whenever WAYLAND_DISPLAY is set.
        {"only WAYLAND_DISPLAY set", {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", runtime}},
         false},
        {"WAYLAND_DISPLAY as a path", {{"WAYLAND_DISPLAY", compositor.Path()}}, false},
        {"Wayland session at the default socket",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", fallback.Dir()}}, false},
        {"default socket outside a Wayland session: X is taken", {{"XDG_RUNTIME_DIR", fallback.Dir()}},
         true},
        {"only WAYLAND_DISPLAY set, and no compositor there",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", runtime}}, true, "", "wayland-9",
         W::Silent},
        {"and an X display that does not answer either",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", runtime}, {"DISPLAY", silentX}}, true,
         silentX, "wayland-9", W::Silent},
        {"only WAYLAND_DISPLAY set, without a runtime directory", {{"WAYLAND_DISPLAY", "wayland-1"}},
         true, "", "wayland-1", W::NoRuntimeDirectory},
        {"a compositor, and no Wayland plugin",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", runtime}}, true, "", "wayland-1",
         W::NoPlugin, false},
        {"list with nothing behind it", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true},
        {"list ending in offscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", silentX}}, false},
    };
    for (const Case& c : cases) {
        const bool plugin = c.waylandPlugin;
        const std::optional<platform::NoDisplay> missing = platform::MissingDisplay(
            environmentOf(c.variables), [plugin](const std::string& name) { return plugin || name != "wayland"; });
        ASSERT_EQ(missing.has_value(), c.missing) << c.name;
        if (missing) {
            EXPECT_EQ(missing->silentX, c.silentX) << c.name;
            EXPECT_EQ(missing->waylandDisplay, c.waylandDisplay) << c.name;
            EXPECT_EQ(missing->wayland, c.wayland) << c.name;
        }
    }
}

// A virtual X display of the test's own, at a free number, which resets
// when its last client leaves (as Xvfb does unless told -noreset); gone with
// the object.
class VirtualXDisplay {
public:
    VirtualXDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "320x240x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        std::string number;
        char c;
        while (pid_ > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (!number.empty())
            name_ = ":" + number;
    }
    ~VirtualXDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Empty when Xvfb could not be started.
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The toolkit connects right after the check. Had the check closed its
// connection, the server would be resetting then about one time in ten,
// and the toolkit's connection refused (a start that aborts); held, the
// server keeps a client and never resets in between.
TEST(ProgramStart, DisplayCheckHoldsItsXConnectionUntilTheToolkitHasItsOwn) {
    const VirtualXDisplay x;
    if (x.Name().empty())
        GTEST_SKIP() << "Xvfb did not start";
    const platform::Environment environment = environmentOf({{"DISPLAY", x.Name()}});
    const auto installed = [](const std::string&) { return true; };
    int refused = 0;
    const int starts = 100;
    for (int i = 0; i < starts; ++i) {
        // The server resets after the last start's connections left; a
        // check that meets that moment finds no display, and tries again.
        std::optional<platform::DisplayCheck> check;
        for (int tries = 0; tries < 50; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            check.emplace(environment, installed);
            if (!check->Missing())
                break;
        }
        ASSERT_FALSE(check->Missing()) << "the display " << x.Name() << " never answered";
        xcb_connection_t* toolkit = xcb_connect(x.Name().c_str(), nullptr);
        refused += xcb_connection_has_error(toolkit) != 0;
        check->Release();
        xcb_disconnect(toolkit);
    }
    EXPECT_EQ(refused, 0) << "of " << starts << " connections right after the check";
}

// The toolkit's own X11 plugin ships with it; the check finds it where it is.
TEST(ProgramStart, InstalledPlatformPluginIsFound) {
    EXPECT_TRUE(platform::PlatformPluginInstalled("xcb"));
    EXPECT_FALSE(platform::PlatformPluginInstalled("no-such-platform"));
}

} // namespace
