#pragma once

#include <QCommandLineOption>
#include <QList>

namespace platform {

// The options Qt takes off a program's command line for itself (its
// windowing platform, X11 and the widgets), such as the -session a session
// manager passes, hidden from the program's own help.
QList<QCommandLineOption> qtCommandLineOptions();

} // namespace platform
