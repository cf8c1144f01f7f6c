#pragma once

#include "platform/endrequests.h"

#include <array>

#include <signal.h>

namespace platform {

// SIGTERM, SIGINT and SIGHUP as an event of the event loop, so that a
// request to end runs the program's own end instead of killing it. The
// handler only writes the signal's number to a pipe (a self-pipe: nothing
// else is safe in a handler); the loop reads it. One object at a time; the
// earlier handlers come back when it goes.
class EndSignals final : public EndRequests
{
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void readPending();

    int readEnd_ = -1;
    std::array<struct sigaction, 3> previous_{};
};

} // namespace platform
