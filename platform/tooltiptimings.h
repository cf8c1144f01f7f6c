#pragma once

namespace platform {

// Tooltips show after the pointer has rested 500 ms, every time.
void installToolTipTimings();

} // namespace platform
