#pragma once

#include <chrono>
#include <functional>

namespace platform {
class EndRequests;
class Instance;
} // namespace platform

namespace ui {
class TApplication;
}

namespace app {

// How long start-up waits: for the session bus to say whether the program
// already runs, and for the clock to come on screen before the other
// windows are made anyway.
struct Patience {
    std::chrono::milliseconds bus{1000};
    std::chrono::milliseconds clock{300};
};

// Connects the program to what reaches it from outside its windows, for the
// program and its tests alike:
// - a request to end closes the clock, as the user's close does, so that
//   the program's own end runs;
// - a start that ran because the running clock did not answer in time ends
//   once that clock answers after all;
// - a later start's request to come forward shows the clock.
// Returns the start-up step that the window set runs once the clock exists
// (WindowSet's `clockMade`): a start that finds the clock already running
// ends there, before the other windows are made; otherwise the clock comes
// on screen first.
// The connections hold on to `application`, `instance` and `endRequests`,
// which must outlive the windows.
[[nodiscard]] std::function<bool()> wire(ui::TApplication& application, platform::Instance& instance,
                                         platform::EndRequests& endRequests, Patience patience = {});

} // namespace app
