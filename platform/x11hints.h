#pragma once

#include <QList>

#include <functional>
#include <utility>

class QWindow;

namespace platform {

// How the desktop is to hold a window, beyond what Qt's window flags say.
struct WindowPresence {
    // Out of taskbars and pagers, so that the program's main window alone
    // stands for it there.
    bool outOfTaskbars = false;
    // On every workspace (virtual desktop), as a panel clock is.
    bool onEveryWorkspace = false;
};

// Shows a hidden window with that presence, through `show`, which maps it as
// its owner does: a widget's window is shown through its widget, which
// otherwise would not know it is shown and could never be hidden again. Said
// anew at every show, since the window manager drops a window's state and
// workspace when it is hidden. A shown window, or one off X11, is simply
// shown.
void showWith(QWindow* window, WindowPresence presence, const std::function<void()>& show);

// Says again, after one of the program's windows was activated, which
// workspaces its shown windows belong on. A window manager that keeps a
// dialog on its owner's workspace (GNOME Shell does) takes the owner off
// every workspace when a dialog is activated, and puts every dialog on all
// of them when the owner is put back: those that belong on every workspace
// are put back there, and then the others taken off again.
void keepWorkspaces(const QList<std::pair<QWindow*, WindowPresence>>& windows);

} // namespace platform
