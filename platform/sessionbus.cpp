#include "platform/sessionbus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QtGlobal>

#include <dbus/dbus.h>

#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A socket that refuses right after a change in its folder is asked again
// after these pauses, doubled each time, this many times.
constexpr std::chrono::milliseconds firstPause{50};
constexpr int askedAgain = 5;

struct CloseConnection {
    void operator()(DBusConnection* connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
struct UnrefPendingCall {
    void operator()(DBusPendingCall* call) const { dbus_pending_call_unref(call); }
};

// Says hello to the bus at an address and waits for its answer. libdbus's
// blocking calls wait without end while the bus has not yet authenticated
// the connection, so the connection is driven by hand here.
class HelloProbe
{
public:
    // `timeout` in milliseconds, or DBUS_TIMEOUT_INFINITE.
    HelloProbe(const QByteArray& address, int timeout)
    {
        DBusError error;
        dbus_error_init(&error);
        connection_.reset(dbus_connection_open_private(address.constData(), &error));
        dbus_error_free(&error);
        if (!connection_)
            return;
        const std::unique_ptr<DBusMessage, UnrefMessage> hello(
            dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
        DBusPendingCall* sent = nullptr;
        if (hello && dbus_connection_send_with_reply(connection_.get(), hello.get(), &sent, timeout))
            call_.reset(sent);
    }

    // The connection's socket, which another thread may shut down to end
    // the wait; -1 without one.
    int socket() const
    {
        int socket = -1;
        return connection_ && dbus_connection_get_socket(connection_.get(), &socket) ? socket : -1;
    }

    // Whether the bus answers by `deadline`; without one, waits until it
    // answers or the connection closes.
    bool answers(std::optional<Clock::time_point> deadline)
    {
        if (!call_)
            return false;
        while (!dbus_pending_call_get_completed(call_.get())) {
            int wait = -1;
            if (deadline) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
                if (left.count() <= 0)
                    return false;
                wait = int(left.count());
            }
            if (!dbus_connection_read_write_dispatch(connection_.get(), wait))
                return false;
        }
        const std::unique_ptr<DBusMessage, UnrefMessage> reply(dbus_pending_call_steal_reply(call_.get()));
        return reply && dbus_message_get_type(reply.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
    }

private:
    std::unique_ptr<DBusConnection, CloseConnection> connection_;
    std::unique_ptr<DBusPendingCall, UnrefPendingCall> call_; // released before the connection closes
};

// A value in a D-Bus address: bytes beyond a few plain ones as %XX.
QByteArray escapedForAddress(const QByteArray& value)
{
    return value.toPercentEncoding("/.*", "~");
}

// The first of the address's entries that names a unix socket's path, with
// that path: the one bus of the address that leaves a file to watch for.
AwaitedBus awaitedAt(const QByteArray& address)
{
    for (const QByteArray& entry : address.split(';')) {
        if (!entry.startsWith("unix:"))
            continue;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            if (pair.startsWith("path="))
                return {entry, QFile::decodeName(QByteArray::fromPercentEncoding(pair.mid(5)))};
        }
    }
    return {};
}

bool isSocket(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isFile() && !file.isDir();
}

} // namespace

AwaitedBus settleSessionBus(std::chrono::milliseconds patience)
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Without an address, libdbus and GIO look for the user's bus in the
    // runtime folder, as here, and then start one of their own through
    // dbus-launch: a daemon that outlives the program, started while the
    // first window waits for the bus.
    if (address.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        address = "unix:path=" +
            escapedForAddress(
                      QFile::encodeName(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("bus"))));
    if (!address.isEmpty() && HelloProbe(address, int(patience.count())).answers(Clock::now() + patience)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return {};
    }
    // An address of no known kind: every later connection fails at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "none:");
    return awaitedAt(address);
}

// Shared by the watch and the thread that asks the socket, which the watch
// does not wait for as it goes.
struct SessionBusWatch::Attempt {
    std::mutex mutex;
    SessionBusWatch* owner = nullptr;
    int socket = -1; // the probe's, while it waits
    bool cancelled = false;

    void cancel()
    {
        const std::lock_guard lock(mutex);
        owner = nullptr;
        cancelled = true;
        // The probe reads the end, its connection closes, and its wait ends.
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
    }
};

SessionBusWatch::SessionBusWatch(const AwaitedBus& awaited, QObject* parent)
    : LateBus(parent), awaited_(awaited),
      connectionName_(QStringLiteral("velmora-session-bus-%1").arg(quintptr(this), 0, 16))
{
    if (awaited_.socket.isEmpty())
        return;
    askAgain_.setSingleShot(true);
    connect(&askAgain_, &QTimer::timeout, this, &SessionBusWatch::look);
    watcher_ = std::make_unique<QFileSystemWatcher>();
    connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        refusals_ = 0;
        askAgain_.stop();
        look();
    });
    look();
}

SessionBusWatch::~SessionBusWatch()
{
    if (attempt_)
        attempt_->cancel();
    // Those who took the connection keep it as long as they hold it.
    QDBusConnection::disconnectFromBus(connectionName_);
}

QString SessionBusWatch::watchedFolder() const
{
    return watcher_ ? watcher_->directories().value(0) : QString();
}

void SessionBusWatch::look()
{
    if (came_)
        return;
    // The nearest folder that exists: the socket's own may come later too.
    QString folder = QFileInfo(awaited_.socket).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (watcher_->directories() != QStringList{folder}) {
        if (!watcher_->directories().isEmpty())
            watcher_->removePaths(watcher_->directories());
        watcher_->addPath(folder);
    }
    if (!attempt_ && isSocket(awaited_.socket))
        ask();
}

void SessionBusWatch::ask()
{
    attempt_ = std::make_shared<Attempt>();
    attempt_->owner = this;
    std::thread([attempt = attempt_, address = awaited_.address, name = connectionName_] {
        bool answers = false;
        {
            HelloProbe probe(address, DBUS_TIMEOUT_INFINITE);
            {
                const std::lock_guard lock(attempt->mutex);
                if (attempt->cancelled)
                    return;
                attempt->socket = probe.socket();
            }
            answers = probe.answers(std::nullopt);
            const std::lock_guard lock(attempt->mutex);
            attempt->socket = -1;
        }
        // Qt connects on a thread of its own and waits there for the bus
        // without end, so it is asked only once the bus has answered, and
        // from here, where the wait holds nobody up.
        const QDBusConnection connection =
            answers ? QDBusConnection::connectToBus(QString::fromUtf8(address), name) : QDBusConnection(QString());
        const std::lock_guard lock(attempt->mutex);
        if (attempt->owner)
            QMetaObject::invokeMethod(
                attempt->owner, [owner = attempt->owner, connection] { owner->answered(connection); },
                Qt::QueuedConnection);
        else if (answers)
            QDBusConnection::disconnectFromBus(name);
    }).detach();
}

void SessionBusWatch::answered(const QDBusConnection& connection)
{
    attempt_.reset();
    if (connection.isConnected()) {
        came_ = true;
        watcher_.reset();
        emit came(connection);
        return;
    }
    // Qt would hand out the failed connection again under its name.
    QDBusConnection::disconnectFromBus(connectionName_);
    if (refusals_ < askedAgain)
        askAgain_.start(firstPause * (1 << refusals_++));
}

} // namespace platform
