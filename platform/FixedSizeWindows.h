// Windows of a fixed size stay out of the maximised state on Wayland.
//
// Where the compositor draws no frame, Qt 6.4 draws the window's title bar
// itself, with a maximise button whatever the window's flags say. A click on
// it asks the compositor to maximise; a compositor that grants it then wants
// the window at the size of the screen, which a fixed-size window cannot take,
// and one that holds clients to the protocol (weston) ends the program's
// connection for it ("does not match the configured maximized state").
// On X11 the window manager keeps a fixed-size window from maximising.
#pragma once

namespace platform {

// On Wayland, takes back every request to maximise a window whose least and
// largest sizes are one (the main window, a message box), in the same batch
// of requests, so that the compositor never answers it; windows that can grow
// maximise as before. Elsewhere nothing. Call once the application exists.
void KeepFixedSizeWindowsUnmaximised();

} // namespace platform
