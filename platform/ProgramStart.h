// What the program entry settles before the toolkit starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// A write beyond the process's file-size limit (RLIMIT_FSIZE) then fails
// with EFBIG, which the save reports, instead of the signal SIGXFSZ ending
// the program with its settings unsaved.
void IgnoreFileSizeSignal();

// Reads one environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

// Why the toolkit would find no display to open.
struct NoDisplay {
    // The X display named (DISPLAY) that does not answer; empty when none is named.
    std::string silentX;
};

// Why the toolkit would find no display to open, or nothing when it would
// find one. The platform the toolkit takes is QT_QPA_PLATFORM
// when set (a list tried in order, like "wayland;xcb"), else X11, or Wayland
// first in a Wayland session. X11 needs DISPLAY naming a server that answers,
// Wayland a display named by WAYLAND_DISPLAY (or its default socket); any
// other platform (offscreen, vnc, eglfs, ...) is taken at its word.
std::optional<NoDisplay> MissingDisplay(const Environment& environment = ProcessEnvironment());

// Hands the heap's free pages back to the system. Building the window frees
// much of what it took, and the C library otherwise keeps it resident.
void ReleaseFreeHeap();

} // namespace platform
