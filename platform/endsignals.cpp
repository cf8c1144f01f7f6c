/*
 * Turns SIGTERM, SIGINT and SIGHUP into received() by installing a handler that writes the
 * signal's number as one byte to a non-blocking pipe, with a socket notifier on the read end that
 * reads the bytes back in the event loop. The write end sits in a file-scope variable because the
 * handler can reach nothing else. The destructor puts back the saved handlers before it closes the
 * pipe.
 */
#include "platform/endsignals.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array<int, 3> endSignals{SIGTERM, SIGINT, SIGHUP};

// Read by the handler, hence sig_atomic_t; -1 while no pipe is open.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int signalNumber)
{
    // write may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds enough to end the program.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : EndRequests(parent)
{
    int ends[2];
    // O_NONBLOCK keeps the handler from blocking on a full pipe and lets readPending stop once it
    // is empty; O_CLOEXEC keeps both ends out of programs started later.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("velmora: no pipe for the end signals; they end the program at once");
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    auto* notifier = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &action, &previous_[i]);
}

EndSignals::~EndSignals()
{
    if (readEnd_ < 0)
        return;
    // Handlers go back first, so none of ours writes to the pipe once it is closed.
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &previous_[i], nullptr);
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void EndSignals::readPending()
{
    unsigned char byte = 0;
    // Drains the pipe, so signals that arrive before one activation each still give their own
    // received().
    while (::read(readEnd_, &byte, 1) == 1)
        emit received(byte);
}

} // namespace platform
