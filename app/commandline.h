#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

namespace app {

// Answers what the command line asks before anything of the desktop is
// touched: the usage on `out` for --help, the name and version for
// --version, and one line on `err` for an argument that is neither the
// program's nor Qt's own, or that is Qt's own in a form Qt passes over. Returns the exit status then; nothing when the
// program is to start. `arguments` begins with the program's own path. Throws format::LayoutError when the built-in
// texts cannot be read.
std::optional<int> answerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace app
