#pragma once

class QWidget;

namespace platform {

// How the desktop is to hold a window, beyond what Qt's window flags say.
struct WindowPresence {
    // Out of taskbars and pagers, so that the program's main window alone
    // stands for it there.
    bool outOfTaskbars = false;
    // On every workspace (virtual desktop), as a panel clock is.
    bool onEveryWorkspace = false;
};

// Shows a hidden window with that presence. Said anew at every show, since
// the window manager drops a window's state and workspace when it is hidden.
// A shown window, or one off X11, is simply shown.
void showWith(QWidget* window, WindowPresence presence);

} // namespace platform
