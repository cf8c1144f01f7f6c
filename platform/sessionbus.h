#pragma once

#include "platform/latebus.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QFileSystemWatcher;

namespace platform {

// Where a session bus that did not answer at start-up may still come.
struct AwaitedBus {
    // As libdbus reads it; empty when the bus answered, or there is none to wait for.
    QByteArray address;
    // The unix socket of that address whose coming is watched for; empty
    // where the bus leaves no file to watch (an abstract socket, TCP).
    QString socket;
};

// Makes sure a session bus that does not answer cannot hold the program up.
// Qt connects to the bus on the user-interface thread (its accessibility
// bridge does, at the first window) and would wait 25 s for a silent one.
// So the bus is asked once, before Qt starts; when it does not answer within
// `patience`, or there is none, Qt and GIO are told there is none, so that
// neither starts a bus of its own. Returns where it may still come then.
AwaitedBus settleSessionBus(std::chrono::milliseconds patience);

// Watches for the bus that did not answer at start-up, and connects to it
// once it answers. Nothing is asked again and again: the socket's folder is
// watched for changes (inotify), and a socket already there is asked once,
// until it answers or closes, which is how a bus started on demand (systemd
// holds the socket while the bus starts) or a stopped one comes. A socket
// that refuses right after a change is asked a few more times, briefly,
// as a bus makes its socket a moment before it listens. An address with no
// socket to watch is not watched at all.
class SessionBusWatch final : public LateBus
{
    Q_OBJECT
public:
    explicit SessionBusWatch(const AwaitedBus& awaited, QObject* parent = nullptr);
    ~SessionBusWatch() override;

    // The folder watched now: the socket's, or the nearest one above it
    // while that does not exist; empty when nothing is watched.
    QString watchedFolder() const;

private:
    struct Attempt;

    void look();
    void ask();
    void answered(const QDBusConnection& connection);

    AwaitedBus awaited_;
    QString connectionName_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::shared_ptr<Attempt> attempt_; // while the socket is being asked
    QTimer askAgain_;
    int refusals_ = 0; // since the last change in the folder
    bool came_ = false;
};

} // namespace platform
