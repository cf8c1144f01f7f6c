#pragma once

#include <QStringList>

namespace platform {

// Settles the windowing platform before Qt starts, for a program started
// with `arguments` (Qt's own among them). Returns false,
// having said why on standard error in one line, when there is no X display
// to show the windows on, or the one named cannot be opened.
bool preparePlatform(const QStringList& arguments);

} // namespace platform
