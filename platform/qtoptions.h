#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

#include <optional>

namespace platform {

// The options Qt takes off a program's command line for itself (its
// windowing platform, X11 and the widgets), such as the -session a session
// manager passes, hidden from the program's own help.
QList<QCommandLineOption> qtCommandLineOptions();

// The first of `arguments` (which begin with the program's path) that joins
// a value with '=' to one of Qt's options that Qt reads only with its value
// as the next argument, as in --display=:1. Qt passes such an argument over,
// so the program would run as if it had not been given.
std::optional<QString> qtOptionWithJoinedValue(const QStringList& arguments);

} // namespace platform
