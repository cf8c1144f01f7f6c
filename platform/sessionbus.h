#pragma once

#include <chrono>

namespace platform {

// Makes sure a session bus that does not answer cannot hold the program up.
// Qt connects to the bus on the user-interface thread (its accessibility
// bridge does, at the first window) and would wait 25 s for a silent one.
// So the bus is asked once, before Qt starts; when it does not answer within
// `patience`, or there is none, Qt and GIO are told there is none, so that
// neither starts a bus of its own.
void settleSessionBus(std::chrono::milliseconds patience);

} // namespace platform
