#pragma once

class QWidget;

namespace platform {

// Shows a window kept out of taskbars and pagers, so the program's main
// window alone stands for it there. Said anew at every show, since the
// window manager drops a window's state when it is hidden. Off X11 it is a
// plain show.
void showOutOfTaskbars(QWidget* window);

} // namespace platform
