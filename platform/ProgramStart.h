// What the program entry settles before the toolkit starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct xcb_connection_t;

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
    // What WAYLAND_DISPLAY names; empty when it is not set.
    std::string waylandDisplay;
    // What stood in the way on Wayland, when it was tried.
    enum class Wayland {
        NotTried,
        Silent,             // no compositor listens there
        NoRuntimeDirectory, // a name, and XDG_RUNTIME_DIR not set to find it in
        NoPlugin,           // a compositor, and the toolkit's Wayland plugin not installed
    } wayland = Wayland::NotTried;
};

// Whether the toolkit's platform plugin of a name ("xcb", "wayland") is installed.
using PluginCheck = std::function<bool(const std::string& name)>;
bool PlatformPluginInstalled(const std::string& name);

// Why the toolkit would find no display to open, or nothing when it would
// find one (DisplayCheck's answer, its X connection closed at once). The platforms the toolkit tries are QT_QPA_PLATFORM's when set
// (a list tried in order, like "wayland;xcb"), else Wayland and then X11
// when WAYLAND_DISPLAY is set or the session is a Wayland one, else X11.
// X11 needs DISPLAY naming a server that answers, Wayland a compositor
// listening where WAYLAND_DISPLAY says (or at its default socket), each its
// plugin; any other platform (offscreen, vnc, eglfs, ...) is taken at its word.
std::optional<NoDisplay> MissingDisplay(const Environment& environment = ProcessEnvironment(),
                                        const PluginCheck& platformPluginInstalled =
                                            PlatformPluginInstalled);

// The display check of start-up, holding the X connection it opened until
// Release(). An X server that resets when its last client leaves (Xvfb, an
// Xorg started on its own, as virtual displays run them) refuses connections
// for a moment while it does: closed at once, the check's connection would
// leave the server to reset just as the toolkit connects, and the toolkit
// aborts ("could not connect to display").
class DisplayCheck {
public:
    explicit DisplayCheck(const Environment& environment = ProcessEnvironment(),
                          const PluginCheck& platformPluginInstalled = PlatformPluginInstalled);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why the toolkit would find no display to open, as MissingDisplay says.
    const std::optional<NoDisplay>& Missing() const { return missing_; }
    // Closes the X connection, once the toolkit holds its own.
    void Release();

private:
    std::optional<NoDisplay> missing_;
    xcb_connection_t* heldX_ = nullptr;
};

// Hands the heap's free pages back to the system. Building the window frees
// much of what it took, and the C library otherwise keeps it resident.
void ReleaseFreeHeap();
// The same once the program has been left alone for two seconds: every call
// starts the wait again. The heap's free pages lie between the ones in use,
// where the C library hands nothing back by itself, and a session of clicks
// (a day computed and shown at each) leaves them behind; handing them back
// after every click would cost each click the walk through the heap.
void ReleaseFreeHeapWhenIdle();

// The toolkit paints a fill or a copy of 96 rows or more in pieces on the
// threads of the global pool, which it starts for that (three for this
// window's first paint). One thread does them for a window of this size at
// no cost in time, and each further one held a stack and a heap of its own:
// the pool is held to one, and that one ends as soon as it has nothing left
// to do. Such paints come only now and then (the first paint, a list's
// scroll bar), and a thread kept waiting for the next kept its stack, its
// heap and its cache of freed blocks the whole time.
void HoldPaintThreadsToOne();

} // namespace platform
