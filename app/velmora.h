#pragma once

namespace platform {
struct AwaitedBus;
}

namespace app {

// Sets up the application, creates the windows, shows the clock and runs the
// event loop until the clock closes; takes up the session bus that did not
// answer before Qt started once it comes (`awaitedBus`). Returns the process
// exit code; a layout that cannot be built is reported on standard error and
// gives 1.
int run(const platform::AwaitedBus& awaitedBus);

} // namespace app
