// Whether a top-level window has a task-bar entry of its own.
//
// A program that lives in the notification area keeps its window off the task
// bar. On X11 that is the window manager's skip-taskbar state of the window
// (_NET_WM_STATE_SKIP_TASKBAR); on other desktops, and headless, only the
// request is kept, so the window stays on the task bar as it always was.
#pragma once

class QWidget;

namespace platform {

// Asks the desktop to show or leave out the window's task-bar entry. Call it
// again whenever the window is about to be shown: window managers drop the
// state of a window that was hidden.
void SetTaskBarEntry(QWidget& window, bool shown);

// What was last asked for the window; true when nothing was.
bool TaskBarEntry(const QWidget& window);

} // namespace platform
