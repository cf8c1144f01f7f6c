#pragma once

namespace platform {

// Settles the windowing platform and the session bus before Qt starts.
// Returns false, having
// said why on standard error in one line, when there is no X display to
// show the windows on.
bool preparePlatform();

} // namespace platform
