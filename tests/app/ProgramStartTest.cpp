#include "platform/ProgramStart.h"

#include <gtest/gtest.h>

#include <map>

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

TEST(ProgramStart, DisplayIsMissingOnlyWhenThePlatformTakenHasNone) {
    // No X server answers at this display number.
    const std::string silentX = ":7399";
    struct Case {
        const char* name;
        Variables variables;
        bool missing;
        std::string silentX = {};
    };
    const Case cases[] = {
        {"nothing set", {}, true},
        {"empty platform, nothing else", {{"QT_QPA_PLATFORM", ""}}, true},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"options after the name", {{"QT_QPA_PLATFORM", "vnc:size=800x480"}}, false},
        {"an X display that does not answer", {{"DISPLAY", silentX}}, true, silentX},
        {"X asked for, only Wayland there",
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}}, true},
        {"Wayland asked for and set", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         false},
        {"Wayland session", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}}, false},
        {"Wayland display outside a Wayland session: X is taken", {{"WAYLAND_DISPLAY", "wayland-1"}},
         true},
        {"list with nothing behind it", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true},
        {"list ending in offscreen", {{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", silentX}}, false},
    };
    for (const Case& c : cases) {
        const std::optional<platform::NoDisplay> missing =
            platform::MissingDisplay(environmentOf(c.variables));
        EXPECT_EQ(missing.has_value(), c.missing) << c.name;
        if (missing) {
            EXPECT_EQ(missing->silentX, c.silentX) << c.name;
        }
    }
}

} // namespace
