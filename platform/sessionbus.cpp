#include "platform/sessionbus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <dbus/dbus.h>

#include <chrono>
#include <memory>

namespace platform {

namespace {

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

// libdbus's blocking calls wait without end while the bus has not yet
// authenticated the connection, so the connection is driven by hand here.
bool answers(const QByteArray& address, std::chrono::milliseconds patience)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    DBusError error;
    dbus_error_init(&error);
    const std::unique_ptr<DBusConnection, CloseConnection> connection(
        dbus_connection_open_private(address.constData(), &error));
    dbus_error_free(&error);
    if (!connection)
        return false;
    const std::unique_ptr<DBusMessage, UnrefMessage> hello(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    DBusPendingCall* sent = nullptr;
    if (!hello || !dbus_connection_send_with_reply(connection.get(), hello.get(), &sent, int(patience.count())) ||
        !sent)
        return false;
    const std::unique_ptr<DBusPendingCall, UnrefPendingCall> call(sent);
    while (!dbus_pending_call_get_completed(call.get())) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !dbus_connection_read_write_dispatch(connection.get(), int(left.count())))
            return false;
    }
    const std::unique_ptr<DBusMessage, UnrefMessage> reply(dbus_pending_call_steal_reply(call.get()));
    return reply && dbus_message_get_type(reply.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

// A value in a D-Bus address: bytes beyond a few plain ones as %XX.
QByteArray escapedForAddress(const QByteArray& value)
{
    return value.toPercentEncoding("/.*", "~");
}

} // namespace

void settleSessionBus(std::chrono::milliseconds patience)
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Without an address, libdbus and GIO look for the user's bus in the
    // runtime folder, as here, and then start one of their own through
    // dbus-launch: a daemon that outlives the program, started while the
    // first window waits for the bus.
    if (address.isEmpty()) {
        const QFileInfo userBus(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("bus")));
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && userBus.exists() && !userBus.isFile() &&
            !userBus.isDir())
            address = "unix:path=" + escapedForAddress(QFile::encodeName(userBus.filePath()));
    }
    if (address.isEmpty() || !answers(address, patience))
        // An address of no known kind: every later connection fails at once.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "none:");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

} // namespace platform
