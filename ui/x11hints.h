#pragma once

class QWidget;

namespace ui {

// Keeps a window out of taskbars and pagers, so the program's main window
// alone stands for it there. Has to be said again before every show, since
// the window manager drops a window's state when it is hidden. Does nothing
// off X11.
void skipTaskbarAndPager(QWidget* window);

} // namespace ui
